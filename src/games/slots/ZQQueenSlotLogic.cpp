/*
 * Holds the symbol names shared by the reels and turns codes back into names. Random reels are
 * drawn from codes built here, while the drawing itself is left to ZQPokerSlotLogic.
 */
#include "games/slots/ZQQueenSlotLogic.h"

#include "engine/scene/Creation.h"
#include "games/slots/ZQPokerSlotLogic.h"

#include <algorithm>

ZQQueenSlotLogic* ZQQueenSlotLogic::create() {
    return engine::createInitialised<ZQQueenSlotLogic>();
}

const std::vector<std::string>& ZQQueenSlotLogic::valuesInOrder() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<std::string> values = createValuesInOrder();
    return values;
}

std::vector<std::string> ZQQueenSlotLogic::createValuesInOrder() {
    return {"potion", "panda", "queen_1", "queen_2", "queen_3", "queen_4", "queen_5"};
}

ZQSlotGrid ZQQueenSlotLogic::getRandomReels() {
    std::vector<std::string> codes;
    for (const std::string& value : valuesInOrder()) {
        // Seven names times five numbers give 35 codes, enough for the 15 cells without a repeat.
        for (int number = 0; number < 5; ++number) codes.push_back(value + "-" + std::to_string(number));
    }
    return ZQPokerSlotLogic::drawReels(std::move(codes), false);
}

std::string ZQQueenSlotLogic::handTypeTextFromHandType(const std::string&) {
    return std::string();
}

// "queen_3-2" is cut at the hyphen to "queen_3", which is in the list and is returned; "joker-1"
// gives "joker", which is not, so the result is empty.
std::string ZQQueenSlotLogic::symbolOfCode(const std::string& code) {
    std::string symbol = code.substr(0, code.find('-'));
    const auto& values = valuesInOrder();
    return std::find(values.begin(), values.end(), symbol) != values.end() ? symbol : std::string();
}
