#pragma once

#include "social/ZQNotificationCell.h"

class YWCircleSprite;
class YWLabel;
class YWSprite;
class ZQBtn;
class ZQJsonResponse;
class ZQOnlineStatusView;

// One friend request: the sender's avatar, online dot and name, "Kết bạn nhé?", and an accept and a
// decline button. The answer goes through the player manager, which drops the request from its list
// when the server takes it. The list makes rows 102 design units high.
class ZQFriendRequestCell : public ZQNotificationCell {
public:
    static constexpr float kDesignHeight = 102;

    static ZQFriendRequestCell* create(const engine::Size& size);

    // Nothing for the notification already shown.
    void updateView(ZQNotification* notification);

    bool acceptPressed();
    bool declinePressed();
    void acceptRequestCallback(ZQJsonResponse* response);
    void declineRequestCallback(ZQJsonResponse* response);

    YWLabel* getNameLbl() const { return nameLbl_; }
    YWLabel* getRequestLbl() const { return requestLbl_; }
    ZQBtn* getAcceptBtn() const { return acceptBtn_; }
    ZQBtn* getDeclineBtn() const { return declineBtn_; }
    ZQOnlineStatusView* getStatusDot() const { return statusDot_; }

private:
    bool initWithSize(const engine::Size& size);
    // The sender's id, or false when the row shows nobody.
    bool senderId(int32_t& id) const;

    YWCircleSprite* avatar_ = nullptr;
    YWLabel* nameLbl_ = nullptr;
    YWLabel* requestLbl_ = nullptr;
    ZQBtn* acceptBtn_ = nullptr;
    ZQBtn* declineBtn_ = nullptr;
    ZQOnlineStatusView* statusDot_ = nullptr;
    YWSprite* separator_ = nullptr;
};
