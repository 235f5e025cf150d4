/*
 * Draws one bet as a name, an amount and a glowing line, and works out how tall such a row must
 * be. init makes the three parts once and fails if one is missing, so updateView can use both
 * labels unchecked. updateView refills the same labels for another entry, and the entry's code
 * decides which label takes the left column. heightOfCell needs no cell, as it measures the name
 * text by itself.
 */
#include "games/taixiu/ZQTaixiuHistoryCell.h"

#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }
float fontSize() { return ZQViewUtils::sizeForMinScale(ZQTaixiuHistoryCell::kFontSize); }

constexpr float kLeft = 55;
constexpr float kRightGap = 170;

}  // namespace

ZQTaixiuHistoryCell* ZQTaixiuHistoryCell::create(const engine::Size& size) {
    return engine::createInitialised<ZQTaixiuHistoryCell>(size);
}

bool ZQTaixiuHistoryCell::init(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    nameLbl_ = YWLabel::createWithTTF("", kFont, fontSize());
    betLbl_ = YWLabel::createWithTTF("", kFont, fontSize());
    separator_ = ZQWidgetPictures::namedSpriteOf("icon/glow_separator.png", engine::Size(x(400), y(46)));
    if (!nameLbl_ || !betLbl_ || !separator_) return false;
    separator_->setPosition(0, y(40));
    addChild(nameLbl_);
    addChild(betLbl_);
    addChild(separator_);
    return true;
}

void ZQTaixiuHistoryCell::updateView(const nlohmann::json& entry) {
    nameLbl_->setString(ZQJson::getString(entry, "username"));
    betLbl_->setString(ZQUtils::formatWithComma(ZQJson::getInt64(entry, "bet")));
    // Sizing starts again from the full font size for each entry, before sizeToFit measures the
    // text and shrinkToFit limits its width.
    nameLbl_->setFontSize(fontSize());
    betLbl_->setFontSize(fontSize());
    for (YWLabel* label : {nameLbl_, betLbl_}) {
        label->sizeToFit();
        label->setCenterAlignment();
        ZQUtils::setY(label, 0);
    }
    // The two columns stay apart whatever the face of the font.
    ZQSicboLabels::shrinkToFit(nameLbl_, x(kNameWidth), nameLbl_->getContentSize().height);
    ZQSicboLabels::shrinkToFit(betLbl_, x(120), betLbl_->getContentSize().height);
    const std::string code = ZQJson::getString(entry, "code");
    // With any other code the texts have already changed, but both labels keep the x they had
    // before.
    if (code != "tai" && code != "xiu") return;
    YWLabel* left = code == "tai" ? nameLbl_ : betLbl_;
    YWLabel* right = code == "tai" ? betLbl_ : nameLbl_;
    ZQUtils::setX(left, x(kLeft));
    ZQUtils::setPaddingRight(this, right, x(kRightGap));
}

float ZQTaixiuHistoryCell::heightOfCell(const nlohmann::json& entry) {
    // Width, font and size match those updateView uses for the name; a name no taller than y(38)
    // yields y(20) + y(38).
    const float name = ZQUtils::heightOfText(ZQJson::getString(entry, "username"), x(kNameWidth), kFont, fontSize());
    return y(20) + std::max(y(38), name);
}
