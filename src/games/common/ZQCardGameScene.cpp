/*
 * Runs the shared part of a card table: it builds seats and labels, listens to the game and player
 * managers while on screen, and answers their notices with a redraw or a seat animation.
 * updatePlaces turns the room's seat indexes into places counted from the signed-in player and
 * hands each one to the derived table's hooks. The order of seats_ decides which view shows which
 * place, and nothing here fills that list, so the derived table must do so before its first
 * redraw.
 */
#include "games/common/ZQCardGameScene.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQBetEntry.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQCardGameScene::~ZQCardGameScene() {
    // Covers a table destroyed without a preceding onExit, which would otherwise leave the
    // managers pointing at a dead observer.
    ZQGameManager::forgetObserver(this);
    ZQPlayerManager::forgetObserver(this);
}

bool ZQCardGameScene::initCardTable(ZQGame* game, ZQRoom* room) { return ZQGameScene::init(game, room); }

// --- Building ---

void ZQCardGameScene::showLevelRange() {
    // Without a game, a room or a level for the room's requirement, the bet line keeps its present
    // text.
    ZQBetEntry* level = getGame() && getRoom() ? getGame()->getBetEntry(getRoom()->getRequirement()) : nullptr;
    if (!betLbl_ || !level) return;
    betLbl_->setString(ZQUtils::formatNumberCompact(level->getMinBet()) + "/" +
                       ZQUtils::formatNumberCompact(level->getMaxBet()));
    // The label takes its new size before the icon is placed, because the icon sits 5 units past
    // the label's right edge.
    betLbl_->sizeToFit();
    if (ruleLbl_) ZQUtils::setVCenterSameWithNode(ruleLbl_, betLbl_);
    if (moneyIcon_) ZQUtils::setNodeToTheRightOfNode(moneyIcon_, betLbl_, ZQViewUtils::sizeForXSize(5));
}

ZQPlayerCardsView* ZQCardGameScene::addSeat(ZQPlayerCardsView* seat, float offsetX, float offsetY,
                                            const std::string& name) {
    // Null is accepted so that a create call can be passed in directly, as addMySeat does; its
    // failure comes back as null. The seat is not put in seats_ here.
    if (!seat) return nullptr;
    seat->setName(name);
    seat->setDelegate(this);
    ZQUtils::setPositionFromCenter(this, seat, engine::Vec2(s(offsetX), s(offsetY)));
    addChild(seat);
    return seat;
}

ZQPlayerCardsView* ZQCardGameScene::addMySeat(int maxCards, float offsetX, float offsetY) {
    mySeat_ = addSeat(ZQPlayerCardsView::createForCurrentPlayer(engine::Size(s(126), s(167)), ZQPlayerViewSideBottom,
                                                                maxCards, getGame()),
                      offsetX, offsetY, "my seat");
    if (!mySeat_) return nullptr;
    ZQHandCardsView* hand = mySeat_->hand;
    hand->setEnableTapToSelect(false);
    hand->setEnableSwipeToShow(true);
    hand->setEnableTapToShow(true);
    // Beside the seat view rather than under it, where the bottom seat would push the cards off screen.
    hand->setAlignment(ZQHandCardsViewAlignmentLeft);
    ZQUtils::setNodeToTheRightOfNode(mySeat_->seatView, hand, s(6));
    ZQUtils::setY(hand, ZQUtils::getY(mySeat_->seatView));
    return mySeat_;
}

