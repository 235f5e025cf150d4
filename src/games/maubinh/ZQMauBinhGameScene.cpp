/*
 * Draws the table from the round model and the room, and runs the results display. The model's
 * notices set its result flag and then call updateView, where room and ready notices also lead;
 * the flag chooses the play branch or the results branch. Both walk the seats from the signed-in
 * player on, and the play branch also opens or closes his panel and rows. The results branch
 * starts one timed display, whose end resets the round and redraws. isShowingResults_ keeps a
 * redraw from starting a second display and tells the play branch to end a running one first.
 */
#include "games/maubinh/ZQMauBinhGameScene.h"

#include "bridge/NativeHelper.h"
#include "games/maubinh/ZQMauBinhCardsDataView.h"
#include "games/maubinh/ZQMauBinhGame.h"
#include "games/maubinh/ZQMauBinhPlayer.h"
#include "games/maubinh/ZQMauBinhResultsView.h"
#include "games/maubinh/ZQOrganizeCardsView.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQCardTableSeats.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQResultView.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQModalView.h"

#include "engine/base/Log.h"
#include "engine/scene/ActionInstant.h"
#include "engine/scene/ActionInterval.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace {

constexpr int kSeats = 4;

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }
float big(float value) { return ZQViewUtils::sizeForMaxScale(value); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// The type is an engine::Value, so it is tested before asString is called; a value that is not a
// string, or an empty string, counts as no white win.
bool isWhiteWin(const ZQMauBinhPlayer* record) {
    const engine::Value& type = record->getWhiteWinType();
    return type.getType() == engine::Value::Type::STRING && !type.asString().empty();
}

}  // namespace

ZQMauBinhGameScene* ZQMauBinhGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQMauBinhGameScene>(game, room);
}

ZQScene* ZQMauBinhGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQMauBinhGameScene>(game, room);
}

// The game must not keep a pointer to a table that is gone. The delegate is cleared only while it
// is still this table, so another delegate set meanwhile stays; mauBinhGame_ is null here when
// init got a game of another type.
ZQMauBinhGameScene::~ZQMauBinhGameScene() {
    NativeHelper::getInstance()->requestShowAds();
    if (resultsAction_) resultsAction_->release();
    if (mauBinhGame_ && mauBinhGame_->getDelegate() == this) mauBinhGame_->setDelegate(nullptr);
    mauBinhGame_ = nullptr;
}

// Fails for a game that is not a ZQMauBinhGame. The delegate is set only once the frame's init has
// succeeded, so a failed frame init registers nothing.
bool ZQMauBinhGameScene::init(ZQGame* game, ZQRoom* room) {
    mauBinhGame_ = dynamic_cast<ZQMauBinhGame*>(game);
    if (!mauBinhGame_ || !ZQGameScene::init(game, room)) return false;
    mauBinhGame_->setDelegate(this);
    isShowingResults_ = false;
    engine::log("create maubinh game scene");
    setupView();
    // These five are used later without a null test, so the table is refused when one is missing.
    // The top, left and right seats may be null, which is why the loops over the seats test them.
    return organizeAgainBtn_ && bottomSeat_ && overlayNode_ && waitLbl_ && timeUntilsStartGameLbl_;
}

// The two observers are registered here and dropped in onExit, while the game's delegate stays set
// from init to destruction. The redraw catches up on room and player changes that came while the
// table was not observing.
void ZQMauBinhGameScene::onEnter() {
    ZQGameScene::onEnter();
    ZQGameManager::getInstance()->addObserver(this);
    ZQPlayerManager::getInstance()->addObserver(this);
    updateView();
}

void ZQMauBinhGameScene::onExit() {
    ZQGameScene::onExit();
    ZQGameManager::forgetObserver(this);
    ZQPlayerManager::forgetObserver(this);
}

// --- Layout ---

