#pragma once

#include <cstdint>

class ZQPokerSlotAutoSpinSelectView;

// What the auto-spin picker tells its bar; the default does nothing.
class ZQPokerSlotAutoSpinSelectViewDelegate {
public:
    virtual ~ZQPokerSlotAutoSpinSelectViewDelegate() = default;

    // A count was chosen: 5, 25, 50, 100 or 500.
    virtual void didPressNumber(ZQPokerSlotAutoSpinSelectView* /*picker*/, int32_t /*count*/) {}
};
