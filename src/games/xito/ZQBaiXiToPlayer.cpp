/*
 * Holds one player's share of a Xì Tố round and draws it on that player's seat. updateWithData
 * takes the cards and the bet, updateWithResult the outcome, and updateView then shows either the
 * badge of the latest action or the type of the finished hand. The four badges are built once with
 * the record and moved on and off the seat, so they are taken down before a redraw, on a reset and
 * when the record is destroyed.
 */
#include "games/xito/ZQBaiXiToPlayer.h"

#include "games/common/ZQCardGameSession.h"
#include "games/xito/ZQBaiXiToGame.h"
#include "kit/YWCircleSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/base/Log.h"

#include <map>

namespace {

YWLabel* makeBadge(const std::string& text, const std::string& background) {
    YWLabel* badge =
        YWLabel::createWithTTF(text, "fonts/MyriadPro-Cond.otf", ZQViewUtils::sizeForMaxScale(20));
    if (!badge) return nullptr;
    badge->setTextColor(engine::Color4B(0, 0, 0, 255));
    // A word wider than the tag ("NHƯỜNG") gets a smaller font rather than running over its edges.
    const engine::Size tag(ZQViewUtils::sizeForMaxScale(58), ZQViewUtils::sizeForMaxScale(22));
    badge->sizeToFit();
    const float width = badge->getContentSize().width;
    // The font shrinks in proportion to the overrun, leaving 2 units of room. At a scale of 1, a
    // word 70 wide in a tag 58 wide gets 20 * 56 / 70 = 16.
    if (width > tag.width - 2) badge->setFontSize(ZQViewUtils::sizeForMaxScale(20) * (tag.width - 2) / width);
    // sizeToFit served only to measure the word; this gives the label the fixed size of the tag.
    badge->setContentSize(tag);
    badge->setBackgroundImage(background);
    badge->setCenterAlignment();
    return badge;
}

void takeOff(YWLabel* badge) {
    if (badge && badge->getParent()) badge->removeFromParent();
}

}  // namespace

// The record is returned autoreleased, so a caller that wants to keep it must retain it. Null
// means that one of the badges could not be made.
ZQBaiXiToPlayer* ZQBaiXiToPlayer::create(ZQBaiXiToGame* game) {
    auto* record = new ZQBaiXiToPlayer();
    if (!record->init(game)) {
        delete record;
        return nullptr;
    }
    record->autorelease();
    return record;
}

bool ZQBaiXiToPlayer::init(ZQBaiXiToGame* game) {
    game_ = game;
    skipBadge_ = makeBadge("NHƯỜNG", "icon/pink_text_bg.png");
    giveUpBadge_ = makeBadge("BỎ BÀI", "icon/pink_text_bg.png");
    followBadge_ = makeBadge("THEO", "icon/green_text_bg.png");
    betBadge_ = makeBadge("TỐ", "icon/green_text_bg.png");
    return skipBadge_ && giveUpBadge_ && followBadge_ && betBadge_;
}

ZQBaiXiToPlayer::~ZQBaiXiToPlayer() {
    cards_.clear();
    // A seat's view may still hold a badge as its child, and it would stay on screen after the
    // record is gone.
    removeBadges();
}

// The order matters: applyFaces needs the id to tell whether the record is the signed-in player's
// own, and the open mark is tested against the cards just read. An item without "id" keeps the
// present one.
void ZQBaiXiToPlayer::updateWithData(const nlohmann::json& item) {
    playerId_ = ZQJson::getInt(item, "id", playerId_);
    applyCards(ZQJson::getArray(item, "cards"));
    // The mark counts only if "up" is present, is not -1 and there are cards. Its value is not
    // used to pick a card.
    const bool openMarkCounts =
        ZQJson::has(item, "up") && !cards_.empty() && ZQJson::getInt(item, "up", -1) != -1;
    applyFaces(openMarkCounts);
    bet_ = ZQJson::getInt64(item, "bet");
    hasGameData_ = true;
}

void ZQBaiXiToPlayer::applyCards(const nlohmann::json& cardStrings) {
    cards_.clear();
    for (const nlohmann::json& cardString : cardStrings) {
        // The limit counts the cards made, so skipped entries do not use up a place.
        if (static_cast<int>(cards_.size()) == kMaxCards) break;
        // Only card strings name cards; one that the card cache does not know leaves no card.
        ZQCard* card = cardString.is_string() ? ZQCard::create(ZQJson::asString(cardString)) : nullptr;
        if (!card) continue;
        card->setIsChosen(false);
        card->setIsUp(false);
        cards_.pushBack(card);
    }
}

