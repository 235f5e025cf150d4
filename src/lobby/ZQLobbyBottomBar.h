#pragma once

#include "lobby/ZQLobbyBar.h"

#include <cstdint>

class YWLabel;
class ZQBtn;

// The lobby's bottom bar: how many players are online, the cash-out button and the account button
// (change password).
class ZQLobbyBottomBar : public ZQLobbyBar {
public:
    static constexpr const char* kBackgroundFile = "icon/lobby_bottom_bar.png";

    static ZQLobbyBottomBar* create(float width);
    bool initWithWidth(float width);

    void updateOnlinePlayers(int32_t count);
    void changePasswordPressed();
    void cashOutPressed();

    YWLabel* getOnlineLabel() const { return onlineLabel_; }
    ZQBtn* getChangePasswordBtn() const { return changePasswordBtn_; }
    ZQBtn* getCashOutBtn() const { return cashOutBtn_; }

private:
    YWLabel* onlineLabel_ = nullptr;
    ZQBtn* changePasswordBtn_ = nullptr;
    ZQBtn* cashOutBtn_ = nullptr;
};
