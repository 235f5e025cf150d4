#pragma once

#include "games/slots/ZQPokerSlotTextMoneyLbl.h"

// A caption of the slot bottom bar on two lines: the text above, the amount below.
class ZQPokerSlotTwoLineTextMoneyLbl : public ZQPokerSlotTextMoneyLbl {
public:
    static ZQPokerSlotTwoLineTextMoneyLbl* create();
    bool init() override;

protected:
    void layoutLabels() override;
};
