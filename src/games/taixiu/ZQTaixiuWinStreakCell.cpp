/*
 * Shows one leaderboard row, with either a medal picture or a number for the rank. init makes both
 * rank nodes along with the other labels and the money icon, and updateView then chooses which one
 * is visible. The stake is placed from the right edge, and the icon is then placed relative to it.
 */
#include "games/taixiu/ZQTaixiuWinStreakCell.h"

#include "games/common/ZQMinigameCellParts.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

namespace {

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr float kRankCentre = 120;

}  // namespace

ZQTaixiuWinStreakCell* ZQTaixiuWinStreakCell::create(const engine::Size& size) {
    return engine::createInitialised<ZQTaixiuWinStreakCell>(size);
}

bool ZQTaixiuWinStreakCell::init(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    YWLabel** labels[] = {&rankLbl_, &nameLbl_, &streakLbl_, &stakeLbl_};
    for (YWLabel** label : labels) {
        *label = ZQMinigameCellParts::label();
        if (!*label) return false;
        addChild(*label);
    }
    rankSprite_ = ZQWidgetPictures::namedSpriteOf("icon/rank1.png", engine::Size(x(40), y(60)));
    // Both sides use the width ratio, so the icon stays square when the screen's two ratios
    // differ.
    moneyIcon_ = ZQWidgetPictures::namedSpriteOf("icon/money_icon.png", engine::Size(x(40), x(40)));
    if (!rankSprite_ || !moneyIcon_) return false;
    addChild(rankSprite_);
    addChild(moneyIcon_);
    return ZQMinigameCellParts::addSeparator(this);
}

void ZQTaixiuWinStreakCell::updateView(int index, const nlohmann::json& row) {
    // Index 0 shows "icon/rank1.png" and index 2 "icon/rank3.png"; index 3 shows the text "4".
    const bool picture = index >= 0 && index < kRankPictures;
    // Both visibilities are set on every update, since a reused cell may have shown the other kind
    // of rank before.
    rankSprite_->setVisible(picture);
    rankLbl_->setVisible(!picture);
    if (picture) {
        ZQWidgetPictures::setNamedPicture(rankSprite_, "icon/rank" + std::to_string(index + 1) + ".png");
        ZQUtils::setXCenter(rankSprite_, x(kRankCentre));
        ZQUtils::setY(rankSprite_, 0);
    } else {
        ZQMinigameCellParts::showCentred(rankLbl_, std::to_string(index + 1), kRankCentre, y(8));
    }
    ZQMinigameCellParts::showLeft(nameLbl_, ZQJson::getString(row, "username"), 300, y(8), 250);
    ZQMinigameCellParts::showLeft(streakLbl_, ZQUtils::formatWithComma(ZQJson::getInt64(row, "change")), 560, y(8));
    ZQMinigameCellParts::showRight(this, stakeLbl_, ZQUtils::formatWithComma(ZQJson::getInt64(row, "bet")), 120, y(8));
    // The icon follows the stake label, so it is placed only after the label has its text and
    // position.
    ZQUtils::setNodeToTheRightOfNode(stakeLbl_, moneyIcon_, x(13));
    ZQUtils::setVCenterSameWithNode(stakeLbl_, moneyIcon_);
}

// The row is ignored, as no text here adds to the height.
float ZQTaixiuWinStreakCell::heightOfCell(const nlohmann::json&) { return y(60); }
