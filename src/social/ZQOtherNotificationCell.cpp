/*
 * Lays out one gift notification as a row and sends the player's answer to it. The static text
 * methods read the gift's JSON, and both heightOfCell and layOutGift build on them, so a row can
 * be sized without creating it. updateView is the entry: it retains the notification, sets the
 * height, resets the buttons and then fills the labels if the data is a gift. A tap reads the
 * gift's id from the retained notification, starts the button's loading state and calls
 * ZQPlayerManager; the answer's callback ends it.
 */
#include "social/ZQOtherNotificationCell.h"

#include "social/ZQSocialLooks.h"
#include "social/ZQSocialTexts.h"
#include "social/ZQTextHeightCache.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQNotification.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/ui/CreateWith.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }
float fontSize() { return ZQViewUtils::fontSizeForSize(ZQSocialLooks::kFontSize); }
float descWidth() { return h(400); }

// The gift's data, or null when the notification is no gift.
const json* giftData(ZQNotification* notification) {
    // Points at the notification's data without a copy, so the result must not outlive the
    // notification.
    if (!notification || notification->getNotificationType().asString() != "gift") return nullptr;
    return &notification->getData();
}

std::string dateOf(const json& gift) {
    std::tm created{};
    // A date that does not parse gives an empty string, and the title then ends in "Tuần ".
    if (!ZQSocialTexts::parse(ZQJson::getString(gift, "created_at"), created)) return std::string();
    return ZQUtils::formatTimeShowOnlyDate(created);
}

// " của <game>" for a prize of a game the client knows; the name is the same in every currency.
std::string gameSuffix(const json& prize) {
    const std::string code = ZQJson::getString(prize, "game_code");
    if (code.empty()) return std::string();
    // Everything but test_money, an empty value included, is looked up as money.
    const std::string currency = ZQJson::getString(prize, "currency_type") == "test_money" ? "test_money" : "money";
    ZQGame* game = ZQGameManager::getInstance()->getGame(code, currency);
    return game ? " của " + game->getName().asString() : std::string();
}

std::string leaderboardText(const json& gift, const char* board) {
    // The rank and the game sit in the nested data object, the money on the gift itself. Rank 3
    // with the board "top" reads "đạt hạng 3 top tuần", followed by the game if it is known.
    const json& prize = ZQJson::getObject(gift, "data");
    return "Chúc mừng bạn đã đạt hạng " + std::to_string(ZQJson::getInt(prize, "rank")) + " " + board + " tuần" +
           gameSuffix(prize) + ". Bạn được thưởng " + ZQUtils::formatMoney(ZQJson::getInt64(gift, "money")) +
           ". Nhận ngay trước khi hết hạn.";
}

}  // namespace

ZQOtherNotificationCell* ZQOtherNotificationCell::create(const engine::Size& size) {
    return engine::createWith<ZQOtherNotificationCell>(
        [&](ZQOtherNotificationCell* cell) { return cell->initWithSize(size); });
}

bool ZQOtherNotificationCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    avatar_ = ZQSocialLooks::avatar(engine::Size(v(60), v(60)));
    titleLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize, ZQSocialLooks::kNameColor);
    timeLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize, ZQSocialLooks::kCaptionColor);
    descLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize);
    expiryLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize, ZQSocialLooks::kCaptionColor);
    separator_ = ZQSocialLooks::separator(engine::Size(h(500), h(23)));
    receiveBtn_ = addRequestButton(ZQBtn::createWithSprite(engine::Size(h(115), v(50)), "Nhận", "icon/blue_btn.png"),
                                   [this] { return receivePressed(); });
    deleteBtn_ = addRequestButton(ZQBtn::createWithSprite(engine::Size(h(50), h(50)), "", "icon/cancel_btn.png"),
                                  [this] { return deletePressed(); });
    // One test covers all the widgets; the lines below use them without checking.
    if (!avatar_ || !titleLbl_ || !timeLbl_ || !descLbl_ || !expiryLbl_ || !separator_ || !receiveBtn_ ||
        !deleteBtn_) {
        return false;
    }
    descLbl_->setMaxLineWidth(descWidth());
    ZQUtils::enableLblShadow(receiveBtn_->getLabel());
    deleteBtn_->setBtnType(ZQBtnTypeShrinkMore);
    ZQUtils::setY(deleteBtn_, v(25));
    // The delete button is placed from the right edge first, since the receive button takes its
    // place from it. From the right that makes 15 of padding, 50 for delete, 10 between them and
    // 115 for receive, before scaling.
    ZQUtils::setPaddingRight(this, deleteBtn_, h(15));
    ZQUtils::setVCenterSameWithNode(deleteBtn_, receiveBtn_);
    ZQUtils::setNodeToTheLeftOfNode(deleteBtn_, receiveBtn_, h(10));
    ZQUtils::setPaddingRight(this, separator_, h(15));
    for (engine::Node* node : {static_cast<engine::Node*>(avatar_), static_cast<engine::Node*>(titleLbl_),
                               static_cast<engine::Node*>(timeLbl_), static_cast<engine::Node*>(descLbl_),
                               static_cast<engine::Node*>(expiryLbl_), static_cast<engine::Node*>(separator_)}) {
        addChild(node);
    }
    return true;
}

