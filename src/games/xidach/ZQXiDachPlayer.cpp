/*
 * Holds one player's hand for a round and derives from it what the seat shows. Session data
 * arrives through updateWithData and the outcome through updateWithResult; both replace the cards
 * by way of setCards. The label is worked out from the cards by ZQXiDachLogic, and the log line,
 * the badge and the highlight all build on that label. The number of cards held is kept apart from
 * the cards known, because a hand may be partly unseen. resetGameData clears the round and lets
 * displayResult run again.
 */
#include "games/xidach/ZQXiDachPlayer.h"

#include "games/common/ZQCardGameSession.h"
#include "games/xidach/ZQXiDachGame.h"
#include "games/xidach/ZQXiDachLogic.h"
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

namespace {

constexpr int kFiveCardHand = 5;
constexpr int kLowestValidScore = 16;
constexpr int kHighestValidScore = 21;

ZQCardList asCardList(const engine::Vector<ZQCard*>& cards) { return ZQCardList(cards.begin(), cards.end()); }

}  // namespace

ZQXiDachPlayer* ZQXiDachPlayer::create(ZQXiDachGame* game) {
    auto* record = new ZQXiDachPlayer();
    if (!record->init(game)) {
        delete record;
        return nullptr;
    }
    record->autorelease();
    return record;
}

bool ZQXiDachPlayer::init(ZQXiDachGame* game) {
    game_ = game;
    return true;
}

engine::Vector<ZQCard*> ZQXiDachPlayer::cardsFromStrings(const nlohmann::json& cardStrings) {
    engine::Vector<ZQCard*> cards;
    ZQCardGameSession::fillCards(cards, cardStrings);
    return cards;
}

bool ZQXiDachPlayer::isSignedInPlayer() const { return ZQPlayerManager::getInstance()->isCurrentPlayer(playerId_); }

void ZQXiDachPlayer::updateWithData(const nlohmann::json& item) {
    playerId_ = ZQJson::getInt(item, "id", playerId_);
    setCards(cardsFromStrings(ZQJson::getArray(item, "cards")));
    // A push without the count keeps the last one, and a negative count becomes 0.
    numberOfCards_ = std::clamp(ZQJson::getInt(item, "number_of_cards", numberOfCards_), 0, kMaxNumberOfCards);
    // More entries than cards means the marks belong to another hand. After resetGameData five
    // entries remain, so a new hand of two cards clears them here, while growing from two cards to
    // three keeps them.
    if (static_cast<int>(upCardsIndex_.size()) > numberOfCards_) upCardsIndex_.clear();
    // For other players a position is up exactly when its card is known: a count of 3 with two
    // known cards gives up, up, down. The signed-in player's marks are left alone, since
    // setUpCards records what that player has turned.
    if (!isSignedInPlayer()) {
        for (int position = 0; position < numberOfCards_; ++position) {
            upCardsIndex_[position] = position < static_cast<int>(cards_.size());
        }
    }
    turnTime_ = ZQJson::getNumber(item, "turn_time", turnTime_);
    hasGameData_ = true;
}

void ZQXiDachPlayer::updateWithResult(const nlohmann::json& item) {
    readRoundResult(item);
    moneyOnTable_ = ZQJson::getInt64(item, "money_on_table");
    // The result's hand replaces the one held, also when it names no card.
    setCards(cardsFromStrings(ZQJson::getArray(item, "cards")));
    // This must follow setCards, which turns every card face down.
    for (ZQCard* card : cards_) card->setIsUp(true);
    // Logging comes last because the label in the line is computed from the hand just set.
    logResult(item);
}

void ZQXiDachPlayer::logResult(const nlohmann::json& item) {
    ZQPlayer* seated = ZQGameManager::getInstance()->getPlayerInCurrentRoom(ZQJson::getInt(item, "id", playerId_));
    // For a player who is not in the current room neither the log line is written nor the balance
    // applied.
    if (!seated) return;
    const engine::Value& name = seated->getUsername();
    const std::string line = (name.getType() == engine::Value::Type::STRING ? name.asString() : "") +
                             " có tổng điểm: " + getAdditionalCardsContent().asString() +
                             (change_ < 0 ? ". Thua mất " : ". Thắng được ") +
                             ZQUtils::formatMagnitudeWithComma(change_);
    ZQCardGameSession::writeRoomLog(line);
    ZQCardGameSession::applyBalance(game_, seated, item);
}

