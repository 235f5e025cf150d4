/*
 * Makes chips that start unshown and go to the autorelease pool once initialised.
 */
#include "games/common/ZQXocdiaChip.h"

#include "engine/scene/Creation.h"

ZQXocdiaChip* ZQXocdiaChip::create() {
    auto* chip = new ZQXocdiaChip();
    return engine::autoreleasedIf(chip, chip->init());
}

bool ZQXocdiaChip::init() {
    isShown = false;
    return true;
}
