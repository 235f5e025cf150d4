#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <string>

class YWLabel;
class YWSprite;

// What the two side-bet buttons of a Ba Cây seat share: a 40 x 40 stack of a coloured disc under a
// white disc, the amount label, the seat player the button acts on and the amount it shows. A
// display state decides the look; the state tables live in the two buttons.
class ZQBaCaySideBetBtn : public YWNode {
public:
    int32_t getPlayerId() const { return playerId_; }
    void setPlayerId(int32_t playerId) { playerId_ = playerId; }
    int64_t getBet() const { return bet_; }
    // Shows the amount in its compact form, centred in the button.
    virtual void updateBet(int64_t bet);

    YWSprite* getColourDisc() const { return colourDisc_; }
    YWSprite* getWhiteDisc() const { return whiteDisc_; }
    YWLabel* getAmountLbl() const { return amountLbl_; }

protected:
    // One row of a state table. A hidden row changes nothing but the visibility and the taps.
    struct Look {
        bool shown;
        bool enabled;
        bool blackText;
        bool colourDisc;
        uint8_t colourOpacity;
        uint8_t tintRed, tintGreen, tintBlue;
    };

    bool initWithColourDisc(const std::string& colourDiscFile);
    void applyLook(const Look& look);
    virtual void setTextColour(bool black);

    YWSprite* colourDisc_ = nullptr;
    YWSprite* whiteDisc_ = nullptr;
    YWLabel* amountLbl_ = nullptr;

private:
    std::string colourDiscFile_;
    int32_t playerId_ = 0;
    int64_t bet_ = 0;
};