void ZQCardGameScene::addWaitingLabel() {
    waitingLbl_ = YWLabel::createWithTTF(kWaitText, "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(48));
    if (!waitingLbl_) return;
    waitingLbl_->setName("waiting");
    waitingLbl_->sizeToFit();
    waitingLbl_->setVisible(false);
    ZQUtils::setHCenter(this, waitingLbl_);
    ZQUtils::setY(waitingLbl_, s(5));
    addChild(waitingLbl_);
}

void ZQCardGameScene::addCountdownLabel() {
    countdownLbl_ = ZQTimeUntilsStartGameLbl::create(kCountdownFormat);
    if (!countdownLbl_) return;
    countdownLbl_->setName("countdown");
    ZQUtils::setHCenter(this, countdownLbl_);
    ZQUtils::setVCenter(this, countdownLbl_);
    addChild(countdownLbl_);
}

// --- Stage ---

void ZQCardGameScene::onEnter() {
    ZQGameScene::onEnter();
    ZQGameManager::getInstance()->addObserver(this);
    ZQPlayerManager::getInstance()->addObserver(this);
    // Catches up on whatever changed while the table was off screen and not registered.
    updateView();
}

void ZQCardGameScene::onExit() {
    ZQGameScene::onExit();
    ZQGameManager::forgetObserver(this);
    ZQPlayerManager::forgetObserver(this);
}

void ZQCardGameScene::leaveRoom() { popOwnScene(); }

// --- Places ---

ZQPlayerCardsView* ZQCardGameScene::seatOfPlace(int place) const {
    if (place == 0) return mySeat_;
    // With four seats in seats_, place 1 is index 3 and place 4 is index 0; place 5 gives -1 and
    // so null.
    const int seat = static_cast<int>(seats_.size()) - place;
    return place > 0 && seat >= 0 ? seats_.at(static_cast<size_t>(seat)) : nullptr;
}

// Counts places until the room's seats or the table's views run out: a room for six at a table
// with my seat and three others gives 4. Without my seat the count is 0.
int ZQCardGameScene::numberOfPlaces() const {
    const int seats = getRoom() ? getRoom()->getMaxNumberOfPlayers() : 0;
    int places = 0;
    while (places < seats && seatOfPlace(places)) ++places;
    return places;
}

ZQPlayer* ZQCardGameScene::playerOfPlace(int myIndex, int place) const {
    ZQRoom* room = getRoom();
    const int seats = room ? room->getMaxNumberOfPlayers() : 0;
    if (!room || seats <= 0 || myIndex < 0) return nullptr;
    // Wraps round the room's seats: with five seats and my index 3, place 1 is index 4 and place 4
    // is index 2. The test above also keeps the divisor from being 0.
    return room->getPlayerAtIndex((myIndex + place) % seats);
}

// myStandBy is only passed on to the hook, so the caller must give it a starting value.
bool ZQCardGameScene::updatePlaces(bool& myStandBy) {
    ZQRoom* room = getRoom();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    const int myIndex = room ? room->getIndexOfPlayer(players->getPlayer()) : -1;
    // Without a room or a seat index of one's own no hook runs, and the views keep their last
    // state.
    if (myIndex < 0) return false;
    bool seated = false;
    const int places = numberOfPlaces();
    for (int index = 0; index < places; ++index) {
        Place place{index, seatOfPlace(index), playerOfPlace(myIndex, index), false};
        if (!place.player) {
            updateEmptyPlace(place);
            continue;
        }
        place.mine = players->isCurrentPlayer(place.player);
        // True only once the walk has met the signed-in player, so a table with no places to show
        // returns false as well.
        seated = seated || place.mine;
        updateOccupiedPlace(place, myStandBy);
    }
    return seated;
}

// --- Events ---

void ZQCardGameScene::gameManagerRoomStateChange(ZQGame*, ZQRoom* room) {
    // Leaves before setRoom, or the overlay's room would replace this table's.
    if (isOverlayRoom(room)) return;
    // The room is stored even when no redraw follows, so the next redraw works from the newest
    // one.
    setRoom(room);
    if (redrawsOnRoomStateChange()) updateView();
}

void ZQCardGameScene::gameManagerDidMarkReady(ZQGame*, ZQRoom* room, bool) {
    setRoom(room);
    updateView();
}

void ZQCardGameScene::gameManagerRoomMoneyDidChange(ZQGame*, ZQRoom*, int32_t playerId, int64_t change,
                                                    std::string reason, nlohmann::json) {
    for (ZQPlayerCardsView* seat : seats_) {
        if (seat->getPlayerId() == playerId) seat->seatView->runChangeMoneyAnimation(change, reason, this);
    }
    // My seat is tested apart from the loop because seatOfPlace treats it as separate from seats_.
    if (mySeat_ && mySeat_->getPlayerId() == playerId) mySeat_->seatView->runChangeMoneyAnimation(change, reason, this);
}

void ZQCardGameScene::playerManagerPlayerDidChange(ZQPlayer* player) {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    // Players are compared by id, not by pointer, so another object for the same player still
    // matches.
    if (!player || !me || player->getIdObject() != me->getIdObject()) return;
    if (mySeat_ && mySeat_->getPlayerId() == me->getIdObject()) mySeat_->updateView();
}

void ZQCardGameScene::didPressInfo(ZQPlayerCardsView* seat) {
    // The player is looked up again at the press. One who has left the room meanwhile gives null,
    // and since that seat's id is not 0, the friend list stays closed too.
    ZQPlayer* player = ZQGameManager::getInstance()->getPlayerInCurrentRoom(seat->getPlayerId());
    if (player) {
        openProfile(player);
    } else if (invitesToEmptySeats() && seat->getPlayerId() == 0) {
        openFriendList();
    }
}

void ZQCardGameScene::didPressKick(ZQPlayerCardsView* seat) {
    ZQPlayer* player = ZQGameManager::getInstance()->getPlayerInCurrentRoom(seat->getPlayerId());
    if (player) ZQGameManager::getInstance()->kickPlayerOutOfRoom(getGame(), getRoom(), player);
}
