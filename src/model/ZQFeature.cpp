#include "model/ZQFeature.h"

#include <algorithm>

namespace {

bool listHolds(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace

ZQFeature*& ZQFeature::instanceSlot() {
    static ZQFeature* instance = nullptr;
    return instance;
}

ZQFeature* ZQFeature::getInstance() {
    ZQFeature*& instance = instanceSlot();
    if (!instance) instance = new ZQFeature();
    return instance;
}

void ZQFeature::destroyInstance() {
    ZQFeature*& instance = instanceSlot();
    delete instance;
    instance = nullptr;
}

// Mậu Binh, Roulette and Xì Tố have no tile: they are reached through an invitation or by returning
// to a room the player already sits in.
const std::vector<std::string>& ZQFeature::getAvailableGameCodes() const {
    static const std::vector<std::string> codes = {"tienlen", "tienlen_solo", "bacay",  "baicao",
                                                   "xidach",  "xocdia",       "baucua", "taixiu"};
    return codes;
}

bool ZQFeature::isGameCodeAvailable(const std::string& code) const {
    return listHolds(getAvailableGameCodes(), code);
}

// The Mỹ Nhân slot is in no list.
const std::vector<std::string>& ZQFeature::getAvailableMiniGameCodes() const {
    static const std::vector<std::string> codes = {"sicbo", "sicbo_wheel", "poker_slot", "queen_slot"};
    return codes;
}

bool ZQFeature::isMiniGameCodeAvailable(const std::string& code) const {
    return listHolds(getAvailableMiniGameCodes(), code);
}
