#pragma once

#include "lobby/ZQLobbyBar.h"
#include "model/ZQPlayerManagerObserver.h"
#include "widgets/ZQModalViewDelegate.h"

class YWCircleSprite;
class YWLabel;
class ZQBtn;
class ZQPlayer;

// The top bar of the lobby and of the room lists: the signed-in player's avatar (his profile) and
// name, his GEM and XU balances, the top-up button, the top-leaderboard button (the richest players)
// and the settings button; the GEM balance opens the top-up panel too. It shows the player's data as
// it changes while it is on screen, and again when the profile it opened closes.
class ZQLobbyTopBar : public ZQLobbyBar, public ZQPlayerManagerObserver, public ZQModalViewDelegate {
public:
    static constexpr const char* kBackgroundFile = "icon/lobby_top_bar.png";
    static constexpr const char* kAvatarPlaceholderFile = "icon/gray_default.png";
    static constexpr const char* kTopPlayersFile = "icon/top_leaderboard_btn.png";
    static constexpr const char* kSettingsFile = "icon/big_settings_btn.png";

    static ZQLobbyTopBar* create(float width);
    bool initWithWidth(float width);

    void onEnter() override;
    void onExit() override;
    void playerManagerPlayerDidChange(ZQPlayer* player) override;
    void didDismiss(ZQModalView* modal) override;

    // Null shows empty texts and the placeholder avatar.
    void updateView(ZQPlayer* player);

    YWCircleSprite* getAvatar() const { return avatar_; }
    YWLabel* getNameLabel() const { return nameLabel_; }
    YWLabel* getMoneyLabel() const { return moneyLabel_; }
    YWLabel* getTestMoneyLabel() const { return testMoneyLabel_; }
    ZQBtn* getTopUpBtn() const { return topUpBtn_; }
    ZQBtn* getTopPlayersBtn() const { return topPlayersBtn_; }
    ZQBtn* getSettingsBtn() const { return settingsBtn_; }
    void topUpPressed();
    void ownProfilePressed();
    void topPlayersPressed();
    void settingsPressed();

private:
    bool addAvatar();
    void layOutButtons();
    void layOutTexts();
    // The size of the screen layer that holds the bar, for the panels it opens.
    engine::Size openerSize() const;

    YWCircleSprite* avatar_ = nullptr;
    YWLabel* nameLabel_ = nullptr;
    YWLabel* moneyLabel_ = nullptr;
    YWLabel* testMoneyLabel_ = nullptr;
    ZQBtn* topUpBtn_ = nullptr;
    ZQBtn* topPlayersBtn_ = nullptr;
    ZQBtn* settingsBtn_ = nullptr;
};
