/*
 * Keeps one player's round: the cards, which of them are up, the bet, the bank offers and the
 * result. Server items come in through updateWithData during the round and updateWithResult at its
 * end, and both can write room log lines. The point label is worked out from the cards whenever it
 * is asked for, and the log and the double-pay test build on it. Cards must be read before the up
 * list, and the result before its log line.
 */
#include "games/bacay/ZQBaCayPlayer.h"

#include "cards/ZQCard.h"
#include "games/bacay/ZQBaCayGame.h"
#include "games/common/ZQCardGameSession.h"
#include "model/ZQGameManager.h"
#include "model/ZQLog.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <algorithm>
#include <vector>

namespace {

// A card's points: its place in the counting list, starting at 1 and never above 10; a value
// outside the list counts as the list's end.
int pointOfValue(const std::string& value, const std::vector<std::string>& countingList) {
    // In the nine-entry list "a" gives 1, "7" gives 7, and a "k", found nowhere, ends at 1 + 9 =
    // 10. In the thirteen-entry list "q" is twelfth, but min holds it at 10.
    int point = 1;
    for (const std::string& entry : countingList) {
        if (entry == value) return point;
        point = std::min(10, point + 1);
    }
    return point;
}

const std::vector<std::string>& baCayCountingList() {
    static const std::vector<std::string> list = {"a", "2", "3", "4", "5", "6", "7", "8", "9"};
    return list;
}

const std::vector<std::string>& baiCaoCountingList() {
    static const std::vector<std::string> list = {"a", "2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k"};
    return list;
}

std::string usernameOf(int32_t playerId) {
    const engine::Value& name = ZQPlayerManager::getInstance()->getPlayer(playerId)->getUsername();
    return name.getType() == engine::Value::Type::STRING ? name.asString() : "";
}

}  // namespace

ZQBaCayPlayer* ZQBaCayPlayer::create(ZQBaCayGame* game) {
    auto* record = new ZQBaCayPlayer();
    if (!record->init(game)) {
        delete record;
        return nullptr;
    }
    record->autorelease();
    return record;
}

bool ZQBaCayPlayer::init(ZQBaCayGame* game) {
    game_ = game;
    for (int i = 0; i < kNumberOfCards; ++i) upCardsIndex_[i] = false;
    return true;
}

std::string ZQBaCayPlayer::gameCode() const {
    if (!game_) return "";
    const engine::Value& code = game_->getGameCode();
    return code.getType() == engine::Value::Type::STRING ? code.asString() : "";
}

void ZQBaCayPlayer::updateWithData(const nlohmann::json& item) {
    playerId_ = ZQJson::getInt(item, "id", playerId_);
    // applyCards turns the cards face down, so applyUpCards has to come after it to put the listed
    // ones up again.
    applyCards(ZQJson::getArray(item, "cards"));
    // These three take no old value as default, unlike the id, finish_turn and turn_time, which
    // keep theirs when the item leaves them out.
    bet_ = ZQJson::getInt64(item, "bet");
    moneyOnTable_ = ZQJson::getInt64(item, "mot");
    giveChicken_ = ZQJson::getFlag(item, "gc");
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    // Worked out afresh on each update: true only when the signed-in player's id is in the "co"
    // list.
    isCoHit_ = false;
    for (const nlohmann::json& id : ZQJson::getArray(item, "co")) {
        if (me && ZQJson::asInt(id, -1) == me->getIdObject()) isCoHit_ = true;
    }
    applyBankOffers(item);
    applyUpCards(ZQJson::getArray(item, "up"));
    hasFinishTurn_ = ZQJson::getFlag(item, "finish_turn", hasFinishTurn_);
    turnTime_ = ZQJson::getNumber(item, "turn_time", turnTime_);
    hasGameData_ = true;
}

