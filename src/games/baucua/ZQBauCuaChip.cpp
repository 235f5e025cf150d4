/*
 * Makes an autoreleased chip whose behaviour comes from ZQXocdiaChip.
 */
#include "games/baucua/ZQBauCuaChip.h"

#include "engine/scene/Creation.h"

ZQBauCuaChip* ZQBauCuaChip::create() {
    auto* chip = new ZQBauCuaChip();
    return engine::autoreleasedIf(chip, chip->init());
}
