/*
 * Keeps a player's chips with the shared Xóc Đĩa code; the createChip override makes them
 * ZQBauCuaChip objects.
 */
#include "games/baucua/ZQBauCuaChipData.h"

#include "engine/scene/Creation.h"
#include "games/baucua/ZQBauCuaChip.h"

ZQBauCuaChipData* ZQBauCuaChipData::create() {
    auto* data = new ZQBauCuaChipData();
    return engine::autoreleasedIf(data, data->init());
}

ZQXocdiaChip* ZQBauCuaChipData::createChip() const { return ZQBauCuaChip::create(); }
