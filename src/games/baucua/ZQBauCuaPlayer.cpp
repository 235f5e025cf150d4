/*
 * Creates the round record; overriding createChipData gives the inherited player Bầu Cua chips
 * instead.
 */
#include "games/baucua/ZQBauCuaPlayer.h"

#include "engine/scene/Creation.h"
#include "games/baucua/ZQBauCuaChipData.h"

ZQBauCuaPlayer* ZQBauCuaPlayer::create() {
    auto* player = new ZQBauCuaPlayer();
    return engine::autoreleasedIf(player, player->init());
}

ZQXocdiaChipData* ZQBauCuaPlayer::createChipData() const { return ZQBauCuaChipData::create(); }
