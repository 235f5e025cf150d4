/*
 * Sets up level "vip_3"; its text colour packs to 16759121.
 */
#include "model/ZQVipGold.h"

void ZQVipGold::init() {
    initBuiltInLevel("vip_3", "VÀNG", 255, 185, 81, "gold");
}
