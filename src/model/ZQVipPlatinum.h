/*
 * Keeps init private; createLevel reaches it through the friendship with ZQVipData.
 */
#pragma once

#include "model/ZQVipData.h"

// The built-in VIP level "vip_4".
class ZQVipPlatinum : public ZQVipData {
public:
    static ZQVipPlatinum* create() { return createLevel<ZQVipPlatinum>(); }

private:
    friend class ZQVipData;
    ZQVipPlatinum() = default;
    void init();
};
