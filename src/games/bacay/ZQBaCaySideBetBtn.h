#pragma once

#include "kit/YWNode.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class YWLabel;
class YWSprite;

// What the two side-bet buttons of a Ba Cây seat share: a 40 x 40 stack of a coloured disc under a
// white disc, the amount label, the seat player the button acts on and the amount it shows. A
// display state decides the look: each button's state table is made of the looks both show and its
// own.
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

    // The looks both buttons show: a tap offers the bet; the bet is taken; hidden; won; lost.
    enum class SharedLook { OPEN, TAKEN, HIDDEN, WON, LOST };
    static const Look& sharedLook(SharedLook which);

    bool initWithColourDisc(const std::string& colourDiscFile);
    void applyLook(const Look& look);
    // The state's row of the table; false, changing nothing, for a state outside it.
    template <size_t N>
    bool applyLookOfState(const std::array<Look, N>& looks, int state) {
        if (state < 0 || state >= static_cast<int>(N)) return false;
        applyLook(looks[static_cast<size_t>(state)]);
        return true;
    }
    virtual void setTextColour(bool black);

    YWSprite* colourDisc_ = nullptr;
    YWSprite* whiteDisc_ = nullptr;
    YWLabel* amountLbl_ = nullptr;

private:
    std::string colourDiscFile_;
    int32_t playerId_ = 0;
    int64_t bet_ = 0;
};
