/*
 * Stores one replaceable maker; watch passes it the change callback, or returns null without one.
 */
#include "lobby/ZQLobbySlotPools.h"

void ZQLobbySlotPools::setMaker(Maker maker) {
    // The class name is needed because the parameter hides the function.
    ZQLobbySlotPools::maker() = std::move(maker);
}

std::unique_ptr<ZQLobbySlotPools> ZQLobbySlotPools::watch(std::function<void()> changed) {
    return maker() ? maker()(std::move(changed)) : nullptr;
}

ZQLobbySlotPools::Maker& ZQLobbySlotPools::maker() {
    static Maker installed;
    return installed;
}
