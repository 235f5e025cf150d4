/*
 * Holds a single set of functions, created on first use, and routes each static query through it.
 * Every query tests its function first, because calling an empty std::function throws.
 */
#include "screen/ZQDragBtnLinks.h"

ZQDragBtnLinks& ZQDragBtnLinks::shared() {
    static ZQDragBtnLinks links;
    return links;
}

bool ZQDragBtnLinks::minigameAvailable() {
    const auto& check = shared().isMinigameAvailable;
    return check ? check() : true;
}

bool ZQDragBtnLinks::miniGameCodeAvailable(const std::string& code) {
    const auto& check = shared().isMiniGameCodeAvailable;
    return check ? check(code) : false;
}

ZQScene* ZQDragBtnLinks::sicboWheelScene(ZQMinigame* sicbo) {
    const auto& create = shared().createSicboWheelScene;
    return create ? create(sicbo) : nullptr;
}
