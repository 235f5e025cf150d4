#include "games/xocdia/ZQXocdiaLogic.h"

ZQXocdiaLogic* ZQXocdiaLogic::create() {
    auto* logic = new ZQXocdiaLogic();
    logic->init();
    logic->autorelease();
    return logic;
}

bool ZQXocdiaLogic::isRollContainBetCode(const std::string& roll, const std::string& betCode) {
    struct Win {
        const char* roll;
        const char* parity;
    };
    static const Win wins[] = {{"1h3t", "o"}, {"1t3h", "o"}, {"2h2t", "e"}, {"4h", "e"}, {"4t", "e"}};
    for (const Win& win : wins) {
        if (roll != win.roll) continue;
        // "2h2t" has no cell of its own: only the even cell wins on it.
        return betCode == win.parity || (roll != "2h2t" && betCode == roll);
    }
    return false;
}
