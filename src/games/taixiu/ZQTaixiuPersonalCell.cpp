/*
 * Shows one played round as a table row of six labels, which init makes once and updateView
 * refills for each row given. The row's height depends on how far the bet sides wrap. heightOfCell
 * is static and works it out from the row alone, so a list can ask for it before it has a cell.
 * updateView applies that same height before it places the labels from the top edge.
 */
#include "games/taixiu/ZQTaixiuPersonalCell.h"

#include "games/common/ZQMinigameCellParts.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <vector>

using nlohmann::json;

namespace {

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }
float fontSize() { return ZQViewUtils::fontSizeForSize(ZQTaixiuPersonalCell::kFontSize); }

}  // namespace

ZQTaixiuPersonalCell* ZQTaixiuPersonalCell::create(const engine::Size& size, ZQGame* game) {
    return engine::createInitialised<ZQTaixiuPersonalCell>(size, game);
}

bool ZQTaixiuPersonalCell::init(const engine::Size& size, ZQGame* game) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    game_ = game;
    YWLabel** labels[] = {&sidesLbl_, &roundLbl_, &timeLbl_, &diceLbl_, &stakeLbl_, &changeLbl_};
    // updateView uses the labels without null checks, so init fails as soon as one cannot be made.
    for (YWLabel** label : labels) {
        *label = ZQMinigameCellParts::label();
        if (!*label) return false;
        addChild(*label);
    }
    // heightOfCell measures the text at this same width; with a different one the wrapped sides
    // would no longer match the row's height.
    sidesLbl_->setMaxLineWidth(x(kSidesWidth));
    return ZQMinigameCellParts::addSeparator(this);
}

std::string ZQTaixiuPersonalCell::betCodesString(const json& row) { return ZQJson::getString(row, "bet_code_string"); }

std::string ZQTaixiuPersonalCell::diceText(const std::string& binaryRoll) {
    // "3_4_6" becomes "[3,4,6] - 13"; "3_4" has two parts and gives an empty string.
    const std::vector<std::string> faces = ZQUtils::splitString(binaryRoll, '_');
    if (faces.size() != 3) return std::string();
    std::vector<std::string> values;
    int64_t sum = 0;
    for (const std::string& face : faces) {
        const int64_t value = std::strtoll(face.c_str(), nullptr, 10);
        sum = ZQJson::addSaturated(sum, value);
        values.push_back(std::to_string(value));
    }
    return "[" + ZQUtils::joinStringByString(values, ",") + "] - " + std::to_string(sum);
}

float ZQTaixiuPersonalCell::heightOfCell(const json& row) {
    const float sides = ZQUtils::heightOfText(betCodesString(row), x(kSidesWidth), kFont, fontSize());
    // Where a design unit is one point, sides 30 high give max(30, 38) + 20 = 58, and sides 70
    // high give 90.
    return std::max(sides, y(38)) + y(20);
}

void ZQTaixiuPersonalCell::updateView(const json& row) {
    setContentSize(engine::Size(getContentSize().width, heightOfCell(row)));
    sidesLbl_->setString(betCodesString(row));
    // The label takes its wrapped size before it is centred, because centring depends on its
    // width.
    sidesLbl_->sizeToFitForMultilineText();
    ZQUtils::setXCenter(sidesLbl_, x(387));
    ZQMinigameCellParts::showLeft(roundLbl_, "#" + std::to_string(ZQJson::getInt64(row, "id")), 42, 0, 80);
    ZQMinigameCellParts::showLeft(timeLbl_, ZQMinigameCellParts::timeText(row), 128, 0, 150);
    // A roll that does not hold three faces leaves the dice column empty.
    ZQMinigameCellParts::showCentred(diceLbl_, diceText(ZQJson::getString(row, "binary_roll")), 525, 0, 110);
    ZQMinigameCellParts::showRight(this, stakeLbl_, ZQUtils::formatWithComma(ZQJson::getInt64(row, "bet")), 285, 0, 100);
    ZQMinigameCellParts::showRight(this, changeLbl_, ZQUtils::formatWithComma(ZQJson::getInt64(row, "change")), 94, 0, 150);
    // The top padding is applied last, when the cell has its new height and the labels hold their
    // new text.
    for (YWLabel* label : {sidesLbl_, roundLbl_, timeLbl_, diceLbl_, stakeLbl_, changeLbl_}) {
        ZQUtils::setPaddingTop(this, label, y(8));
    }
}