// The first two cards are the hidden ones. With four cards and a mark that counts, another
// player's cards 0 and 1 stay face down and 2 and 3 are turned up; without it all four stay down.
// The own cards are always face up, and the mark makes 0 and 1 chosen.
void ZQBaiXiToPlayer::applyFaces(bool openMarkCounts) {
    const bool isOwnRecord = ZQPlayerManager::getInstance()->isCurrentPlayer(playerId_);
    for (size_t i = 0; i < cards_.size(); ++i) {
        ZQCard* card = cards_.at(i);
        const bool hidden = i < 2;
        if (isOwnRecord) {
            card->setIsUp(true);
            if (openMarkCounts) card->setIsChosen(hidden);
        } else {
            card->setIsUp(openMarkCounts && !hidden);
        }
    }
}

// The item is logged as it came, before any of it is read; printJson masks secret members.
void ZQBaiXiToPlayer::updateWithResult(const nlohmann::json& item) {
    engine::log("====PLAYER RESULT====");
    ZQUtils::printJson(item);
    readRoundResult(item);
    cardType_ = ZQJson::getString(item, "card_type", cardType_);
    ZQPlayer* seated = ZQGameManager::getInstance()->getPlayerInCurrentRoom(ZQJson::getInt(item, "id", playerId_));
    ZQCardGameSession::applyBalance(game_, seated, item);
}

// playerId_ is kept, so a later item without "id" still belongs to the same player.
void ZQBaiXiToPlayer::resetGameData() {
    result_ = engine::Value("");
    cardType_.clear();
    change_ = 0;
    money_ = 0;
    moneyOnTable_ = 0;
    turnTime_ = 0;
    cards_.clear();
    hasResult_ = false;
    hasGameData_ = false;
    removeBadges();
}

std::string ZQBaiXiToPlayer::cardTypeLabel(const std::string& cardType) {
    static const std::map<std::string, std::string> labels = {
        {"high_card", "MẬU THẦU"},
        {"pair", "ĐÔI"},
        {"two_pair", "THÚ"},
        {"three_of_a_kind", "SÁM CÔ"},
        {"straight", "SẢNH"},
        {"flush", "THÙNG"},
        {"fullhouse", "CÙ LŨ"},
        {"four_of_a_kind", "TỨ QUÝ"},
        {"straight_flush", "SẢNH THÙNG"},
        {"straight_flush_bottom", "THÙNG PHÁ SẢNH"},
    };
    auto it = labels.find(cardType);
    // A type missing from the table is shown as the server sent it rather than left blank.
    return it == labels.end() ? cardType : it->second;
}

engine::Value ZQBaiXiToPlayer::getAdditionalCardsContent() {
    if (cards_.empty() || !hasResult_) return engine::Value("");
    return engine::Value(cardTypeLabel(cardType_));
}

// The order of the tests decides when several flags are set: a result suppresses every badge, and
// a fold outranks a call, a raise and a check. The badge still belongs to the record.
YWLabel* ZQBaiXiToPlayer::getPickedBadge() const {
    if (hasResult_) return nullptr;
    if (hasGiveUpThisTurn_) return giveUpBadge_.get();
    if (hasFollowThisTurn_) return followBadge_.get();
    if (hasBetThisTurn_) return betBadge_.get();
    if (hasSkipThisTurn_) return skipBadge_.get();
    return nullptr;
}

void ZQBaiXiToPlayer::removeBadges() {
    takeOff(skipBadge_.get());
    takeOff(giveUpBadge_.get());
    takeOff(followBadge_.get());
    takeOff(betBadge_.get());
}

// What the player did in this betting turn stands over the avatar and the seat fades; once the
// result has arrived, the hand's type shows under the cards instead.
void ZQBaiXiToPlayer::updateView(ZQPlayerCardsView* seat) {
    // A label can have only one parent, so the badge must be off its old view before addChild
    // below.
    removeBadges();
    if (!seat || !seat->seatView) return;
    ZQPlayerView* view = seat->seatView;
    if (YWLabel* badge = getPickedBadge()) {
        ZQUtils::setPosition(badge, ZQUtils::getX(view->avatarView),
                             ZQUtils::getY(view->avatarView) + ZQViewUtils::sizeForMinScale(14));
        view->addChild(badge);
        view->makeTransparentView();
        // Returning here keeps the fade, which the reset at the end would undo.
        return;
    }
    if (hasResult_) {
        seat->hand->runHighlight();
        seat->hand->displayAdditionalContent(getAdditionalCardsContent(), "icon/yellow_semi_bg.png");
    }
    // Without a badge the seat returns to its normal look, which clears the fade of an earlier
    // action.
    view->resetViewToStartingState();
}

// The seat is not needed, since each badge is removed through its own parent.
void ZQBaiXiToPlayer::displayResult(ZQPlayerCardsView*) { removeBadges(); }

void ZQBaiXiToPlayer::cleanupViewAfterGame(ZQPlayerCardsView*) { removeBadges(); }