void ZQBaCayPlayer::applyCards(const nlohmann::json& cardStrings) {
    if (cardStrings.empty()) {
        cards_.clear();
        return;
    }
    if (cards_.empty()) {
        for (int i = 0; i < kNumberOfCards; ++i) cards_.pushBack(ZQCard::create());
    }
    // Surplus strings are ignored; with fewer strings than cards, the cards at the end keep what
    // they had.
    const size_t count = std::min(cardStrings.size(), cards_.size());
    for (size_t i = 0; i < count; ++i) {
        cards_.at(i)->setCardString(ZQJson::asString(cardStrings[i]));
        cards_.at(i)->setIsUp(false);
    }
}

void ZQBaCayPlayer::applyBankOffers(const nlohmann::json& item) {
    // An offer stands only as long as the items repeat it: a missing member withdraws it.
    canSellOwner_ = false;
    canBuyOwner_ = false;
    if (ZQJson::has(item, "can_sell_owner")) {
        canSellOwner_ = ZQJson::getFlag(item, "can_sell_owner");
        // The member's presence is enough, even with the value false, to drop the result, so the
        // point label depends on the turned cards again.
        hasResult_ = false;
    }
    if (ZQJson::has(item, "can_buy_owner")) {
        canBuyOwner_ = ZQJson::getFlag(item, "can_buy_owner");
        hasResult_ = false;
    }
    // Selling goes first, so at most one of the two offers stands.
    if (canSellOwner_) canBuyOwner_ = false;
}

void ZQBaCayPlayer::applyUpCards(const nlohmann::json& upList) {
    std::vector<ZQCard*> newlyTurned;
    int32_t upCount = 0;
    for (const nlohmann::json& entry : upList) {
        const int index = ZQJson::asInt(entry, -1);
        // The server turns only the three dealt cards; anything else is no card of this hand.
        if (index < 0 || index >= kNumberOfCards) continue;
        ++upCount;
        ZQCard* card = index < static_cast<int>(cards_.size()) ? cards_.at(index) : nullptr;
        // upCardsIndex_ remembers earlier calls: after [0], the list [0, 2] counts two cards up
        // but names just card 2 as newly turned.
        if (!upCardsIndex_[index] && card) newlyTurned.push_back(card);
        upCardsIndex_[index] = true;
        if (card) card->setIsUp(true);
    }
    // Comparing counts keeps a repeated item from writing the same log line twice.
    if (upCount != announcedUpCount_) {
        const std::string name = usernameOf(playerId_);
        // The label can be empty until the cards are marked up, so this has to follow the loop.
        if (upCount == kNumberOfCards) {
            std::vector<ZQCard*> held(cards_.begin(), cards_.end());
            ZQCardGameSession::writeRoomLog(name + " đã lật hết bài: " + ZQUtils::cardsStringTranslated(held) +
                         ". Tổng điểm: " + getAdditionalCardsContent().asString());
        } else if (!newlyTurned.empty()) {
            ZQCardGameSession::writeRoomLog(name + " vừa lật được: " + ZQUtils::cardsStringTranslated(newlyTurned));
        }
    }
    announcedUpCount_ = upCount;
}

void ZQBaCayPlayer::updateWithResult(const nlohmann::json& item) {
    // Has to run first: logResult uses change_ and the label that a result makes available.
    readRoundResult(item);
    moneyOnTable_ = ZQJson::getInt64(item, "money_on_table");
    isJackpot_ = ZQJson::getFlag(item, "jackpot");
    isChickenWin_ = ZQJson::getFlag(item, "chicken");
    logResult(item);
}

void ZQBaCayPlayer::logResult(const nlohmann::json& item) {
    ZQPlayer* seated = ZQGameManager::getInstance()->getPlayerInCurrentRoom(ZQJson::getInt(item, "id", playerId_));
    // A player not found in the current room gets neither a log line nor a balance update.
    if (!seated) return;
    const engine::Value& name = seated->getUsername();
    const std::string username = name.getType() == engine::Value::Type::STRING ? name.asString() : "";
    const std::string points = getAdditionalCardsContent().asString();
    if (change_ < 0) {
        ZQCardGameSession::writeRoomLog(username + " có tổng điểm: " + points + ". Thua mất " +
                     ZQUtils::formatMagnitudeWithComma(change_));
    } else {
        ZQCardGameSession::writeRoomLog(username + " có tổng điểm: " + points + ". Thắng được " + ZQUtils::formatMoney(change_));
    }
    ZQCardGameSession::applyBalance(game_, seated, item);
}

