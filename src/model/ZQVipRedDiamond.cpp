/*
 * Sets up level "vip_6"; its text colour packs to 16723759.
 */
#include "model/ZQVipRedDiamond.h"

void ZQVipRedDiamond::init() {
    initBuiltInLevel("vip_6", "KIM CƯƠNG ĐỎ", 255, 47, 47, "red_diamond");
}
