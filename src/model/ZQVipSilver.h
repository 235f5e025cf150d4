/*
 * Adds no data of its own; init fills the fields inherited from ZQVipData.
 */
#pragma once

#include "model/ZQVipData.h"

// The built-in VIP level "vip_2".
class ZQVipSilver : public ZQVipData {
public:
    static ZQVipSilver* create() { return createLevel<ZQVipSilver>(); }

private:
    friend class ZQVipData;
    ZQVipSilver() = default;
    void init();
};
