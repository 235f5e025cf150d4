/*
 * Obtained only through create, since the constructor is private and init runs there.
 */
#pragma once

#include "model/ZQVipData.h"

// The built-in VIP level "vip_5".
class ZQVipDiamond : public ZQVipData {
public:
    static ZQVipDiamond* create() { return createLevel<ZQVipDiamond>(); }

private:
    friend class ZQVipData;
    ZQVipDiamond() = default;
    void init();
};
