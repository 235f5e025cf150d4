/*
 * Lays out one leaderboard row in two stages. init builds the labels, the medal and the money icon
 * once and fails the cell if one of them is missing. updateView then fills and places them for a
 * record, and may run again on the same cell for another row. For that reason it sets the
 * visibility of both medal and rank label on each call, so nothing lingers from the previous row.
 */
#include "games/common/ZQMinigameTopCell.h"

#include "engine/scene/Creation.h"
#include "games/common/ZQMinigameCellParts.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int kMedals = 3;
constexpr float kRankCentre = 224;

float y(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQMinigameTopCell* ZQMinigameTopCell::create(const engine::Size& size, ZQMinigame* minigame) {
    return engine::createInitialised<ZQMinigameTopCell>(size, minigame);
}

bool ZQMinigameTopCell::init(const engine::Size& size, ZQMinigame* minigame) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    minigame_ = minigame;
    rankLbl_ = ZQMinigameCellParts::label();
    medalSprite_ = ZQWidgetPictures::spriteOf("icon/rank1.png", engine::Size(y(40), y(60)));
    nameLbl_ = ZQMinigameCellParts::label();
    amountLbl_ = ZQMinigameCellParts::label();
    moneyIcon_ = ZQMinigameCellParts::moneyIcon(minigame);
    if (!rankLbl_ || !medalSprite_ || !nameLbl_ || !amountLbl_ || !moneyIcon_) return false;
    for (engine::Node* part : {static_cast<engine::Node*>(rankLbl_), static_cast<engine::Node*>(medalSprite_),
                               static_cast<engine::Node*>(nameLbl_), static_cast<engine::Node*>(amountLbl_),
                               static_cast<engine::Node*>(moneyIcon_)}) {
        addChild(part);
    }
    return ZQMinigameCellParts::addSeparator(this);
}

void ZQMinigameTopCell::updateView(int index, const nlohmann::json& record) {
    // Index 0 shows icon/rank1.png and index 2 icon/rank3.png; index 3 falls to the label, which
    // reads 4. Raising kMedals needs a picture for each added rank.
    const bool medal = index >= 0 && index < kMedals;
    medalSprite_->setVisible(medal);
    rankLbl_->setVisible(!medal);
    if (medal) {
        medalSprite_->setImage("icon/rank" + std::to_string(index + 1) + ".png");
        ZQUtils::setXCenter(medalSprite_, ZQViewUtils::sizeForXSize(kRankCentre));
        ZQUtils::setY(medalSprite_, 0);
    } else {
        ZQMinigameCellParts::showCentred(rankLbl_, std::to_string(index + 1), kRankCentre, y(8));
    }
    ZQMinigameCellParts::showLeft(nameLbl_, ZQJson::getString(record, "username"), 420, y(8), 280);
    ZQMinigameCellParts::showRight(this, amountLbl_, ZQUtils::formatWithComma(ZQJson::getInt64(record, "change")), 190,
                                   y(8));
    // Comes after the amount is set and placed, because the icon stands beside that label and its
    // text changes with the record.
    ZQMinigameCellParts::placeIconBeside(moneyIcon_, amountLbl_, 13);
}

float ZQMinigameTopCell::heightOfCell(const nlohmann::json&) { return y(60); }
