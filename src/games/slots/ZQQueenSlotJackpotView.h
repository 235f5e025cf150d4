#pragma once

#include "games/slots/ZQSlotJackpotView.h"

// The jackpot counter of the fruit top bar (and, as ZQMyNhanSlotJackpotView, of the My Nhan one):
// "JACKPOT:1.500.000" in the gold bitmap font, without picture or colours.
class ZQQueenSlotJackpotView : public ZQSlotJackpotView {
public:
    static ZQQueenSlotJackpotView* create();
    bool init() override;

    void updateData(ZQSlotGame* game) override;
    void didChangePosition(ZQMoneyLabel* label) override;

    ZQMoneyLabel* getMoneyLbl() const { return moneyLbl_; }

private:
    void placeLabel();

    ZQMoneyLabel* moneyLbl_ = nullptr;
};
