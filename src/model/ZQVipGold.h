#pragma once

#include "model/ZQVipData.h"

// The built-in VIP level "vip_3".
class ZQVipGold : public ZQVipData {
public:
    static ZQVipGold* create() { return createLevel<ZQVipGold>(); }

private:
    friend class ZQVipData;
    ZQVipGold() = default;
    void init();
};
