/*
 * Builds a fixed layout once and then only swaps its contents, so one row can serve one request
 * after another. updateView stores the notification, and a tap on either button reads the sender's
 * id back from it through senderId. The tap starts that button's loading animation and passes the
 * id to the player manager, whose answer comes back to the matching callback. The callback stops
 * the animation and leaves the stored notification as it is.
 */
#include "social/ZQFriendRequestCell.h"

#include "social/ZQSocialLooks.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQNotification.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQOnlineStatusView.h"

#include "engine/ui/CreateWith.h"

namespace {

// Scales a design length by the horizontal ratio, v by the vertical one. Where both sides of a
// size use the same helper, as the avatar's v(60) by v(60), the shape stays square on screens
// whose two ratios differ.
float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQFriendRequestCell* ZQFriendRequestCell::create(const engine::Size& size) {
    return engine::createWith<ZQFriendRequestCell>(
        [&](ZQFriendRequestCell* cell) { return cell->initWithSize(size); });
}

bool ZQFriendRequestCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    avatar_ = ZQSocialLooks::avatar(engine::Size(v(60), v(60)));
    statusDot_ = ZQOnlineStatusView::create(engine::Size(v(20), v(20)));
    nameLbl_ =
        ZQSocialLooks::label("", ZQSocialLooks::kRegularFont, ZQSocialLooks::kFontSize, ZQSocialLooks::kNameColor);
    requestLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize);
    declineBtn_ = addRequestButton(ZQBtn::createWithSprite(engine::Size(h(50), h(50)), "", "icon/cancel_btn.png"),
                                   [this] { return declinePressed(); });
    acceptBtn_ = addRequestButton(ZQBtn::createWithSprite(engine::Size(h(115), v(50)), "Đồng ý", "icon/green_btn.png"),
                                  [this] { return acceptPressed(); });
    separator_ = ZQSocialLooks::separator(engine::Size(h(452), h(23)));
    // The layout below and updateView use these pointers without checking them, so a row missing
    // one part must fail here.
    if (!avatar_ || !statusDot_ || !nameLbl_ || !requestLbl_ || !declineBtn_ || !acceptBtn_ || !separator_) {
        return false;
    }
    ZQUtils::setVCenter(this, avatar_);
    // Needs the avatar in its final place: the dot starts 15 design units left of the avatar's
    // right edge, so that it overlaps the picture.
    ZQUtils::setX(statusDot_, ZQUtils::getMaxX(avatar_) - v(15));
    ZQUtils::setPaddingTop(this, statusDot_, v(20));
    declineBtn_->setBtnType(ZQBtnTypeShrinkMore);
    ZQUtils::setVCenter(this, declineBtn_);
    ZQUtils::setPaddingRight(this, declineBtn_, h(15));
    acceptBtn_->setBtnType(ZQBtnTypeShrinkMore);
    ZQUtils::setVCenter(this, acceptBtn_);
    // Decline must already stand at the right edge, since accept is placed from it. In horizontal
    // design units the two take up 15 + 50 + 20 + 115 = 200 from the row's right side.
    ZQUtils::setNodeToTheLeftOfNode(declineBtn_, acceptBtn_, h(20));
    ZQUtils::setPaddingRight(this, separator_, h(15));
    ZQUtils::setY(separator_, 0);
    addChild(avatar_);
    addChild(statusDot_);
    addChild(nameLbl_);
    addChild(requestLbl_);
    addChild(separator_);
    return true;
}

void ZQFriendRequestCell::updateView(ZQNotification* notification) {
    // Leaves before the loading state is touched, so showing the same request again does not stop
    // an animation that is still waiting for its answer.
    if (notification == getNotification()) return;
    setNotification(notification);
    // A different request must not inherit the spinning button of the one shown before it.
    endLoading(acceptBtn_, declineBtn_);
    // A null notification and one without a sender are shown alike: an empty name and an offline
    // dot.
    ZQPlayer* sender = notification ? notification->getFromPlayer() : nullptr;
    ZQUtils::setAvatarImage(avatar_, sender);
    ZQSocialLooks::showText(nameLbl_, sender ? sender->getUsername().asString() : std::string());
    ZQUtils::setNodeToTheRightOfNode(avatar_, nameLbl_, h(27));
    ZQUtils::setPaddingTop(this, nameLbl_, v(20));
    ZQSocialLooks::showText(requestLbl_, "Kết bạn nhé?");
    ZQUtils::setNodeToTheRightOfNode(avatar_, requestLbl_, h(27));
    // Takes its height from the name label, so the name has to be filled and placed first.
    ZQUtils::setNodeUnderNode(nameLbl_, requestLbl_, 0);
    statusDot_->setStatus(sender && sender->getIsOnline() ? ZQOnlineStatusOnline : ZQOnlineStatusOffline);
}

bool ZQFriendRequestCell::senderId(int32_t& id) const {
    ZQNotification* notification = getNotification();
    ZQPlayer* sender = notification ? notification->getFromPlayer() : nullptr;
    // Leaves id untouched on failure; callers may use it only after true.
    if (!sender) return false;
    id = sender->getIdObject();
    return true;
}

bool ZQFriendRequestCell::acceptPressed() {
    int32_t id = 0;
    if (!senderId(id)) return true;
    // Starts before the request goes out, so the callback's end cannot come ahead of the start.
    acceptBtn_->runLoadingAnimation();
    ZQPlayerManager::getInstance()->acceptFriendRequest(
        id, this, [this](ZQJsonResponse* response) { acceptRequestCallback(response); });
    return true;
}

bool ZQFriendRequestCell::declinePressed() {
    int32_t id = 0;
    if (!senderId(id)) return true;
    declineBtn_->runLoadingAnimation();
    ZQPlayerManager::getInstance()->declineFriendRequest(
        id, this, [this](ZQJsonResponse* response) { declineRequestCallback(response); });
    return true;
}

// Ignores the response, so the button stops loading after a refusal as well as after a success.
void ZQFriendRequestCell::acceptRequestCallback(ZQJsonResponse*) { acceptBtn_->endLoadingAnimation(); }

void ZQFriendRequestCell::declineRequestCallback(ZQJsonResponse*) { declineBtn_->endLoadingAnimation(); }
