#pragma once

#include "social/ZQNotificationCell.h"

#include <string>

class YWCircleSprite;
class YWLabel;
class YWSprite;
class ZQBtn;
class ZQJsonResponse;

// One gift the server keeps for the signed-in player (a weekly leaderboard prize or the welcome gift):
// title, wrapped description, age, time left, and a receive and a delete button. The row's height
// follows from its description alone; the list sizes every row before it draws one.
class ZQOtherNotificationCell : public ZQNotificationCell {
public:
    static ZQOtherNotificationCell* create(const engine::Size& size);

    // Nothing for the notification already shown; a notification that is no gift keeps the texts.
    void updateView(ZQNotification* notification);

    static float heightOfCell(ZQNotification* notification);
    static std::string titleTextFromNotification(ZQNotification* notification);
    static std::string descTextFromNotification(ZQNotification* notification);

    bool receivePressed();
    bool deletePressed();
    void receiveRequestCallback(ZQJsonResponse* response);
    void deleteRequestCallback(ZQJsonResponse* response);

    YWLabel* getTitleLbl() const { return titleLbl_; }
    YWLabel* getTimeLbl() const { return timeLbl_; }
    YWLabel* getDescLbl() const { return descLbl_; }
    YWLabel* getExpiryLbl() const { return expiryLbl_; }
    ZQBtn* getReceiveBtn() const { return receiveBtn_; }
    ZQBtn* getDeleteBtn() const { return deleteBtn_; }

private:
    bool initWithSize(const engine::Size& size);
    void layOutGift(ZQNotification* notification);
    // The gift's id, or false when the row shows none.
    bool giftId(int32_t& id) const;

    YWCircleSprite* avatar_ = nullptr;
    YWLabel* titleLbl_ = nullptr;
    YWLabel* timeLbl_ = nullptr;
    YWLabel* descLbl_ = nullptr;
    YWLabel* expiryLbl_ = nullptr;
    YWSprite* separator_ = nullptr;
    ZQBtn* receiveBtn_ = nullptr;
    ZQBtn* deleteBtn_ = nullptr;
};
