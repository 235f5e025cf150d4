/*
 * Befriends ZQVipData because createLevel there calls the private constructor and init.
 */
#pragma once

#include "model/ZQVipData.h"

// The built-in VIP level "vip_1".
class ZQVipCopper : public ZQVipData {
public:
    static ZQVipCopper* create() { return createLevel<ZQVipCopper>(); }

private:
    friend class ZQVipData;
    ZQVipCopper() = default;
    void init();
};
