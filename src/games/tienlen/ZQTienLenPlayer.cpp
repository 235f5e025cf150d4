/*
 * Keeps one player's round state, filled from the server's JSON, and draws it on that player's
 * seat. updateWithData brings the id and the money on the table; updateWithResult later brings
 * cards, rank and winnings, which winLoseMatchReason puts into words and displayResult lays out.
 * Two views belong to the record and not to the seat: the skip label, made once in init and moved
 * on and off the seat, and the result hand, made anew for each display. hasResult_ ties these
 * together, since it stops the skip label from showing and the finishing place from being logged
 * twice.
 */
#include "games/tienlen/ZQTienLenPlayer.h"

#include "engine/base/Log.h"
#include "games/common/ZQCardGameSession.h"
#include "games/tienlen/ZQTienLenGame.h"
#include "games/tienlen/ZQTienLenLogic.h"
#include "kit/YWLabel.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQRetainInSlot.h"
#include "util/ZQUtils.h"
#include "cards/ZQCard.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "util/ZQJson.h"
#include "util/ZQViewUtils.h"

namespace {

// A Tiến Lên hand is 13 cards; init marks positions 0 to 12 as turned up.
constexpr int kUpCardPositions = 13;

// Returns a reference, so both the map and the empty fallback are static and outlive the call. An
// unknown code gives the empty string.
const std::string& cardTypeName(const std::string& entry) {
    static const std::map<std::string, std::string> names = {
        {"s_2", "Heo Bích"},
        {"c_2", "Heo Chuồn"},
        {"h_2", "Heo Cơ"},
        {"d_2", "Heo Rô"},
        {"qua_cards", "Tứ Quý"},
        {"double_cards_3_order", "Ba Đôi Thông"},
        {"double_cards_4_order", "Bốn Đôi Thông"},
    };
    static const std::string none;
    auto it = names.find(entry);
    return it == names.end() ? none : it->second;
}

// The heading followed by the names of the entries: "heading first, second, …".
std::string joinCardTypes(const std::string& heading, const nlohmann::json& entries) {
    std::string text = heading;
    bool first = true;
    for (const nlohmann::json& entry : entries) {
        // The first name follows the heading after a space, later ones after a comma: "PHẠT thua
        // và bị thúi" with ["s_2", "qua_cards"] gives "PHẠT thua và bị thúi Heo Bích, Tứ Quý".
        text += (first ? " " : ", ") + cardTypeName(ZQJson::asString(entry));
        first = false;
    }
    return text;
}

bool hasEntries(const nlohmann::json& data, const char* key) {
    return !ZQJson::getArray(data, key).empty();
}

}  // namespace

ZQTienLenPlayer* ZQTienLenPlayer::create(ZQTienLenGame* game) {
    // When init fails the destructor runs on a half-made record, which is why it tests skipLabel_
    // for null. On success the record is autoreleased, so a caller that keeps it must retain it.
    auto* player = new ZQTienLenPlayer();
    if (!player->init(game)) {
        delete player;
        return nullptr;
    }
    player->autorelease();
    return player;
}

bool ZQTienLenPlayer::init(ZQTienLenGame* game) {
    // A plain pointer, not retained. The code that reads it later, for the currency and the number
    // of players, accepts null.
    game_ = game;
    for (int position = 0; position < kUpCardPositions; ++position) upCardsIndex_[position] = true;
    skipLabel_ = YWLabel::createWithTTF("Bỏ Lượt", "fonts/MyriadPro-Cond.otf", ZQViewUtils::sizeForMaxScale(20));
    if (!skipLabel_) return false;
    // The label is taken off its parent again and again; without this reference the first
    // removeFromParent could destroy it. The destructor releases it.
    skipLabel_->retain();
    skipLabel_->setTextColor(engine::Color4B(0, 0, 0, 255));
    skipLabel_->setBackgroundImage("icon/pink_text_bg.png");
    skipLabel_->setContentSize(engine::Size(ZQViewUtils::sizeForMaxScale(58), ZQViewUtils::sizeForMaxScale(22)));
    skipLabel_->setCenterAlignment();
    return true;
}

ZQTienLenPlayer::~ZQTienLenPlayer() {
    // Both views may still hang on a seat that outlives this record, so they are detached before
    // they are let go.
    removeResultCardsView();
    if (skipLabel_) {
        skipLabel_->removeFromParent();
        skipLabel_->release();
    }
}

