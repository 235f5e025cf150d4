#pragma once

#include "lobby/ZQLobbyBar.h"

#include <cstdint>

class YWLabel;
class ZQBadgeNumberView;
class ZQBtn;

// The lobby's bottom bar: how many players are online, the inbox button with the number of unread
// messages, the cash-out button and the account button (change password).
class ZQLobbyBottomBar : public ZQLobbyBar {
public:
    static constexpr const char* kBackgroundFile = "icon/lobby_bottom_bar.png";
    static constexpr const char* kInboxFile = "icon/inbox_btn.png";
    static constexpr float kInboxDesignSide = 60;  // smaller ratio
    static constexpr float kBadgeDesignSide = 30;  // smaller ratio
    // A larger number shows as "99+".
    static constexpr int32_t kBadgeMax = 99;

    static ZQLobbyBottomBar* create(float width);
    bool initWithWidth(float width);

    void updateOnlinePlayers(int32_t count);
    // The badge shows the number while it is above 0.
    void updateInboxBadge(int32_t unread);
    void inboxPressed();
    void changePasswordPressed();
    void cashOutPressed();

    YWLabel* getOnlineLabel() const { return onlineLabel_; }
    ZQBtn* getChangePasswordBtn() const { return changePasswordBtn_; }
    ZQBtn* getCashOutBtn() const { return cashOutBtn_; }
    ZQBtn* getInboxBtn() const { return inboxBtn_; }
    ZQBadgeNumberView* getInboxBadge() const { return inboxBadge_; }

private:
    YWLabel* onlineLabel_ = nullptr;
    ZQBtn* changePasswordBtn_ = nullptr;
    ZQBtn* cashOutBtn_ = nullptr;
    ZQBtn* inboxBtn_ = nullptr;
    ZQBadgeNumberView* inboxBadge_ = nullptr;

    void addInboxButton();
};
