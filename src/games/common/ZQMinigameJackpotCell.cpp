/*
 * Shows one jackpot win as a row of four labels and a money icon. init creates the children once
 * and fails when one is missing, so updateView can fill them again without checks whenever the
 * list reuses the row. The jackpot's name comes from a fixed table.
 */
#include "games/common/ZQMinigameJackpotCell.h"

#include "engine/scene/Creation.h"
#include "games/common/ZQMinigameCellParts.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQMinigame.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <nlohmann/json.hpp>

#include <map>
#include <utility>

namespace {

float y(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQMinigameJackpotCell* ZQMinigameJackpotCell::create(const engine::Size& size, ZQMinigame* minigame) {
    return engine::createInitialised<ZQMinigameJackpotCell>(size, minigame);
}

bool ZQMinigameJackpotCell::init(const engine::Size& size, ZQMinigame* minigame) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    minigame_ = minigame;
    moneyIcon_ = ZQMinigameCellParts::moneyIcon(minigame);
    timeLbl_ = ZQMinigameCellParts::label();
    nameLbl_ = ZQMinigameCellParts::label();
    jackpotLbl_ = ZQMinigameCellParts::label();
    amountLbl_ = ZQMinigameCellParts::label();
    // Checked before the children are added, so that no null reaches addChild or, later,
    // updateView.
    if (!moneyIcon_ || !timeLbl_ || !nameLbl_ || !jackpotLbl_ || !amountLbl_) return false;
    addChild(moneyIcon_);
    for (YWLabel* label : {timeLbl_, nameLbl_, jackpotLbl_, amountLbl_}) addChild(label);
    return ZQMinigameCellParts::addSeparator(this);
}

std::string ZQMinigameJackpotCell::jackpotName(const std::string& gameCode, const std::string& jackpotCode) {
    // Built on the first call and kept. The key needs both codes, since "major" is "Hũ lớn" for
    // sicbo but "Ruby" for poker_slot.
    static const std::map<std::pair<std::string, std::string>, std::string> names = {
        {{"sicbo", "grand"}, "THẦN TÀI"},    {{"sicbo", "major"}, "Hũ lớn"},
        {{"sicbo", "minor"}, "Hũ vừa"},      {{"sicbo", "mini"}, "Hũ nhỏ"},
        {{"poker_slot", "rapid"}, "Lục Bảo"}, {{"poker_slot", "major"}, "Ruby"},
        {{"poker_slot", "mega"}, "Kim Cương"},
    };
    const auto name = names.find({gameCode, jackpotCode});
    return name == names.end() ? std::string() : name->second;
}

void ZQMinigameJackpotCell::updateView(const nlohmann::json& record) {
    const std::string gameCode = minigame_ ? minigame_->getGameCode().asString() : std::string();
    // The width limits keep the columns apart: the time runs from 48 to 248 at most, the name from
    // 260 to 495, and the jackpot starts at 507.
    ZQMinigameCellParts::showLeft(timeLbl_, ZQMinigameCellParts::timeText(record), 48, y(8), 200);
    ZQMinigameCellParts::showLeft(nameLbl_, ZQJson::getString(record, "username"), 260, y(8), 235);
    ZQMinigameCellParts::showLeft(jackpotLbl_, jackpotName(gameCode, ZQJson::getString(record, "jackpot_code")), 507,
                                  y(8), 180);
    // The amount has no width limit: its right edge stays 71 from the row's edge and longer
    // amounts grow to the left.
    ZQMinigameCellParts::showRight(this, amountLbl_, ZQUtils::formatMoney(ZQJson::getInt64(record, "money")), 71, y(8));
    // Comes after the amount is placed, because the icon follows the label's left edge.
    ZQMinigameCellParts::placeIconBeside(moneyIcon_, amountLbl_, 5);
}

float ZQMinigameJackpotCell::heightOfCell(const nlohmann::json&) { return y(60); }