void ZQMauBinhGameScene::setupView() {
    organizeAgainBtn_ = ZQBtn::createWithSprite(engine::Size(x(152), x(56)), "Xếp Lại", "icon/green_btn.png");
    if (organizeAgainBtn_) {
        organizeAgainBtn_->setName("arrange again");
        organizeAgainBtn_->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
        if (organizeAgainBtn_->getLabel()) ZQUtils::enableLblShadow(organizeAgainBtn_->getLabel());
        ZQUtils::setPaddingRight(this, organizeAgainBtn_, x(20));
        ZQUtils::setY(organizeAgainBtn_, x(10));
        organizeAgainBtn_->setVisible(false);
        addChild(organizeAgainBtn_);
        ZQUtils::addTapForNode(organizeAgainBtn_, dispatcher(),
                               [this](engine::Touch*, engine::Event*) { return organizeAgainPressed(); });
    }
    topSeat_ = addSeat(ZQPlayerViewSideTop, {220, 112}, {33.5f, 56}, "top seat");
    leftSeat_ = addSeat(ZQPlayerViewSideLeft, {-472, -30}, {26.5f, 75}, "left seat");
    bottomSeat_ = addSeat(ZQPlayerViewSideBottom, {-372, -250}, {0, 0}, "own seat");
    rightSeat_ = addSeat(ZQPlayerViewSideRight, {340, -98}, {55.5f, 75}, "right seat");

    // Added after the seats so that the panel and the results, its children, draw above them; the
    // frame buttons are then added again to end up above the overlay.
    overlayNode_ = YWNode::create();
    overlayNode_->setName("overlay");
    overlayNode_->setContentSize(getContentSize());
    addChild(overlayNode_);
    bringFrameButtonsToFront();

    waitLbl_ = YWLabel::createWithTTF("XIN CHỜ VÁN MỚI", "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(48));
    if (waitLbl_) {
        waitLbl_->setName("waiting");
        waitLbl_->sizeToFit();
        ZQUtils::setHCenter(this, waitLbl_);
        ZQUtils::setY(waitLbl_, y(5));
        waitLbl_->setVisible(false);
        addChild(waitLbl_);
    }
    timeUntilsStartGameLbl_ = ZQTimeUntilsStartGameLbl::create("VÁN MỚI BẮT ĐẦU SAU %d GIÂY");
    if (timeUntilsStartGameLbl_) {
        timeUntilsStartGameLbl_->setName("countdown");
        ZQUtils::setHCenter(this, timeUntilsStartGameLbl_);
        ZQUtils::setVCenter(this, timeUntilsStartGameLbl_);
        timeUntilsStartGameLbl_->setVisible(false);
        addChild(timeUntilsStartGameLbl_);
    }
}

ZQPlayerCardsView* ZQMauBinhGameScene::addSeat(ZQPlayerViewSide side, const engine::Vec2& fromCentre,
                                               const engine::Vec2& emptySeatButton, const char* name) {
    ZQPlayerCardsView* seat =
        ZQCardTableSeats::addSeat(this, game_, {side, fromCentre, emptySeatButton, name}, 0, this);
    if (seat && seat->seatView->resultView) seat->seatView->resultView->winAnimationDisabled = true;
    return seat;
}

// The settings and chat buttons stay reachable above the seats, the panel and the results.
void ZQMauBinhGameScene::bringFrameButtonsToFront() {
    for (engine::Node* button : {static_cast<engine::Node*>(getSettingsBtn()), static_cast<engine::Node*>(getChatBtn())}) {
        if (!button) continue;
        engine::RefPtr<engine::Node> keep(button);
        button->removeFromParentAndCleanup(false);
        addChild(button);
    }
}

std::array<ZQPlayerCardsView*, 4> ZQMauBinhGameScene::seatsBySeatOrder() const {
    return {bottomSeat_, rightSeat_, topSeat_, leftSeat_};
}

// --- Redraw ---

void ZQMauBinhGameScene::updateView() {
    // The play branch can pop this scene through leaveRoom; the reference keeps the object valid
    // until the redraw returns.
    engine::RefPtr<ZQMauBinhGameScene> self(this);
    if (!getRoom()) return;
    if (getRoom()->getIsPlaying()) {
        timeUntilsStartGameLbl_->setVisible(false);
    } else {
        timeUntilsStartGameLbl_->setVisible(true);
        updateTimeUntilsStartGameLbl();
    }
    if (mauBinhGame_->getHasResult()) {
        updateResultsBranch();
    } else {
        updatePlayBranch();
    }
}

void ZQMauBinhGameScene::updateTimeUntilsStartGameLbl() {
    if (getRoom()) timeUntilsStartGameLbl_->updateTime(getRoom()->getTimeUntilStartGame());
}

void ZQMauBinhGameScene::updatePlayBranch() {
    // The result flag was lowered before the display's own clean-up ran, so the old display is
    // removed before the seats are drawn again.
    if (isShowingResults_) endResultsEarly();
    const SeatWalk walk = walkSeats(true);
    // seated stays false when the walk does not meet the signed-in player, so a redraw after he
    // has left the room closes the table.
    if (!walk.seated) {
        leaveRoom();
        return;
    }
    waitLbl_->setVisible(walk.myStandBy);
    if (walk.myStandBy) timeUntilsStartGameLbl_->setVisible(false);
}

void ZQMauBinhGameScene::updateResultsBranch() {
    ZQModalView::dismissAllModalViews();
    organizeAgainBtn_->setVisible(false);
    // Passing false skips arrangeForMe and clearLeftoverResult, so the records keep their results
    // for the display. A player no longer seated does not close the table here, only in the play
    // branch.
    const SeatWalk walk = walkSeats(false);
    waitLbl_->setVisible(walk.myStandBy);
    hideOrganizeCardsView();
    // A redraw while the display runs (a ready mark, entering the screen again) leaves it alone:
    // one results view and one clean-up per round.
    if (!isShowingResults_) startResults();
}

void ZQMauBinhGameScene::startResults() {
    isShowingResults_ = true;
    int whiteWins = 0;
    for (ZQMauBinhPlayer* record : mauBinhGame_->players) whiteWins += isWhiteWin(record) ? 1 : 0;
    std::vector<ZQPlayerView*> seatViews;
    for (ZQPlayerCardsView* seat : {leftSeat_, topSeat_, rightSeat_, bottomSeat_}) {
        seatViews.push_back(seat ? seat->seatView : nullptr);
    }
    resultsView_ = ZQMauBinhResultsView::create(getContentSize(), mauBinhGame_, getRoom(), seatViews);
    // Stays 0 when no results view could be made; the clean-up below then follows without a delay,
    // so the round is still cleared.
    float length = 0;
    if (resultsView_) {
        resultsView_->setName("results");
        overlayNode_->addChild(resultsView_);
        // With at most one player left without a white win no rows are compared.
        const bool whiteWinRound = whiteWins >= static_cast<int>(mauBinhGame_->players.size()) - 1;
        // With four players the limit is 3: three or four white wins run the aces animation, two
        // still run the normal one. With two players one white win is enough.
        length = whiteWinRound ? resultsView_->runAcesAnimationForWhiteWin() : resultsView_->runAnimation();
    }
    removeRowView();
    ZQMauBinhResultsView* shown = resultsView_;
    // The animation's length is the delay before the clean-up. The view goes first, then the
    // round, because cleanupViewAfterGame ends in a redraw that must not find the old display.
    resultsAction_ = engine::Sequence::createWithActions({
        engine::DelayTime::create(length),
        engine::CallFunc::create([this, shown] {
            cleanupResultView(shown);
            cleanupViewAfterGame();
        }),
    });
    // Retained because endResultsEarly needs a valid pointer for stopAction; forgetResultsAction
    // gives the reference back, or the destructor if the table goes first.
    resultsAction_->retain();
    runAction(resultsAction_);
}

// Gives the seats their players and round records, and reports whether the signed-in player was
// met and whether he is waiting. The modulo turns the room's order so that he sits at the bottom:
// with index 2 of 4 seats the walk reads 2, 3, 0, 1 for bottom, right, top, left.
ZQMauBinhGameScene::SeatWalk ZQMauBinhGameScene::walkSeats(bool playBranch) {
    SeatWalk walk;
    ZQRoom* room = getRoom();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    const int32_t seatCount = room->getMaxNumberOfPlayers();
    const int32_t myIndex = room->getIndexOfPlayer(players->getPlayer());
    // The modulo below needs a positive seat count; without one the index alone tells whether the
    // player is seated, and no seat is drawn.
    if (seatCount <= 0) {
        walk.seated = myIndex >= 0;
        return walk;
    }
    const bool playing = room->getIsPlaying();
    const std::array<ZQPlayerCardsView*, 4> seats = seatsBySeatOrder();
    // A room may report more seats than the table has places: the places are filled, no more.
    const int places = std::min<int>(seatCount, kSeats);
    for (int k = 0; k < places; ++k) {
        ZQPlayerCardsView* seat = seats[static_cast<size_t>(k)];
        if (!seat) continue;
        ZQPlayer* player = room->getPlayerAtIndex((myIndex + k) % seatCount);
        if (!player) {
            seat->setData(nullptr, game_, room, false, 0);
            seat->setGameData(nullptr, false, 0);
            continue;
        }
        ZQMauBinhPlayer* record = mauBinhGame_->getPlayer(player->getIdObject());
        const bool standBy = !record && playing;
        const double seconds = record ? record->getTurnTime() : 0;
        if (seconds != 0 && k == 0 && getChatPanel()) closeChatPanelBecauseYourTurn();
        const bool me = players->isCurrentPlayer(player);
        if (me) walk.myStandBy = standBy;
        if (playBranch) {
            if (me) arrangeForMe(record, standBy, seconds);
            // Comes after the own myStandBy is set, because clearing a leftover in another seat
            // must still turn the wait label on, and before setGameData, so that the seat is given
            // the reset record.
            if (record && record->getHasResult()) clearLeftoverResult(record, seat, walk);
        }
        seat->setData(player, game_, room, standBy, seconds);
        seat->setGameData(record, !mauBinhGame_->players.empty(), playing ? 0 : 1);
        if (me) walk.seated = true;
    }
    return walk;
}

void ZQMauBinhGameScene::arrangeForMe(ZQMauBinhPlayer* record, bool standBy, double seconds) {
    // Covers a room between rounds, a player without a record and a hand that has no cards. The
    // record test must stand before getCards, which reads through it.
    if (!getRoom()->getIsPlaying() || !record || standBy || record->getCards()->empty()) {
        hideOrganizeCardsView();
        organizeAgainBtn_->setVisible(false);
        return;
    }
    if (!record->getHasFinishTurn()) {
        // On later redraws an open panel is kept, with the arrangement made so far, and only its
        // time is set again.
        showOrganizeCardsView(*record->getCards());
        if (organizeCardsView_) organizeCardsView_->setTurnTime(seconds);
        organizeAgainBtn_->setVisible(false);
        // showRowView keeps an existing view, so the old rows must go here for the next submission
        // to show the new ones.
        removeRowView();
        return;
    }
    hideOrganizeCardsView();
    organizeAgainBtn_->setVisible(true);
    showRowView(record);
    // A white win is not arranged again.
    if (isWhiteWin(record)) {
        if (rowView_) rowView_->displayWhiteWin(record->getWhiteWinType());
        organizeAgainBtn_->setVisible(false);
    }
}

void ZQMauBinhGameScene::showRowView(ZQMauBinhPlayer* record) {
    if (rowView_) return;
    const engine::Size size(x(230), y(214));
    rowView_ = ZQMauBinhCardsDataView::create(size, record->getPlayerId(), true,
                                              *record->getCardsData());
    if (!rowView_) return;
    rowView_->setName("own rows");
    engine::Node* avatar = bottomSeat_->seatView->avatarView;
    ZQUtils::setVCenterSameWithNode(avatar, rowView_);
    ZQUtils::setNodeToTheRightOfNode(avatar, rowView_, big(10));
    bottomSeat_->addChild(rowView_);
}

void ZQMauBinhGameScene::removeRowView() {
    if (!rowView_) return;
    rowView_->removeFromParent();
    rowView_ = nullptr;
}

// A result left from a round the table did not show (joining during its results) is cleared.
void ZQMauBinhGameScene::clearLeftoverResult(ZQMauBinhPlayer* record, ZQPlayerCardsView* seat, SeatWalk& walk) {
    hideOrganizeCardsView();
    walk.myStandBy = true;
    // With the flag down, the next redraw no longer takes this record for a leftover. The seat is
    // cleaned while the record still has its data, which is reset last.
    record->setHasResult(false);
    record->cleanupViewAfterGame(seat);
    record->resetGameData();
}

// --- The panel ---

void ZQMauBinhGameScene::showOrganizeCardsView(const engine::Vector<ZQCard*>& cards) {
    if (organizeCardsView_) return;
    organizeCardsView_ = ZQOrganizeCardsView::create(getContentSize(), mauBinhGame_, cards);
    if (!organizeCardsView_) return;
    organizeCardsView_->setName("arrangement");
    organizeCardsView_->setDelegate(this);
    overlayNode_->addChild(organizeCardsView_);
}

void ZQMauBinhGameScene::hideOrganizeCardsView() {
    if (!organizeCardsView_) return;
    organizeCardsView_->removeFromParent();
    organizeCardsView_ = nullptr;
}

void ZQMauBinhGameScene::didPressDone(ZQOrganizeCardsView* view, ZQCardRows parts) {
    if (view && view->getFinishBtn()) view->getFinishBtn()->runLoadingAnimation();
    // The reply can come after the table was left; the reference held by the callback keeps the
    // scene alive until then. The panel is not closed here but by a redraw that finds the turn
    // finished.
    engine::RefPtr<ZQMauBinhGameScene> self(this);
    mauBinhGame_->finishOrganizeCards(getRoom(), parts, this,
                                      [self](ZQJsonResponse* response) { self->doneOrganizeCardsCallback(response); });
}

void ZQMauBinhGameScene::doneOrganizeCardsCallback(ZQJsonResponse*) {
    if (organizeCardsView_ && organizeCardsView_->getFinishBtn()) organizeCardsView_->getFinishBtn()->endLoadingAnimation();
}

bool ZQMauBinhGameScene::organizeAgainPressed() {
    if (!getRoom()) return true;
    engine::RefPtr<ZQMauBinhGameScene> self(this);
    mauBinhGame_->startOrganizeCards(getRoom(), this,
                                     [self](ZQJsonResponse* response) { self->startAgainCallback(response); });
    organizeAgainBtn_->runLoadingAnimation();
    return true;
}

void ZQMauBinhGameScene::startAgainCallback(ZQJsonResponse*) { organizeAgainBtn_->endLoadingAnimation(); }

// --- Results and clean-up ---

void ZQMauBinhGameScene::cleanupResultView(ZQMauBinhResultsView* view) {
    if (!view) return;
    engine::log("cleanup result view");
    view->cleanupResultAnimation();
    view->removeFromParent();
    if (resultsView_ == view) resultsView_ = nullptr;
}

void ZQMauBinhGameScene::forgetResultsAction() {
    if (!resultsAction_) return;
    resultsAction_->release();
    resultsAction_ = nullptr;
}

void ZQMauBinhGameScene::cleanSeats() {
    for (ZQPlayerCardsView* seat : {topSeat_, bottomSeat_, leftSeat_, rightSeat_}) {
        if (seat) seat->cleanupViewAfterGame();
    }
}

void ZQMauBinhGameScene::cleanupViewAfterGame() {
    engine::log("MAUBINH cleanupAFTER GAME");
    if (getRoom()) getRoom()->setIsPlaying(false);
    mauBinhGame_->resetGameData();
    // Must be lowered before the redraw: with it still set, the play branch would take the display
    // for one cut short and call endResultsEarly on a round already cleaned.
    isShowingResults_ = false;
    cleanSeats();
    forgetResultsAction();
    updateView();
}

// A new session during the display ends it at once: the display and the seats' results go, but
// the round model keeps the session just applied.
void ZQMauBinhGameScene::endResultsEarly() {
    // Stopped first, otherwise the delayed callback would still fire and reset the round that has
    // just begun.
    if (resultsAction_) stopAction(resultsAction_);
    forgetResultsAction();
    cleanupResultView(resultsView_);
    cleanSeats();
    // A record still flagged would be taken for a leftover by the walk that follows, and
    // clearLeftoverResult would reset the new round's data.
    for (ZQMauBinhPlayer* record : mauBinhGame_->players) record->setHasResult(false);
    isShowingResults_ = false;
}

void ZQMauBinhGameScene::leaveRoom() { popOwnScene(); }

// --- Notices ---

void ZQMauBinhGameScene::mauBinhGameDidStart(ZQMauBinhGame* game) {
    // A start is a new round: the result flag of the last one must not send it to the results again.
    game->setHasResult(false);
    updateView();
}

void ZQMauBinhGameScene::mauBinhGameDidChange(ZQMauBinhGame* game) {
    game->setHasResult(false);
    updateView();
}

void ZQMauBinhGameScene::mauBinhGameDidFinish(ZQMauBinhGame* game) {
    game->setHasResult(true);
    updateView();
}

void ZQMauBinhGameScene::gameManagerRoomStateChange(ZQGame*, ZQRoom* room) {
    if (!room || isOverlayRoom(room)) return;
    // The room is taken over even while results are shown; only the redraw waits, and the clean-up
    // after the display makes up for it.
    setRoom(room);
    if (!isShowingResults_) updateView();
}

void ZQMauBinhGameScene::gameManagerDidMarkReady(ZQGame*, ZQRoom* room, bool) {
    if (room) setRoom(room);
    updateView();
}

void ZQMauBinhGameScene::gameManagerRoomMoneyDidChange(ZQGame*, ZQRoom*, int32_t playerId, int64_t change,
                                                       std::string reason, nlohmann::json) {
    // Money changes that arrive during the results get no seat animation and are not kept for
    // later.
    if (isShowingResults_) return;
    for (ZQPlayerCardsView* seat : {leftSeat_, topSeat_, rightSeat_, bottomSeat_}) {
        if (seat && seat->getPlayerId() == playerId) seat->seatView->runChangeMoneyAnimation(change, reason, this);
    }
}

void ZQMauBinhGameScene::playerManagerPlayerDidChange(ZQPlayer* player) {
    if (!getRoom() || getRoom()->getIsPlaying()) return;
    if (!player || !ZQPlayerManager::getInstance()->isCurrentPlayer(player)) return;
    if (bottomSeat_->getPlayerId() == player->getIdObject()) bottomSeat_->updateView();
}

void ZQMauBinhGameScene::didPressInfo(ZQPlayerCardsView* seat) {
    engine::log("info press");
    ZQPlayer* player = seat ? ZQGameManager::getInstance()->getPlayerInCurrentRoom(seat->getPlayerId()) : nullptr;
    // An empty seat offers the friend list for inviting.
    if (player) {
        openProfile(player);
    } else {
        openFriendList();
    }
}

void ZQMauBinhGameScene::didPressKick(ZQPlayerCardsView* seat) {
    engine::log("kick press");
    ZQGameManager* manager = ZQGameManager::getInstance();
    // The seat gives only an id, so the player is looked up in the current room; if he is no
    // longer there, no kick is sent.
    ZQPlayer* player = seat ? manager->getPlayerInCurrentRoom(seat->getPlayerId()) : nullptr;
    if (player) manager->kickPlayerOutOfRoom(game_, getRoom(), player);
}
