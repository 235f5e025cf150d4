/*
 * Sets up level "vip_4"; its text colour packs to 9493230.
 */
#include "model/ZQVipPlatinum.h"

void ZQVipPlatinum::init() {
    initBuiltInLevel("vip_4", "BẠCH KIM", 144, 218, 238, "platinum");
}
