/*
 * Lays one winner record out as a row of five texts in fixed columns. The labels are made once,
 * empty, and updateView fills them from a JSON record, so a recycled row can take another record.
 * The columns start from the left, except the amount, which hangs from the right edge; the cards
 * text gets the room left before it.
 */
#include "games/bacay/ZQBaCayJackpotCell.h"

#include "cards/ZQCard.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQBaCayJackpotCell* ZQBaCayJackpotCell::create(const engine::Size& size) {
    return engine::createInitialised<ZQBaCayJackpotCell>(size);
}

bool ZQBaCayJackpotCell::init(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    // A missing label fails the whole row, which lets updateView use the five pointers unchecked.
    for (YWLabel** label : {&timeLbl_, &playerLbl_, &roomLbl_, &cardsLbl_, &amountLbl_}) {
        *label = YWLabel::createWithTTF("", "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(30));
        if (!*label) return false;
        addChild(*label);
    }
    // The separator is decoration: the row is still made without it.
    if (YWSprite* separator = ZQWidgetPictures::spriteOf("icon/glow_separator.png", engine::Size(h(905), v(46)))) {
        ZQUtils::setHCenter(this, separator);
        ZQUtils::setY(separator, 0);
        addChild(separator);
    }
    return true;
}

// Each text keeps to its column: a long one shrinks from its left edge.
void ZQBaCayJackpotCell::show(YWLabel* label, const std::string& text, float x, float width) {
    label->setString(text);
    label->sizeToFit();
    ZQUtils::setPosition(label, x, v(8));
    ZQUtils::shrinkToWidth(label, width, engine::Vec2::ZERO);
}

void ZQBaCayJackpotCell::updateView(const nlohmann::json& record) {
    const std::string createdAt = ZQJson::getString(record, "created_at");
    // An empty date stays an empty text and never reaches the parser.
    const std::string time =
        createdAt.empty() ? "" : ZQUtils::formatTimeShowDateTime(ZQUtils::timeFromUTCDateStringFromServer(createdAt));
    show(timeLbl_, time, h(48), h(207));
    show(playerLbl_, ZQJson::getString(record, "username"), h(260), h(155));
    show(roomLbl_, ZQUtils::formatMoney(ZQJson::getInt64(record, "requirement")), h(420), h(112));
    amountLbl_->setString(ZQUtils::formatMoney(ZQJson::getInt64(record, "money")));
    amountLbl_->sizeToFit();
    ZQUtils::setY(amountLbl_, v(8));
    ZQUtils::setPaddingRight(this, amountLbl_, h(40));
    // The amount shrinks about its right edge, so the padding set before still holds.
    const float amountWidth = ZQUtils::shrinkToWidth(amountLbl_, h(180), engine::Vec2(1, 0));
    // The amount must be laid out first, as its width decides this one. In a row of 979 units an
    // amount 180 wide leaves 979 - 40 - 180 - 12 - 537 = 210 for the cards, one 100 wide leaves
    // 290.
    const float cardsWidth = getContentSize().width - h(40) - amountWidth - h(12) - h(537);
    show(cardsLbl_, cardsFromCardsCode(ZQJson::getString(record, "cards")), h(537), cardsWidth);
}

std::string ZQBaCayJackpotCell::cardsFromCardsCode(const std::string& cardsCode) {
    std::vector<std::string> names;
    for (const std::string& piece : ZQUtils::splitString(cardsCode, ',')) {
        // An empty piece is passed through without asking for a card.
        ZQCard* card = piece.empty() ? nullptr : ZQCard::create(piece);
        names.push_back(card ? card->getTranslatedValue() + " " + card->getTranslatedSuit() : piece);
    }
    return ZQUtils::joinString(names, ',');
}

float ZQBaCayJackpotCell::heightOfCell(const nlohmann::json&) { return v(60); }
