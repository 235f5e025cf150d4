/*
 * Sets up level "vip_7"; its text colour packs to 0.
 */
#include "model/ZQVipBlackDiamond.h"

void ZQVipBlackDiamond::init() {
    initBuiltInLevel("vip_7", "KIM CƯƠNG ĐEN", 0, 0, 0, "black_diamond");
}
