/*
 * Its create returns an autoreleased level, so a caller that keeps it must retain it.
 */
#pragma once

#include "model/ZQVipData.h"

// The built-in VIP level "vip_6".
class ZQVipRedDiamond : public ZQVipData {
public:
    static ZQVipRedDiamond* create() { return createLevel<ZQVipRedDiamond>(); }

private:
    friend class ZQVipData;
    ZQVipRedDiamond() = default;
    void init();
};
