/*
 * Translates a server message into a title and a description by its message_type, and lays them
 * out in a row whose height depends on the text. The static functions need no cell, so
 * heightOfCell can be asked before a row exists; updateView calls it again for the row it fills.
 * Both go through descTextFromMessage and the same font and width, which keeps the measured height
 * equal to the drawn one. A new message type needs a branch in both the title and the description
 * function.
 */
#include "social/ZQInboxMessageCell.h"

#include "social/ZQSocialLooks.h"
#include "social/ZQSocialTexts.h"
#include "social/ZQTextHeightCache.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }
float fontSize() { return ZQViewUtils::fontSizeForSize(ZQSocialLooks::kFontSize); }
// Shared by the label's line limit and by heightOfCell. If the two differed, the text would wrap
// at other places than those measured and the row would have the wrong height.
float descWidth() { return h(400); }

constexpr engine::Color4B kTitleColor{77, 222, 247, 255};
constexpr engine::Color4B kTimeColor{135, 145, 147, 255};
// Begins with a space because it is appended straight after a finished sentence.
constexpr const char* kContactSupport = " Mọi chi tiết vui lòng liên hệ CSKH.";

std::string text(const json& data, const char* key) { return ZQJson::getString(data, key); }
std::string idOf(const json& data) { return std::to_string(ZQJson::getInt(data, "id")); }
// Read as 64 bits, so sums beyond the 32-bit range keep their value.
std::string amount(const json& data, const char* key) { return ZQUtils::formatMoney(ZQJson::getInt64(data, key)); }

bool isScratchCardOperator(const std::string& telco) {
    return telco == "Viettel" || telco == "Mobifone" || telco == "Vinaphone";
}

// The reward takes one of two forms, told apart by the operator derived from card_code. For a
// scratch card, serial_code is the card's serial, shown beside its number; otherwise the same
// field is the account the money went to.
std::string paymentAcceptedText(const json& data) {
    const std::string cardCode = text(data, "card_code");
    const std::string telco = ZQUtils::telcoFromPaymentCardCode(cardCode);
    const std::string head = "Yêu cầu đổi quà #" + idOf(data) + " thành công! ";
    if (isScratchCardOperator(telco)) {
        return head + "Phần thưởng thẻ cào " + telco + " " + ZQUtils::compactRealMoneyValueFromPaymentCardCode(cardCode) +
               " có mã: " + text(data, "card_number") + ", seri: " + text(data, "serial_code") + "." +
               kContactSupport;
    }
    const std::string account = " vào số TK " + text(data, "serial_code") + " trong " + telco + " của bạn.";
    std::vector<std::string> parts = ZQUtils::splitString(cardCode, '_');
    // The amount is known only when the code has exactly two parts: "A_50" yields "50" as
    // parts[1], while "A_B_50" splits into three and gets the sentence without an amount.
    if (parts.size() == 2) {
        return head + "Admin đã chuyển " + parts[1] + ".0000 VNĐ" + account + kContactSupport;
    }
    return head + "Admin đã chuyển tiền" + account + kContactSupport;
}

std::string purchaseText(const json& data) {
    const std::string serial = text(data, "serial_code");
    const std::string cardNumber = text(data, "card_number");
    const std::string added = " Số GEM được nạp thêm là " + amount(data, "added_money") + ". Hiện tại bạn đang có " +
                              amount(data, "money") + " GEM.";
    // Both fields must say "iap". If just one does, the message is worded as an ordinary top-up
    // with its code and serial.
    if (serial == "iap" && cardNumber == "iap") return "Bạn vừa nạp tiền bằng iap thành công." + added;
    return "Bạn vừa nạp tiền thành công. Giao dịch có mã: " + cardNumber + ", seri: " + serial + "." + added;
}

std::string tradeText(const json& data) {
    const std::string added = amount(data, "added_money");
    const std::string other = text(data, "username_trade");
    const std::string reason = text(data, "reason_trade");
    const std::string balance = amount(data, "money");
    // 0 is money sent and 1 money received, each with its own wording for the other account and
    // the reason. Any other code, including the fallback -1, gives an empty description, though
    // the row keeps its transfer title.
    switch (ZQJson::getInt(data, "code_trade", -1)) {
        case 0:
            return "Bạn vừa chuyển " + added + " GEM vào tên tài khoản " + other + " với LÝ DO: " + reason +
                   ". Hiện tại bạn đang còn " + balance + " GEM.";
        case 1:
            return "Bạn nhận được " + added + " GEM từ tên tài khoản " + other + " với NỘI DUNG: " + reason +
                   ". Hiện tại bạn đang có " + balance + " GEM.";
        default:
            return std::string();
    }
}

}  // namespace

