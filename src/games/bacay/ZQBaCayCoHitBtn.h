#pragma once

#include "games/bacay/ZQBaCaySideBetBtn.h"

class YWActivityIndicatorView;

// The display states of a co-hit button, as the Ba Cây table uses them.
enum ZQBaCayCoHitBtnState {
    ZQBaCayCoHitBtnStateOpen = 0,  // a tap rides on the seat player's hand against the banker
    ZQBaCayCoHitBtnStatePlaced = 1,
    ZQBaCayCoHitBtnStateHidden = 2,
    ZQBaCayCoHitBtnStateWon = 3,
    ZQBaCayCoHitBtnStateLost = 4,
};

// A co-hit on a seat's player: a pink disc, a white disc, the caption "Ké:" over the amount, and an
// activity indicator that no state shows.
class ZQBaCayCoHitBtn : public ZQBaCaySideBetBtn {
public:
    static ZQBaCayCoHitBtn* create();
    bool init() override;

    // Also moves the amount under the caption.
    void updateBet(int64_t bet) override;
    // A state outside ZQBaCayCoHitBtnState changes nothing.
    void updateState(int state);

    YWLabel* getCaptionLbl() const { return captionLbl_; }
    YWActivityIndicatorView* getIndicator() const { return indicator_; }

protected:
    void setTextColour(bool black) override;

private:
    YWLabel* captionLbl_ = nullptr;
    YWActivityIndicatorView* indicator_ = nullptr;
};
