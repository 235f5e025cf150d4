#pragma once

#include "engine/base/Ref.h"
#include "games/slots/ZQPokerSlotSquareSlot.h"

#include <string>
#include <vector>

// The symbols of the fruit and My Nhan slots: a name, a hyphen and a number that only tells codes of
// one name apart; the views show the name.
class ZQQueenSlotLogic : public engine::Ref {
public:
    static ZQQueenSlotLogic* create();
    bool init() { return true; }

    // "potion", "panda", "queen_1" … "queen_5".
    static const std::vector<std::string>& valuesInOrder();
    static std::vector<std::string> createValuesInOrder();

    // Five reels of three cells drawn from the 35 codes "<name>-0" … "<name>-4", all different.
    static ZQSlotGrid getRandomReels();
    // The fruit and My Nhan lines name no hand.
    static std::string handTypeTextFromHandType(const std::string& handType);

    // The symbol a code shows: the text before the first hyphen (the whole code without one) when it
    // is one of valuesInOrder(), else "".
    static std::string symbolOfCode(const std::string& code);
};