// The cards, the bet and isCoHit_ stay as they are; the next updateWithData sets them.
void ZQBaCayPlayer::resetGameData() {
    result_ = engine::Value("");
    change_ = 0;
    money_ = 0;
    moneyOnTable_ = 0;
    turnTime_ = 0;
    announcedUpCount_ = 0;
    for (int i = 0; i < kNumberOfCards; ++i) upCardsIndex_[i] = false;
    giveChicken_ = false;
    isJackpot_ = false;
    isChickenWin_ = false;
    canBuyOwner_ = false;
    canSellOwner_ = false;
    hasResult_ = false;
    hasGameData_ = false;
}

int ZQBaCayPlayer::pointForCards() const {
    const std::string code = gameCode();
    if (code != "bacay" && code != "baicao") return 0;
    const std::vector<std::string>& list = code == "bacay" ? baCayCountingList() : baiCaoCountingList();
    int total = 0;
    for (ZQCard* card : cards_) total += pointOfValue(card->getValue(), list);
    // Bài Cào keeps the last digit, so k, q and 9 make 29 and give 9. In Ba Cây a last digit of 0
    // counts as 10: 2, 3 and 5 make 10 and stay 10.
    if (code == "baicao") return total % 10;
    return total % 10 == 0 ? 10 : total % 10;
}

bool ZQBaCayPlayer::areAllCardsUp() const {
    for (int i = 0; i < kNumberOfCards; ++i) {
        // A const method can't use operator[] on the map, and a missing entry counts as not up.
        auto it = upCardsIndex_.find(i);
        if (it == upCardsIndex_.end() || !it->second) return false;
    }
    return true;
}

bool ZQBaCayPlayer::areAllCardsSpecial() const {
    for (ZQCard* card : cards_) {
        const std::string& value = card->getValue();
        if (value != "j" && value != "q" && value != "k") return false;
    }
    return true;
}

engine::Value ZQBaCayPlayer::getAdditionalCardsContent() {
    if (!areAllCardsUp() && !hasResult_) return engine::Value("");
    const std::string code = gameCode();
    const std::string points = std::to_string(pointForCards()) + " điểm";
    if (code == "bacay") return engine::Value(points);
    if (code != "baicao") return engine::Value("");
    // Has to come before the points: j, q and k add up to 30, which would give 0 and the label
    // "Bù".
    if (areAllCardsSpecial()) return engine::Value("Ba tây");
    return engine::Value(pointForCards() == 0 ? std::string("Bù") : points);
}

std::string ZQBaCayPlayer::getResultDisplayText() const {
    if (isJackpot_) return "JACKPOT!!!";
    return result_.getType() == engine::Value::Type::STRING ? result_.asString() : "";
}

bool ZQBaCayPlayer::isDoublePayingHand() {
    // The test reads the label's text, so a new wording there must be repeated here; it is false
    // while the label is empty.
    const std::string label = getAdditionalCardsContent().asString();
    if (gameCode() == "baicao") return label == "Ba tây" || label == "9 điểm";
    return gameCode() == "bacay" && label == "10 điểm";
}

void ZQBaCayPlayer::displayResult(ZQPlayerCardsView* seat) {
    if (!seat || !seat->hand || !seat->seatView) return;
    if (isDoublePayingHand()) seat->hand->runHighlight();
    seat->seatView->runChangeMoneyAnimation(change_, getResultDisplayText(), seat);
    if (isChickenWin_) seat->hand->displayAdditionalContent(engine::Value("THẮNG GÀ"), "icon/yellow_semi_bg.png");
}
