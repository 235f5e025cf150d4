/*
 * Sets up level "vip_5"; its text colour packs to 15135231.
 */
#include "model/ZQVipDiamond.h"

void ZQVipDiamond::init() {
    initBuiltInLevel("vip_5", "KIM CƯƠNG", 230, 241, 255, "diamond");
}