std::string ZQOtherNotificationCell::titleTextFromNotification(ZQNotification* notification) {
    const json* gift = giftData(notification);
    if (!gift) return std::string();
    const std::string type = ZQJson::getString(*gift, "gift_type");
    if (type == "leaderboard_biggest_win_weekly") return "Quà Top BigWin Tuần " + dateOf(*gift);
    if (type == "leaderboard_total_gain_weekly") return "Quà Top Tuần " + dateOf(*gift);
    if (type == "register_gift") return "Chào mừng đã đến Pelnor3535";
    // An unknown gift type gets an empty title here and an empty description in
    // descTextFromNotification, so a new type has to be added to both.
    return std::string();
}

std::string ZQOtherNotificationCell::descTextFromNotification(ZQNotification* notification) {
    const json* gift = giftData(notification);
    if (!gift) return std::string();
    const std::string type = ZQJson::getString(*gift, "gift_type");
    if (type == "leaderboard_biggest_win_weekly") return leaderboardText(*gift, "top BigWin");
    if (type == "leaderboard_total_gain_weekly") return leaderboardText(*gift, "top");
    if (type == "register_gift") {
        return "Đây là phần thưởng " + ZQUtils::formatMoney(ZQJson::getInt64(*gift, "money")) +
               " cho bạn khi đăng nhập lần đầu";
    }
    return std::string();
}

float ZQOtherNotificationCell::heightOfCell(ZQNotification* notification) {
    ZQTextHeightCache& heights = ZQTextHeightCache::shared();
    // Adds up what layOutGift stacks: 20 above the title, one title line measured on "0", the
    // wrapped description, the 50 high receive button, the 25 gap under it and 2 more, so 97 plus
    // the two texts before scaling. A gap or button height changed there has to be changed here
    // too.
    return v(20) + heights.heightOf("0", 0, ZQSocialLooks::kFont, fontSize()) +
           heights.heightOf(descTextFromNotification(notification), descWidth(), ZQSocialLooks::kFont, fontSize()) +
           v(50) + v(25) + v(2);
}

void ZQOtherNotificationCell::updateView(ZQNotification* notification) {
    if (notification == getNotification()) return;
    setNotification(notification);
    // The height comes first because the top paddings here and in layOutGift are taken against it.
    ZQUtils::setHeight(this, heightOfCell(notification));
    ZQUtils::setPaddingTop(this, avatar_, v(20));
    endLoading(receiveBtn_, deleteBtn_);
    if (giftData(notification)) layOutGift(notification);
}

void ZQOtherNotificationCell::layOutGift(ZQNotification* notification) {
    const json& gift = notification->getData();
    // Each text is set before its label is placed, as the places depend on the label sizes. The
    // chain runs downwards through title, description, receive button and separator; the delete
    // button and the expiry text take the receive button's centre line.
    ZQSocialLooks::showText(titleLbl_, titleTextFromNotification(notification));
    // In these helpers the first node is the anchor and the second one moves.
    ZQUtils::setNodeToTheRightOfNode(avatar_, titleLbl_, h(27));
    ZQUtils::setPaddingTop(this, titleLbl_, v(20));
    ZQSocialLooks::showWrappedText(descLbl_, descTextFromNotification(notification));
    ZQUtils::setNodeToTheRightOfNode(avatar_, descLbl_, h(27));
    ZQUtils::setNodeUnderNode(titleLbl_, descLbl_, 0);
    ZQSocialLooks::showText(timeLbl_, ZQSocialTexts::agoText(ZQJson::getString(gift, "created_at")));
    ZQUtils::setPaddingTop(this, timeLbl_, v(20));
    ZQUtils::setPaddingRight(this, timeLbl_, h(24));
    ZQSocialLooks::showText(expiryLbl_,
                            "(hết hạn trong " + ZQSocialTexts::untilText(ZQJson::getString(gift, "expired_at")) + ")");
    ZQUtils::setNodeToTheRightOfNode(avatar_, expiryLbl_, h(27));
    ZQUtils::setNodeUnderNode(descLbl_, receiveBtn_, 0);
    ZQUtils::setVCenterSameWithNode(receiveBtn_, deleteBtn_);
    ZQUtils::setVCenterSameWithNode(receiveBtn_, expiryLbl_);
    ZQUtils::setNodeUnderNode(receiveBtn_, separator_, v(25));
}

bool ZQOtherNotificationCell::giftId(int32_t& id) const {
    const json* gift = giftData(getNotification());
    // On false, id is left as it was, so callers test the result and not the number.
    if (!gift || !ZQJson::has(*gift, "id")) return false;
    id = ZQJson::getInt(*gift, "id");
    return true;
}

bool ZQOtherNotificationCell::receivePressed() {
    int32_t id = 0;
    if (!giftId(id)) return true;
    // The loading state starts before the request goes out, so the callback ends a state that has
    // already begun.
    receiveBtn_->runLoadingAnimation();
    ZQPlayerManager::getInstance()->claimGift(id, this,
                                              [this](ZQJsonResponse* response) { receiveRequestCallback(response); });
    return true;
}

bool ZQOtherNotificationCell::deletePressed() {
    int32_t id = 0;
    if (!giftId(id)) return true;
    deleteBtn_->runLoadingAnimation();
    ZQPlayerManager::getInstance()->declineGift(id, this,
                                                [this](ZQJsonResponse* response) { deleteRequestCallback(response); });
    return true;
}

// The answer is not read: the button stops loading on success and failure alike, and the row keeps
// its notification and texts.
void ZQOtherNotificationCell::receiveRequestCallback(ZQJsonResponse*) { receiveBtn_->endLoadingAnimation(); }

void ZQOtherNotificationCell::deleteRequestCallback(ZQJsonResponse*) { deleteBtn_->endLoadingAnimation(); }
