/*
 * Draws one of the player's rounds as a row as high as its wrapped bets text needs. heightOfCell
 * works the height out from the record for the list, and updateView sets it again from the label
 * it has laid out, so both must keep the same font and padding. Labels are placed from the row's
 * top, so updateView settles the height before it places them.
 */
#include "games/common/ZQMinigamePersonalCell.h"

#include "engine/scene/Creation.h"
#include "games/common/ZQMinigameCellParts.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQMinigame.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

using nlohmann::json;

namespace {

// Used both for the label's line width and for measuring in heightOfCell, so that the text wraps
// alike in both.
constexpr float kBetsWidth = 150;
constexpr const char kBetLinePrefix[] = "betline";

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }

// A short text still gets the minimum of 38. In design units, a text 30 high gives a body of 38
// and a row of 58, while a text 90 high gives 90 and a row of 110.
float bodyHeight(float textHeight) { return std::max(y(38), textHeight); }

// "betline20" reads 20; a code without the prefix, or nothing after it, reads as it stands.
std::string betLineText(const std::string& code) {
    // sizeof also counts the terminating zero, so one comes off: 8 - 1 = 7 characters.
    const size_t prefix = sizeof(kBetLinePrefix) - 1;
    if (code.size() > prefix && code.compare(0, prefix, kBetLinePrefix) == 0) return code.substr(prefix);
    return code;
}

std::string diceText(const json& round) {
    std::vector<std::string> faces;
    // Values that are not integers are left out; 3, 1 and 6 become "3-1-6".
    for (const json& value : ZQJson::getArray(round, "values")) {
        if (value.is_number_integer()) faces.push_back(std::to_string(ZQJson::asInt64(value)));
    }
    return ZQUtils::joinStringByString(faces, "-");
}

// With the same top padding everywhere, the one-line labels stay level with the first line of a
// bets text that wraps.
void placeUnderTop(engine::Node* row, YWLabel* label) { ZQUtils::setPaddingTop(row, label, y(8)); }

}  // namespace

ZQMinigamePersonalCell* ZQMinigamePersonalCell::create(const engine::Size& size, ZQMinigame* minigame) {
    return engine::createInitialised<ZQMinigamePersonalCell>(size, minigame);
}

bool ZQMinigamePersonalCell::init(const engine::Size& size, ZQMinigame* minigame) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    minigame_ = minigame;
    roundLbl_ = ZQMinigameCellParts::label();
    timeLbl_ = ZQMinigameCellParts::label();
    lineLbl_ = ZQMinigameCellParts::label();
    betsLbl_ = ZQMinigameCellParts::label();
    totalBetLbl_ = ZQMinigameCellParts::label();
    winLbl_ = ZQMinigameCellParts::label();
    totalBetIcon_ = ZQMinigameCellParts::moneyIcon(minigame);
    winIcon_ = ZQMinigameCellParts::moneyIcon(minigame);
    if (!roundLbl_ || !timeLbl_ || !lineLbl_ || !betsLbl_ || !totalBetLbl_ || !winLbl_ || !totalBetIcon_ || !winIcon_) {
        return false;
    }
    // The bets text wraps at this width, whereas the other columns shrink their font to fit.
    betsLbl_->setMaxLineWidth(x(kBetsWidth));
    for (YWLabel* label : {roundLbl_, timeLbl_, lineLbl_, betsLbl_, totalBetLbl_, winLbl_}) addChild(label);
    addChild(totalBetIcon_);
    addChild(winIcon_);
    return ZQMinigameCellParts::addSeparator(this);
}

std::string ZQMinigamePersonalCell::betCodesString(const json& record) {
    return ZQJson::getString(record, "bet_code_string");
}

float ZQMinigamePersonalCell::heightOfCell(const json& record) {
    // Measured from the text alone, so the height can be had without a row.
    const float text = ZQUtils::heightOfText(betCodesString(record), x(kBetsWidth), ZQMinigameCellParts::kFont,
                                             ZQViewUtils::fontSizeForSize(ZQMinigameCellParts::kFontSize));
    return y(20) + bodyHeight(text);
}

std::string ZQMinigamePersonalCell::lineOrResultText(const std::string& gameCode, const json& record) {
    const json& match = ZQJson::getObject(record, "match_data");
    if (gameCode == "poker_slot") {
        const std::string code = ZQJson::getString(match, "betline_code");
        // A poker slot record without a "betline_code" shows "5".
        return code.empty() ? std::string("5") : betLineText(code);
    }
    if (gameCode == "sicbo") {
        const json& results = ZQJson::getArray(match, "results");
        // Only the first result is shown. The check for an empty array has to come first, because
        // front() needs an element.
        return results.empty() ? std::string() : diceText(results.front());
    }
    return std::string();
}

void ZQMinigamePersonalCell::updateView(const json& record) {
    const std::string gameCode = minigame_ ? minigame_->getGameCode().asString() : std::string();
    betsLbl_->setString(betCodesString(record));
    betsLbl_->sizeToFitForMultilineText();
    // A reused row still has the height of its former record. It must be replaced before the top
    // paddings are applied, as these are measured from the row's upper edge.
    ZQUtils::setHeight(this, bodyHeight(ZQUtils::getHeight(betsLbl_)) + y(20));
    ZQUtils::setXCenter(betsLbl_, x(387));
    placeUnderTop(this, betsLbl_);

    // The bottom of 0 passed here and in the calls below is provisional; placeUnderTop sets the
    // final vertical position.
    ZQMinigameCellParts::showLeft(roundLbl_, "#" + std::to_string(ZQJson::getInt64(record, "id")), 42, 0, 80);
    ZQMinigameCellParts::showLeft(timeLbl_, ZQMinigameCellParts::timeText(record), 128, 0, 180);
    // In design units the time ends by 308, the bets span 312 to 462 and this column spans 465 to
    // 585, so the three cannot overlap.
    ZQMinigameCellParts::showCentred(lineLbl_, lineOrResultText(gameCode, record), 525, 0, 120);

    std::string totalBet = ZQUtils::formatWithComma(ZQJson::getInt64(record, "bet"));
    // Only a poker slot round with a bet of 0 reads "Freespin"; a zero bet in another game stays
    // "0".
    const bool freeSpin = totalBet == "0" && gameCode == "poker_slot";
    if (freeSpin) totalBet = "Freespin";
    // Set in both cases, because a reused row may have hidden the icon for its former record.
    totalBetIcon_->setVisible(!freeSpin);
    ZQMinigameCellParts::showRight(this, totalBetLbl_, totalBet, 245, 0, 130);
    ZQMinigameCellParts::showRight(this, winLbl_, ZQUtils::formatWithComma(ZQJson::getInt64(record, "win")), 34, 0, 150);
    for (YWLabel* label : {roundLbl_, timeLbl_, lineLbl_, totalBetLbl_, winLbl_}) placeUnderTop(this, label);
    // The icons come last, since they follow the final left edge and vertical centre of their
    // labels.
    ZQMinigameCellParts::placeIconBeside(totalBetIcon_, totalBetLbl_, 5);
    ZQMinigameCellParts::placeIconBeside(winIcon_, winLbl_, 5);
}