// The cards are the card cache's shared objects: a face left up by another hand or an earlier round
// must not show, so a new hand starts face down and its turned-up positions decide what shows.
void ZQXiDachPlayer::setCards(const engine::Vector<ZQCard*>& cards) {
    cards_ = cards;
    for (ZQCard* card : cards_) card->setIsUp(false);
}

void ZQXiDachPlayer::setUpCards(const std::vector<int>& positions) {
    for (int position : positions) {
        // Positions outside 0 to 51 are dropped, so the map cannot gain entries that no hand could
        // use.
        if (position >= 0 && position < kMaxNumberOfCards) upCardsIndex_[position] = true;
    }
}

// The player id and the room stay, so the record can serve the same player in the next round.
void ZQXiDachPlayer::resetGameData() {
    resultShown_ = false;
    hasAlreadyPlayedSoundForResult_ = false;
    hasResult_ = false;
    change_ = 0;
    money_ = 0;
    turnTime_ = 0;
    result_ = engine::Value("");
    numberOfCards_ = 0;
    cards_.clear();
    for (int position = 0; position < kFiveCardHand; ++position) upCardsIndex_[position] = false;
    hasGameData_ = false;
}

int ZQXiDachPlayer::scoreInFirstStageForCards() const { return ZQXiDachLogic::getFirstStageScore(asCardList(cards_)); }

int ZQXiDachPlayer::scoreInSecondStageForCards() const {
    return ZQXiDachLogic::getSecondStageScore(asCardList(cards_));
}

int ZQXiDachPlayer::numberOfUpCards() const {
    // The map also holds false entries, so its size would not do as the count.
    return static_cast<int>(std::count_if(upCardsIndex_.begin(), upCardsIndex_.end(),
                                          [](const std::pair<const int, bool>& entry) { return entry.second; }));
}

// The order of the checks decides the label. The two-card hands come first and need no turned-up
// cards. Going over 21 is tested before the five-card hand, so five cards worth 25 read "Quắc",
// while 2, 2, 2, 3, 3 with 12 points reads "Ngũ linh" and not "Non".
engine::Value ZQXiDachPlayer::getAdditionalCardsContent() {
    if (cards_.empty()) return engine::Value("");
    const int firstStage = scoreInFirstStageForCards();
    if (firstStage == 2) return engine::Value("Xì bàng");
    if (firstStage == 1) return engine::Value("Xì lát");
    // The player's own points stay unlabelled until as many positions are turned up as cards are
    // held.
    if (isSignedInPlayer() && numberOfUpCards() != numberOfCards_) return engine::Value("");
    const int score = scoreInSecondStageForCards();
    const bool fiveCards = cards_.size() == static_cast<size_t>(kFiveCardHand);
    if (score > kHighestValidScore) return engine::Value("Quắc");
    if (fiveCards) return engine::Value("Ngũ linh");
    if (score < kLowestValidScore) return engine::Value("Non");
    return engine::Value(std::to_string(score) + " điểm");
}

std::string ZQXiDachPlayer::getSpecialHandBadgeText() {
    // The badge is chosen by comparing label texts, so a changed wording in
    // getAdditionalCardsContent has to be repeated here or the badge disappears.
    const std::string label = getAdditionalCardsContent().asString();
    if (label == "Xì bàng") return "XÌ BÀNG";
    if (label == "Xì lát") return "XÌ LÁT";
    if (label == "Ngũ linh") return "NGŨ LINH";
    return "";
}

// Any other hand shows no badge, also one that had a special hand before.
void ZQXiDachPlayer::showSpecialHandBadge(ZQPlayerCardsView* seat) {
    if (!seat || !seat->hand) return;
    const std::string badge = getSpecialHandBadgeText();
    if (badge.empty()) {
        seat->hand->stopAndHideHighlight();
    } else {
        seat->hand->runHighlight();
    }
    seat->hand->displayAdditionalContent(engine::Value(badge), "icon/yellow_semi_bg.png");
}

void ZQXiDachPlayer::updateView(ZQPlayerCardsView* seat) { showSpecialHandBadge(seat); }

void ZQXiDachPlayer::displayResult(ZQPlayerCardsView* seat) {
    if (resultShown_) return;
    // Set before the seat is looked at, so a call without a seat also uses up the round's one
    // showing.
    resultShown_ = true;
    showSpecialHandBadge(seat);
    const std::string word = result_.getType() == engine::Value::Type::STRING ? result_.asString() : "";
    // The money animation runs for these three words only; with another result the badge alone is
    // updated.
    if (seat && seat->seatView && (word == "win" || word == "lose" || word == "draw")) {
        seat->seatView->runChangeMoneyAnimation(change_, word, seat);
    }
}