void ZQTienLenPlayer::updateWithData(const nlohmann::json& item) {
    playerId_ = ZQJson::getInt(item, "id", playerId_);
    hasGameData_ = true;
    // An update without the figure keeps the last known stake, unlike a result, which sets it to
    // 0.
    if (ZQJson::has(item, "money_on_table")) moneyOnTable_ = ZQJson::getInt64(item, "money_on_table", moneyOnTable_);
}

void ZQTienLenPlayer::updateWithResult(const nlohmann::json& item) {
    // The whole item is kept because winLoseMatchReason reads its card type lists later, when the
    // table asks for the line.
    resultData_ = item;
    applyResultCards(item);
    if (ZQJson::has(item, "rank")) rank_ = ZQJson::getInt(item, "rank", rank_);
    if (ZQJson::has(item, "lose_type")) loseType_ = engine::Value(ZQJson::getString(item, "lose_type"));
    if (ZQJson::has(item, "win_type")) winType_ = engine::Value(ZQJson::getString(item, "win_type"));
    if (ZQJson::has(item, "instant_win_type")) {
        instantWinType_ = engine::Value(ZQJson::getString(item, "instant_win_type"));
    }
    if (ZQJson::has(item, "result")) result_ = engine::Value(ZQJson::getString(item, "result"));
    if (ZQJson::has(item, "change")) change_ = ZQJson::getInt64(item, "change", change_);
    applyResultMoney(item);
    // A result that names no stake means 0 here, whatever updateWithData stored before.
    moneyOnTable_ = ZQJson::getInt64(item, "money_on_table", 0);
    turnTime_ = 0;
    // Must come after rank_ is read and before hasResult_ is set: the log line needs the new rank,
    // and the flag is how logRankOnce recognises a repeated result.
    logRankOnce();
    hasResult_ = true;
}

void ZQTienLenPlayer::applyResultCards(const nlohmann::json& item) {
    ZQCardGameSession::fillCards(cards_, ZQJson::getArray(item, "cards"));
    for (ZQCard* card : cards_) card->setIsUp(true);
}

void ZQTienLenPlayer::applyResultMoney(const nlohmann::json& item) {
    // Without a readable amount the room's player keeps the balance it has. Otherwise the new
    // balance is passed on in the game's currency, provided the player is in the current room.
    if (!ZQJson::readInt64(item, "money", money_)) return;
    ZQPlayer* seated = ZQGameManager::getInstance()->getPlayerInCurrentRoom(playerId_);
    if (seated && game_) seated->setMoney(money_, game_->getCurrencyType());
}

void ZQTienLenPlayer::logRankOnce() {
    // A result sent again for the same round writes nothing; resetGameData clears the flag for the
    // next one.
    if (hasResult_) return;
    ZQPlayer* seated = ZQGameManager::getInstance()->getPlayerInCurrentRoom(playerId_);
    if (!seated) return;
    ZQCardGameSession::writeRoomLog(seated->getUsername().asString() + " về " + rankWord());
}

std::string ZQTienLenPlayer::rankWord() const {
    // The last place has its own word, which wins over "Nhì" and "Ba". With 3 players last is 2,
    // so rank 1 is "Nhì" and rank 2 is "Chót"; with 2 players rank 1 is already "Chót". Without a
    // game last is -1 and ranks 1 and 2 keep their words.
    const int last = (game_ ? static_cast<int>(game_->players.size()) : 0) - 1;
    if (rank_ == 0) return "Nhất";
    if (rank_ == 1 && rank_ != last) return "Nhì";
    if (rank_ == 2 && rank_ != last) return "Ba";
    return "Chót";
}

std::string ZQTienLenPlayer::winLoseMatchReason() const {
    // The first match decides. For rank 0 an instant win comes before the bonus for cards others
    // were left with, and that before the plain win. For other ranks the penalty for cards left
    // comes before the sign of change_, so a second place with a change of 500 and no penalty
    // reads "Thắng".
    if (rank_ == 0) {
        const std::string instantWin = instantWinType_.asString();
        if (!instantWin.empty()) return ZQTienLenLogic::translateInstantWinType(instantWin);
        if (hasEntries(resultData_, "card_types_left_by_win")) {
            std::string reason =
                joinCardTypes("THƯỞNG thắng và làm thúi", ZQJson::getArray(resultData_, "card_types_left_by_win"));
            engine::log("reason %s", reason.c_str());
            return reason;
        }
        return "Thắng";
    }
    if (hasEntries(resultData_, "card_types_left")) {
        return joinCardTypes("PHẠT thua và bị thúi", ZQJson::getArray(resultData_, "card_types_left"));
    }
    if (change_ > 0) return "Thắng";
    if (change_ < 0) return "Thua";
    return "Hoà";
}

