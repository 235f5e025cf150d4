#pragma once

#include "widgets/ZQPartialView.h"

namespace engine {
class Event;
class Node;
class Touch;
}  // namespace engine

class YWLabel;
class YWSprite;
class ZQBtn;
class ZQFriendRequestListView;
class ZQNotificationListView;
class ZQOtherNotificationListView;

// "THÔNG BÁO": the signed-in player's notifications, a side panel at the left edge like the friend
// list. A tab for each of its two lists, the friend requests ("Kết bạn", shown first) and the gifts
// ("Quà tặng"); both lists ask for their notifications as the panel comes on screen. The corner
// button and a tap right of the window close it.
class ZQPartialNotificationView : public ZQPartialView {
public:
    enum Tab { FriendRequestTab = 0, OtherNotificationTab = 1 };

    // A new panel of that size added to the parent above what it shows.
    static ZQPartialNotificationView* displayOnView(engine::Node* parent, const engine::Size& size);
    static ZQPartialNotificationView* create(const engine::Size& size);

    bool closePressed(engine::Touch* touch, engine::Event* event);
    void selectTab(Tab tab);

    int getSelectedTab() const { return selectedTab_; }
    ZQFriendRequestListView* getFriendRequestList() const { return friendRequestList_; }
    ZQOtherNotificationListView* getOtherNotificationList() const { return otherNotificationList_; }
    ZQBtn* getFriendRequestTabBtn() const { return friendRequestTabBtn_; }
    ZQBtn* getOtherNotificationTabBtn() const { return otherNotificationTabBtn_; }
    ZQBtn* getCloseBtn() const { return closeBtn_; }
    YWNode* getTapCatcher() const { return tapCatcher_; }

private:
    bool initWithSize(const engine::Size& size);
    bool buildHeader();
    bool buildTabs();
    bool buildLists();
    bool buildTapCatcher();
    ZQBtn* addTab(const char* text, float x, Tab tab);
    bool addList(ZQNotificationListView* list, const char* name);

    YWSprite* background_ = nullptr;
    YWLabel* title_ = nullptr;
    ZQBtn* closeBtn_ = nullptr;
    ZQBtn* friendRequestTabBtn_ = nullptr;
    ZQBtn* otherNotificationTabBtn_ = nullptr;
    ZQFriendRequestListView* friendRequestList_ = nullptr;
    ZQOtherNotificationListView* otherNotificationList_ = nullptr;
    YWNode* tapCatcher_ = nullptr;
    int selectedTab_ = FriendRequestTab;
};
