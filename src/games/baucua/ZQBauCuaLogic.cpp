/*
 * Holds the six bet codes in face order and counts the dice of a roll that match one of them.
 */
#include "games/baucua/ZQBauCuaLogic.h"

ZQBauCuaLogic* ZQBauCuaLogic::create() {
    auto* logic = new ZQBauCuaLogic();
    logic->init();
    logic->autorelease();
    return logic;
}

const std::vector<std::string>& ZQBauCuaLogic::betCodes() {
    static const std::vector<std::string> codes{"bau", "cua", "tom", "ca", "ga", "nai"};
    return codes;
}

int ZQBauCuaLogic::countRollContainBetCode(const std::string& roll, const std::string& betCode) {
    // Split at "_": inner empty parts count as parts, a trailing "_" adds none.
    int count = 0;
    size_t start = 0;
    // Whole parts are compared: "cua_cua_bau" has parts at 0, 4 and 8, so "cua" counts 2. An empty
    // roll counts 0.
    while (start < roll.size()) {
        size_t end = roll.find('_', start);
        if (end == std::string::npos) end = roll.size();
        if (roll.compare(start, end - start, betCode) == 0) ++count;
        start = end + 1;
    }
    return count;
}
