#pragma once

#include "kit/YWNode.h"
#include "widgets/ZQMoneyLabelDelegate.h"

#include <cstdint>
#include <string>

class ZQSlotGame;

// The counter of the jackpot pool that the current bet plays for, as the top bar of every skin
// shows it: the first chip value plays for "rapid", the second for "major", any later one for
// "mega"; test play shows the test jackpot as "mega".
class ZQSlotJackpotView : public YWNode, public ZQMoneyLabelDelegate {
public:
    struct Tier {
        std::string name;
        int64_t amount = 0;
        // Whether the bet is among the chip values (the last position of a repeated value decides).
        bool matched = false;
    };
    static Tier tierOf(const ZQSlotGame* game);

    virtual void updateData(ZQSlotGame* game) = 0;
};