ZQInboxMessageCell* ZQInboxMessageCell::create(const engine::Size& size) {
    return engine::createWith<ZQInboxMessageCell>(
        [&](ZQInboxMessageCell* cell) { return cell->initWithSize(size); });
}

bool ZQInboxMessageCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    avatar_ = ZQSocialLooks::avatar(engine::Size(v(60), v(60)));
    titleLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize, kTitleColor);
    timeLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize, kTimeColor);
    descLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize);
    separator_ = ZQSocialLooks::separator(engine::Size(h(500), h(23)));
    if (!avatar_ || !titleLbl_ || !timeLbl_ || !descLbl_ || !separator_) return false;
    // Set once here, since every message shown later wraps at the same width.
    descLbl_->setMaxLineWidth(descWidth());
    addChild(avatar_);
    addChild(titleLbl_);
    addChild(timeLbl_);
    addChild(descLbl_);
    ZQUtils::setPaddingRight(this, separator_, h(15));
    // The bottom edge is y 0 whatever the row's height, so the separator needs no new place when
    // updateView changes that height.
    ZQUtils::setY(separator_, 0);
    addChild(separator_);
    return true;
}

std::string ZQInboxMessageCell::titleTextFromMessage(const json& message) {
    const std::string type = ZQJson::getString(message, "message_type");
    if (type == "payment_accepted") return "ĐỔI QUÀ thành công";
    if (type == "payment_declined") return "Từ chối đổi quà";
    if (type == "purchase_message") return "NẠP TIỀN thành công";
    // Only this type brings its own title from the server; the others have fixed ones. An unknown
    // type gets an empty title.
    if (type == "raw") return ZQJson::getString(ZQJson::getObject(message, "data"), "title");
    if (type == "trade_money") return "CHUYỂN KHOẢN thành công";
    return std::string();
}

std::string ZQInboxMessageCell::descTextFromMessage(const json& message) {
    const std::string type = ZQJson::getString(message, "message_type");
    const json& data = ZQJson::getObject(message, "data");
    if (type == "payment_accepted") return paymentAcceptedText(data);
    if (type == "payment_declined") {
        return "Yêu cầu đổi quà #" + idOf(data) + " đã bị từ chối." + kContactSupport;
    }
    if (type == "purchase_message") return purchaseText(data);
    if (type == "raw") return text(data, "content");
    if (type == "trade_money") return tradeText(data);
    return std::string();
}

// Adds the top padding, one title line, the wrapped description and 27 design units below it. With
// a scale of 1, a title line of 30 and a description of 60, the row is 20 + 30 + 60 + 25 + 2 = 137
// high. The title line is measured with "0", so the title's own text has no effect on the height.
float ZQInboxMessageCell::heightOfCell(const json& message) {
    ZQTextHeightCache& heights = ZQTextHeightCache::shared();
    return v(20) + heights.heightOf("0", 0, ZQSocialLooks::kFont, fontSize()) +
           heights.heightOf(descTextFromMessage(message), descWidth(), ZQSocialLooks::kFont, fontSize()) + v(25) +
           v(2);
}

void ZQInboxMessageCell::updateView(const json& message) {
    // Comes first because the top paddings below are measured from the row's upper edge, which
    // moves with the height.
    ZQUtils::setHeight(this, heightOfCell(message));
    ZQUtils::setPaddingTop(this, avatar_, v(20));
    ZQSocialLooks::showText(timeLbl_, ZQSocialTexts::agoText(ZQJson::getString(message, "created_at")));
    ZQUtils::setPaddingTop(this, timeLbl_, v(20));
    ZQUtils::setPaddingRight(this, timeLbl_, h(7));
    // The title keeps clear of the age on its line; the description starts a full line below it.
    ZQUtils::setNodeToTheRightOfNode(avatar_, titleLbl_, h(10));
    // The age and the title's left edge must be in place by now, as the width is what lies between
    // them. With a scale of 1, an age at x 380 and a title at x 100 leave 380 - 100 - 10 = 270.
    ZQSocialLooks::showTextWithin(titleLbl_, titleTextFromMessage(message), ZQSocialLooks::kFontSize,
                                  ZQUtils::getX(timeLbl_) - ZQUtils::getX(titleLbl_) - h(10));
    ZQUtils::setPaddingTop(this, titleLbl_, v(20));
    ZQSocialLooks::showWrappedText(descLbl_, descTextFromMessage(message));
    ZQUtils::setNodeToTheRightOfNode(avatar_, descLbl_, h(10));
    // The same measure as in heightOfCell. Using the title label's real height instead could move
    // the description away from the space reserved for it.
    const float titleLine = ZQTextHeightCache::shared().heightOf("0", 0, ZQSocialLooks::kFont, fontSize());
    ZQUtils::setPaddingTop(this, descLbl_, v(20) + titleLine);
}