void ZQTienLenPlayer::setSelectedCards(const engine::Vector<ZQCard*>& cards) {
    // The argument may be selectedCards_ itself, which getSelectedCards hands out; clearing it
    // without a copy would lose the cards. The copy also keeps them retained in between.
    engine::Vector<ZQCard*> copy = cards;
    selectedCards_.clear();
    for (ZQCard* card : copy) selectedCards_.pushBack(card);
}

// Returns the record to the state before a round but leaves the skip flag, the selection and the
// money on the table as they are.
void ZQTienLenPlayer::resetGameData() {
    hasAlreadyPlayedSoundForResult_ = false;
    hasResult_ = false;
    change_ = 0;
    money_ = 0;
    rank_ = 0;
    turnTime_ = 0;
    instantWinType_ = engine::Value("");
    result_ = engine::Value("");
    loseType_ = engine::Value("");
    winType_ = engine::Value("");
    cards_.clear();
    removeSkipLabel();
    hasGameData_ = false;
}

void ZQTienLenPlayer::removeSkipLabel() {
    if (skipLabel_) skipLabel_->removeFromParent();
}

void ZQTienLenPlayer::updateView(ZQPlayerCardsView* seat) {
    // The label is detached first in every case, so it is gone when the skip has ended and has no
    // parent when it is added again below.
    removeSkipLabel();
    ZQPlayerView* view = seat ? seat->seatView : nullptr;
    if (!view) return;
    // Once a result is in, the seat returns to its normal look even if the skip flag is still set.
    if (hasSkipThisTurn_ && !hasResult_) {
        view->addAvatarTag(skipLabel_);
        view->makeTransparentView();
    } else {
        view->resetViewToStartingState();
    }
}

ZQHandCardsView* ZQTienLenPlayer::getResultCardsView(ZQPlayerCardsView* seat) {
    // The earlier result hand goes even when the seat turns out to have no hand and null is
    // returned.
    removeResultCardsView();
    ZQHandCardsView* hand = seat ? seat->hand : nullptr;
    if (!hand) return nullptr;
    ZQHandCardsView* view =
        ZQHandCardsView::create(hand->getSide(), hand->getOneCardSize(), hand->getMaxCardsNum(), hand->getIsCompact());
    if (!view) return nullptr;
    view->setPosition(hand->getPosition());
    seat->addChild(view);
    // The bottom seat keeps the position copied from its own hand; the others are pushed to an
    // edge.
    switch (seat->getSide()) {
        case ZQPlayerViewSideLeft:
            view->setAlignment(ZQHandCardsViewAlignmentLeft);
            ZQUtils::setX(view, 0);
            break;
        case ZQPlayerViewSideTop:
        case ZQPlayerViewSideRight:
            view->setAlignment(ZQHandCardsViewAlignmentRight);
            ZQUtils::setPaddingRight(seat, view, 0);
            break;
        case ZQPlayerViewSideBottom:
            break;
    }
    ZQRetainInSlot(resultCardsView_, view);
    return view;
}

void ZQTienLenPlayer::removeResultCardsView() {
    if (!resultCardsView_) return;
    // Detached while the pointer is still set; the slot is then emptied, so a second call does
    // nothing.
    resultCardsView_->removeFromParent();
    ZQRetainInSlot(resultCardsView_, static_cast<ZQHandCardsView*>(nullptr));
}

void ZQTienLenPlayer::displayResult(ZQPlayerCardsView* seat) {
    ZQHandCardsView* view = getResultCardsView(seat);
    if (view) {
        view->setCards(cards_);
        // A player without cards gets an invisible result hand, while the seat's own hand is
        // hidden either way.
        view->setVisible(!cards_.empty());
        view->faceUpAllCards();
    }
    if (seat && seat->hand) seat->hand->setVisible(false);
    removeSkipLabel();
}

void ZQTienLenPlayer::cleanupViewAfterGame(ZQPlayerCardsView*) {
    removeResultCardsView();
    removeSkipLabel();
}
