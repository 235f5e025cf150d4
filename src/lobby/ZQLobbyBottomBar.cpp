/*
 * Lays out the lobby's bottom bar: the online count on the left, and inbox, cash-out and
 * change-password buttons towards the right. The owner pushes in new counts through
 * updateOnlinePlayers and updateInboxBadge. Change-password opens its own panel, while inbox and
 * cash-out go through hooks in ZQLobbyEntries, and a hook that is not set makes the tap do
 * nothing.
 */
#include "lobby/ZQLobbyBottomBar.h"

#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"
#include "kit/YWLabel.h"
#include "lobby/ZQChangePasswordView.h"
#include "lobby/ZQLobbyForms.h"
#include "lobby/ZQLobbyEntries.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBadgeNumberView.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

ZQLobbyBottomBar* ZQLobbyBottomBar::create(float width) {
    return engine::createWith<ZQLobbyBottomBar>([&](ZQLobbyBottomBar* bar) { return bar->initWithWidth(width); });
}

bool ZQLobbyBottomBar::initWithWidth(float width) {
    if (!initBar(width, kBackgroundFile)) return false;
    onlineLabel_ = ZQLobbyForms::createLabel("", 24);
    changePasswordBtn_ = ZQLobbyForms::createButton("ĐỔI MẬT KHẨU", ZQLobbyForms::kSecondButtonFile,
                                                     engine::Size(220, 60), [this] { changePasswordPressed(); });
    cashOutBtn_ = ZQLobbyForms::createButton("ĐỔI THƯỞNG", ZQLobbyForms::kButtonFile, engine::Size(220, 60),
                                             [this] { cashOutPressed(); });
    const float inboxSide = ZQViewUtils::sizeForMinScale(kInboxDesignSide);
    inboxBtn_ = ZQBtn::createWithSprite(engine::Size(inboxSide, inboxSide), "", kInboxFile);
    const float badgeSide = ZQViewUtils::sizeForMinScale(kBadgeDesignSide);
    inboxBadge_ = ZQBadgeNumberView::create(engine::Size(badgeSide, badgeSide));
    if (!onlineLabel_ || !changePasswordBtn_ || !cashOutBtn_ || !inboxBtn_ || !inboxBadge_) return false;
    onlineLabel_->setName("online players");
    addChild(onlineLabel_);
    addChild(changePasswordBtn_);
    addChild(cashOutBtn_);
    ZQUtils::setVCenter(this, changePasswordBtn_);
    // The buttons are placed from right to left: this one against the bar's edge, cash-out against
    // this one, and the inbox against cash-out. Moving one before its neighbour is placed would
    // measure from the wrong spot.
    ZQUtils::setPaddingRight(this, changePasswordBtn_, ZQViewUtils::sizeForXSize(30));
    ZQUtils::setVCenter(this, cashOutBtn_);
    ZQUtils::setNodeToTheLeftOfNode(changePasswordBtn_, cashOutBtn_, ZQViewUtils::sizeForXSize(20));
    addInboxButton();
    // Both start at zero, which leaves the label empty and the badge hidden until real counts
    // arrive.
    updateOnlinePlayers(0);
    updateInboxBadge(0);
    return true;
}

void ZQLobbyBottomBar::updateOnlinePlayers(int32_t count) {
    // Zero or a negative count empties the label; a count of 5 gives "5 người đang chơi".
    setLabelText(onlineLabel_, count > 0 ? ZQUtils::formatWithComma(count) + " người đang chơi" : std::string(), 30);
}

// Left of the cash-out button, its badge on its top right corner.
void ZQLobbyBottomBar::addInboxButton() {
    inboxBtn_->setName("inbox");
    addChild(inboxBtn_);
    ZQUtils::setVCenter(this, inboxBtn_);
    ZQUtils::setNodeToTheLeftOfNode(cashOutBtn_, inboxBtn_, ZQViewUtils::sizeForXSize(30));
    inboxBadge_->setName("inbox badge");
    inboxBtn_->addChild(inboxBadge_, 1);
    // Takes half the badge's size off the button's width and height: a button 60 wide with a badge
    // 24 wide gives x = 60 - 12 = 48.
    ZQUtils::setPosition(inboxBadge_, ZQUtils::getWidth(inboxBtn_) - ZQUtils::getWidth(inboxBadge_) / 2,
                         ZQUtils::getHeight(inboxBtn_) - ZQUtils::getHeight(inboxBadge_) / 2);
    ZQUtils::addTapForNode(inboxBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch*, engine::Event*) {
                               inboxPressed();
                               return true;
                           });
}

void ZQLobbyBottomBar::updateInboxBadge(int32_t unread) {
    inboxBadge_->setVisible(unread > 0);
    // A count equal to kBadgeMax is shown as it is, and one more shows kBadgeMax with a plus. At
    // zero the text is left alone, since the badge is hidden.
    if (unread > 0) inboxBadge_->updateText(unread > kBadgeMax ? std::to_string(kBadgeMax) + "+" : std::to_string(unread));
}

void ZQLobbyBottomBar::inboxPressed() {
    engine::Node* layer = getParent();
    // The hook receives the bar's parent, so a bar that has not been added to a layer opens
    // nothing.
    if (layer && ZQLobbyEntries::get().openInbox) ZQLobbyEntries::get().openInbox(layer);
}

void ZQLobbyBottomBar::changePasswordPressed() {
    if (ZQChangePasswordView* view = ZQChangePasswordView::create()) view->display();
}

void ZQLobbyBottomBar::cashOutPressed() {
    if (ZQLobbyEntries::get().openCashOut) ZQLobbyEntries::get().openCashOut();
}
