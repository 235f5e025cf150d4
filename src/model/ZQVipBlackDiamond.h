/*
 * Offers the "vip_7" level through create, which runs init before returning the object.
 */
#pragma once

#include "model/ZQVipData.h"

// The built-in VIP level "vip_7".
class ZQVipBlackDiamond : public ZQVipData {
public:
    static ZQVipBlackDiamond* create() { return createLevel<ZQVipBlackDiamond>(); }

private:
    friend class ZQVipData;
    ZQVipBlackDiamond() = default;
    void init();
};
