#pragma once

#include "lobby/ZQLobbyBar.h"

class YWLabel;
class ZQPlayer;

// The lobby's top bar: the signed-in player's name and his GEM and XU balances.
class ZQLobbyTopBar : public ZQLobbyBar {
public:
    static constexpr const char* kBackgroundFile = "icon/lobby_top_bar.png";

    static ZQLobbyTopBar* create(float width);
    bool initWithWidth(float width);

    // Null shows empty texts.
    void updateView(ZQPlayer* player);

    YWLabel* getNameLabel() const { return nameLabel_; }
    YWLabel* getMoneyLabel() const { return moneyLabel_; }
    YWLabel* getTestMoneyLabel() const { return testMoneyLabel_; }

private:
    YWLabel* nameLabel_ = nullptr;
    YWLabel* moneyLabel_ = nullptr;
    YWLabel* testMoneyLabel_ = nullptr;
};
