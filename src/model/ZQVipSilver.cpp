/*
 * Sets up level "vip_2"; its text colour packs to 12632256.
 */
#include "model/ZQVipSilver.h"

void ZQVipSilver::init() {
    initBuiltInLevel("vip_2", "BẠC", 192, 192, 192, "silver");
}
