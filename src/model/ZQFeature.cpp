/*
 * Answers which games and minigames the client offers by asking the shared registry on every call,
 * so no list is stored here. The single feature object sits in a function-local slot that is
 * handed out by reference, which lets creation and destruction change the same pointer.
 */
#include "model/ZQFeature.h"

#include "model/ZQGameRegistry.h"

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
    // Deleting null does nothing, so this may run before the first getInstance().
    delete instance;
    instance = nullptr;
}

std::vector<std::string> ZQFeature::getAvailableGameCodes() const {
    return ZQGameRegistry::shared().lobbyTileCodes();
}

bool ZQFeature::isGameCodeAvailable(const std::string& code) const {
    return listHolds(getAvailableGameCodes(), code);
}

std::vector<std::string> ZQFeature::getAvailableMiniGameCodes() const {
    return ZQGameRegistry::shared().minigameEntryCodes();
}

bool ZQFeature::isMiniGameCodeAvailable(const std::string& code) const {
    return listHolds(getAvailableMiniGameCodes(), code);
}
