/*
 * Sets up level "vip_1"; its text colour packs to 13403255.
 */
#include "model/ZQVipCopper.h"

void ZQVipCopper::init() {
    initBuiltInLevel("vip_1", "ĐỒNG", 204, 132, 119, "copper");
}
