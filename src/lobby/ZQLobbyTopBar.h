#pragma once

#include "lobby/ZQLobbyBar.h"

class YWLabel;
class ZQBtn;
class ZQPlayer;

// The lobby's top bar: the settings button, the signed-in player's name, his GEM and XU balances and
// the top-up button; the GEM balance opens the top-up panel too.
class ZQLobbyTopBar : public ZQLobbyBar {
public:
    static constexpr const char* kBackgroundFile = "icon/lobby_top_bar.png";
    static constexpr const char* kSettingsFile = "icon/big_settings_btn.png";
    static constexpr float kSettingsDesignSide = 60;  // smaller ratio
    static constexpr float kNameDesignX = 95;

    static ZQLobbyTopBar* create(float width);
    bool initWithWidth(float width);

    // Null shows empty texts.
    void updateView(ZQPlayer* player);

    YWLabel* getNameLabel() const { return nameLabel_; }
    YWLabel* getMoneyLabel() const { return moneyLabel_; }
    YWLabel* getTestMoneyLabel() const { return testMoneyLabel_; }
    ZQBtn* getTopUpBtn() const { return topUpBtn_; }
    ZQBtn* getSettingsBtn() const { return settingsBtn_; }
    void topUpPressed();
    void settingsPressed();

private:
    YWLabel* nameLabel_ = nullptr;
    YWLabel* moneyLabel_ = nullptr;
    YWLabel* testMoneyLabel_ = nullptr;
    ZQBtn* topUpBtn_ = nullptr;
    ZQBtn* settingsBtn_ = nullptr;
};
