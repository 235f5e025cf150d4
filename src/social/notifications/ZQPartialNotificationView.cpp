/*
 * Builds a side panel with a header, two tabs and two lists, and switches between the lists. The
 * build steps run in a fixed order: the title is aligned with the close button, the second tab
 * with the first, and the tap catcher is placed beside the background. A failed step ends the
 * build with false. Both lists are created up front and placed in the same spot, so choosing a tab
 * only changes what is visible. The close button and the tap catcher share closePressed.
 */
#include "social/notifications/ZQPartialNotificationView.h"

#include "social/ZQSidePanelOutside.h"
#include "social/ZQSocialLooks.h"
#include "social/notifications/ZQFriendRequestListView.h"
#include "social/notifications/ZQOtherNotificationListView.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/ui/CreateWith.h"

namespace {

// Design units: the window (horizontal ratio), the lists inside it (horizontal ratio for the widths,
// vertical for the rest). A gift row puts its age at its right edge on the line of its title, and
// its expiry left of its buttons: a weekly prize's title and an age of "59 phút trước" take about
// 700 across.
constexpr float kWindowWidth = 760;
constexpr float kListInset = 20;
// Leaves equal margins: 20 + 720 = 740, so 20 of the window's 760 stay free on the right as on the
// left.
constexpr float kListWidth = 720;
constexpr float kListHeight = 485;

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQPartialNotificationView* ZQPartialNotificationView::displayOnView(engine::Node* parent, const engine::Size& size) {
    ZQPartialNotificationView* panel = create(size);
    if (!parent || !panel) return nullptr;
    parent->addChild(panel, kSidePanelZOrder);
    return panel;
}

ZQPartialNotificationView* ZQPartialNotificationView::create(const engine::Size& size) {
    return engine::createWith<ZQPartialNotificationView>(
        [&](ZQPartialNotificationView* panel) { return panel->initWithSize(size); });
}

bool ZQPartialNotificationView::initWithSize(const engine::Size& size) {
    if (!ZQPartialView::init()) return false;
    setContentSize(size);
    if (!buildHeader() || !buildTabs() || !buildLists() || !buildTapCatcher()) return false;
    // Comes last because selectTab needs both tab buttons and both lists to exist.
    selectTab(FriendRequestTab);
    return true;
}

bool ZQPartialNotificationView::buildHeader() {
    background_ = ZQWidgetPictures::spriteOf("icon/bg_partial.png", engine::Size(h(kWindowWidth), getContentSize().height));
    // Both sides use the horizontal ratio, which keeps the button square where the two ratios
    // differ.
    closeBtn_ = ZQBtn::createWithSprite(engine::Size(h(60), h(60)), "", "icon/cancel_btn.png");
    title_ = ZQSocialLooks::label("THÔNG BÁO", ZQSocialLooks::kBoldFont, 50);
    if (!background_ || !closeBtn_ || !title_) return false;
    background_->setName("notifications window");
    background_->setPosition(engine::Vec2::ZERO);
    addChild(background_);
    ZQUtils::enableSwallowTouches(background_, ZQSocialLooks::dispatcher());
    closeBtn_->setBtnType(ZQBtnTypeShrinkMore);
    closeBtn_->setName("notifications close");
    // Left edge at 760 - 90 = 670; with its width of 60 the button ends at 730, 30 short of the
    // window's right edge.
    ZQUtils::setX(closeBtn_, h(kWindowWidth - 90));
    ZQUtils::setPaddingTop(this, closeBtn_, v(8));
    addChild(closeBtn_);
    ZQUtils::setX(title_, h(20));
    ZQUtils::setVCenterSameWithNode(closeBtn_, title_);
    addChild(title_);
    ZQUtils::addTapForNode(closeBtn_, ZQSocialLooks::dispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return closePressed(touch, event); });
    return true;
}

ZQBtn* ZQPartialNotificationView::addTab(const char* text, float x, Tab tab) {
    ZQBtn* button = ZQSocialLooks::tab(text);
    if (!button) return nullptr;
    ZQUtils::setX(button, x);
    ZQUtils::setPaddingTop(this, button, v(78));
    addChild(button);
    // The tab is captured by value, since the tap comes after addTab has returned.
    ZQUtils::addTapForNode(button, ZQSocialLooks::dispatcher(), [this, tab](engine::Touch*, engine::Event*) {
        selectTab(tab);
        return true;
    });
    return button;
}

bool ZQPartialNotificationView::buildTabs() {
    friendRequestTabBtn_ = addTab("Kết bạn", h(kListInset), FriendRequestTab);
    if (!friendRequestTabBtn_) return false;
    // Starts 12 units past the first tab's measured right edge, so a wider first caption moves it
    // along; the first tab must therefore exist.
    otherNotificationTabBtn_ = addTab("Quà tặng", ZQUtils::getMaxX(friendRequestTabBtn_) + h(12), OtherNotificationTab);
    return otherNotificationTabBtn_ != nullptr;
}

bool ZQPartialNotificationView::buildLists() {
    const engine::Size size(h(kListWidth), v(kListHeight));
    friendRequestList_ = ZQFriendRequestListView::create(size);
    otherNotificationList_ = ZQOtherNotificationListView::create(size);
    return addList(friendRequestList_, "friend request list") && addList(otherNotificationList_, "gift list");
}

bool ZQPartialNotificationView::addList(ZQNotificationListView* list, const char* name) {
    if (!list) return false;
    list->setName(name);
    ZQUtils::setPosition(list, h(kListInset), 0);
    addChild(list);
    return true;
}

bool ZQPartialNotificationView::buildTapCatcher() {
    tapCatcher_ = ZQSidePanelOutside::addBeside(
        this, background_, "notifications outside",
        [this](engine::Touch* touch, engine::Event* event) { return closePressed(touch, event); });
    return tapCatcher_ != nullptr;
}

bool ZQPartialNotificationView::closePressed(engine::Touch*, engine::Event*) {
    closeAll();
    return true;
}

// Any tab other than FriendRequestTab counts as the gifts. For OtherNotificationTab, requests is
// false: the first button is shown unselected and its list hidden, the second button selected and
// its list shown. Choosing the open tab again sets the same state once more.
void ZQPartialNotificationView::selectTab(Tab tab) {
    const bool requests = tab == FriendRequestTab;
    ZQSocialLooks::showTabSelected(friendRequestTabBtn_, requests);
    ZQSocialLooks::showTabSelected(otherNotificationTabBtn_, !requests);
    friendRequestList_->setVisible(requests);
    otherNotificationList_->setVisible(!requests);
    selectedTab_ = tab;
}
