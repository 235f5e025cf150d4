#pragma once

#include "engine/base/Types.h"

#include <functional>

namespace engine {
class Node;
}  // namespace engine

class ZQModalView;
class ZQTimeBonus;

// What the lobby opens of the shop. The shop stands beside the lobby, so the app fills these in at
// start-up; an entry left empty leaves its button without effect (or, for the time bonus, away).
class ZQLobbyShopEntries {
public:
    // The top-up panel (the top bar's GEM balance and top-up button).
    std::function<void()> openTopUp;
    // The cash-out store (the bottom bar's cash-out button).
    std::function<void()> openCashOut;
    // The free-bonus button that counts down to the next bonus.
    std::function<engine::Node*()> createTimeBonusButton;
    // The popup with the amount of a claimed bonus, at the given size.
    std::function<ZQModalView*(const engine::Size& size, ZQTimeBonus* timeBonus)> createTimeBonusPopup;

    static ZQLobbyShopEntries& get();
};
