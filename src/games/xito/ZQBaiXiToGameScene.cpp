/*
 * Builds the Xì Tố table once and then redraws it from the game model on each event. A delegate
 * call leads to updateView, which settles what depends on the phase, then draws the places, then
 * the action buttons; each step uses what the one before it left behind. Taps go the other way,
 * from a button or the chooser into the game's action methods, and the view changes for good only
 * when the model reports back. seatSeconds_, isResultPhase_ and chooserShown_ carry state between
 * these steps and from one redraw to the next.
 */
#include "games/xito/ZQBaiXiToGameScene.h"

#include "games/xito/XitoSelectOpenCardView.h"
#include "games/xito/ZQBaiXiToGame.h"
#include "games/xito/ZQBaiXiToPlayer.h"
#include "games/xito/ZQBaiXitoPartialBetView.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "model/ZQBetEntry.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQModalView.h"

#include "engine/scene/Director.h"

#include <array>

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

engine::Size seatSize() { return engine::Size(s(126), s(167)); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

struct SeatPlace {
    ZQPlayerViewSide side;
    float x, y;
};

// Seats 0 to 3: left, top left, top right, right. Places 1 to 4 take them counter-clockwise: the
// right seat, then the top seats, then the left seat.
const std::array<SeatPlace, ZQBaiXiToGameScene::kPlaces - 1>& seatPlaces() {
    // One entry fewer than kPlaces, because the player's own seat is added separately by
    // addMySeat.
    static const std::array<SeatPlace, ZQBaiXiToGameScene::kPlaces - 1> places = {{
        {ZQPlayerViewSideLeft, -512, -97},
        {ZQPlayerViewSideTop, -311, 105},
        {ZQPlayerViewSideTop, 185, 105},
        {ZQPlayerViewSideRight, 300, -200},
    }};
    return places;
}

}  // namespace

ZQBaiXiToGameScene* ZQBaiXiToGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQBaiXiToGameScene>(game, room);
}

ZQScene* ZQBaiXiToGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQBaiXiToGameScene>(game, room);
}

// The game must be a ZQBaiXiToGame, and the table becomes its delegate only after the base table
// has been set up. The final test covers the widgets that the redraw and the tap handlers use
// without null checks, so a widget added to those paths belongs in this test too.
bool ZQBaiXiToGameScene::init(ZQGame* game, ZQRoom* room) {
    xiToGame_ = dynamic_cast<ZQBaiXiToGame*>(game);
    if (!xiToGame_ || !initCardTable(game, room)) return false;
    xiToGame_->setDelegate(this);
    isResultPhase_ = false;
    setupView();
    return mySeat_ && seats_.size() == seatPlaces().size() && totalLbl_ && raisePanel_ && foldBtn_ && checkBtn_ &&
           callBtn_ && raiseBtn_;
}

ZQBaiXiToGameScene::~ZQBaiXiToGameScene() {
    // The chooser calls back through a bare pointer, so it is cut off in case it outlives the
    // table.
    if (chooser_) chooser_->setDelegate(nullptr);
    seats_.clear();
    // Only its own registration is withdrawn: if another table has since become the delegate of
    // the same game, clearing it here would leave that table without updates.
    if (xiToGame_ && xiToGame_->getDelegate() == this) xiToGame_->setDelegate(nullptr);
}

// --- Building ---

void ZQBaiXiToGameScene::setupView() {
    showLevelRange();
    addMySeat(ZQBaiXiToPlayer::kMaxCards, -372, -250);
    for (size_t i = 0; i < seatPlaces().size(); ++i) {
        const SeatPlace& place = seatPlaces()[i];
        ZQPlayerCardsView* seat = addSeat(
            ZQPlayerCardsView::create(seatSize(), place.side, ZQBaiXiToPlayer::kMaxCards, getGame(), true), place.x,
            place.y, "seat-" + std::to_string(i));
        // Stopping here leaves seats_ short of the number of seat places, which makes init fail.
        if (!seat) return;
        seats_.pushBack(seat);
    }
    addWaitingLabel();
    addCountdownLabel();
    raisePanel_ = ZQBaiXitoPartialBetView::create(xiToGame_, getRoom(), getContentSize());
    if (raisePanel_) {
        raisePanel_->setName("raise panel");
        raisePanel_->setVisible(false);
        addChild(raisePanel_);
    }
    raiseBtn_ = addActionButton("TỐ", "icon/green_btn.png", "raise");
    callBtn_ = addActionButton("THEO", "icon/yellow_btn.png", "call");
    checkBtn_ = addActionButton("NHƯỜNG", "icon/yellow_btn.png", "check");
    foldBtn_ = addActionButton("BỎ BÀI", "icon/pink_btn.png", "fold");
    if (raiseBtn_ && callBtn_ && checkBtn_ && foldBtn_) {
        // The row is laid out from the right edge inwards, each button placed against one already
        // positioned: raise first, then call and check beside it, then fold beside the call.
        ZQUtils::setPaddingRight(this, raiseBtn_, s(20));
        ZQUtils::setNodeToTheLeftOfNode(raiseBtn_, callBtn_, s(20));
        // The check takes the call's place: the two are never shown together.
        ZQUtils::setNodeToTheLeftOfNode(raiseBtn_, checkBtn_, s(20));
        ZQUtils::setNodeToTheLeftOfNode(callBtn_, foldBtn_, s(20));
        // The tap closure copies the handler pointer, since bind and its parameters are gone by
        // the time a tap arrives.
        const auto bind = [this](ZQBtn* button, bool (ZQBaiXiToGameScene::*handler)(engine::Touch*, engine::Event*)) {
            ZQUtils::addTapForNode(button, dispatcher(), [this, handler](engine::Touch* touch, engine::Event* event) {
                return (this->*handler)(touch, event);
            });
        };
        bind(raiseBtn_, &ZQBaiXiToGameScene::betPressed);
        bind(callBtn_, &ZQBaiXiToGameScene::followPressed);
        bind(checkBtn_, &ZQBaiXiToGameScene::skipPressed);
        bind(foldBtn_, &ZQBaiXiToGameScene::giveUpPressed);
    }
    // This text is only a placeholder; updateTotal replaces it before the label is first shown.
    totalLbl_ = YWLabel::createWithTTF("TỔNG CƯỢC:", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(40));
    if (totalLbl_) {
        totalLbl_->setName("pot");
        totalLbl_->setBackgroundImage("icon/black_semi_bg.png");
        totalLbl_->setContentSize(engine::Size(ZQViewUtils::sizeForMaxScale(500), ZQViewUtils::sizeForMaxScale(90)));
        totalLbl_->setCenterAlignment();
        totalLbl_->setVisible(false);
        ZQUtils::setHCenter(this, totalLbl_);
        ZQUtils::setVCenter(this, totalLbl_);
        addChild(totalLbl_);
    }
}

ZQBtn* ZQBaiXiToGameScene::addActionButton(const std::string& text, const std::string& picture,
                                           const std::string& name) {
    ZQBtn* button =
        ZQBtn::createWithSprite(engine::Size(ZQViewUtils::sizeForXSize(152), ZQViewUtils::sizeForXSize(56)), text, picture);
    if (!button) return nullptr;
    button->setName(name);
    button->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
    ZQUtils::enableLblShadow(button->getLabel());
    ZQUtils::setY(button, s(40));
    addChild(button);
    return button;
}

// Null when nobody is signed in or the signed-in player has no record in this round; callers must
// handle both.
ZQBaiXiToPlayer* ZQBaiXiToGameScene::myRecord() const {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    return me ? xiToGame_->getPlayer(me->getIdObject()) : nullptr;
}

// --- Redraw ---

void ZQBaiXiToGameScene::updateView() {
    if (!ZQGameManager::getInstance()->getCurrentRoom()) {
        leaveRoom();
        return;
    }
    const std::string phase = xiToGame_->phase;
    // Each redraw starts from "no countdown, no shared timer", so a phase that sets neither cannot
    // inherit them from the previous one.
    countdownLbl_->setVisible(false);
    seatSeconds_ = 0;
    // The phase text has the last word here: it replaces the value that the delegate callback set
    // just before calling.
    isResultPhase_ = phase == "result_phase";
    if (phase == "start_phase") {
        cleanupViewAfterGame();
        // A lone player has nobody to start a round with, so the countdown is hidden and its time
        // set to 0.
        const bool severalPlayers = getRoom()->getNumberOfPlayers() > 1;
        countdownLbl_->setVisible(severalPlayers);
        countdownLbl_->updateTime(severalPlayers ? static_cast<float>(xiToGame_->secondsUntilNextPhase) : 0.f);
    } else if (phase == "select_card_up") {
        // Everybody chooses at the same time, so the seats share the phase's timer. In other
        // phases it stays 0 and each seat falls back to its player's own turn time.
        seatSeconds_ = xiToGame_->secondsUntilNextPhase;
    }
    updateTotal(phase);
    bool myStandBy = false;
    // The own place fills in myStandBy during this pass, so the waiting label and the buttons have
    // to come after it.
    if (!updatePlaces(myStandBy)) {
        leaveRoom();
        return;
    }
    waitingLbl_->setVisible(myStandBy);
    updateActionButtons(phase, myStandBy);
}

void ZQBaiXiToGameScene::updateTotal(const std::string& phase) {
    // The pot is held back in "start_phase" even if the model still has a text for it.
    const bool shown = !xiToGame_->totalBetsText.empty() && phase != "start_phase";
    totalLbl_->setVisible(shown);
    if (!shown) return;
    totalLbl_->setString(xiToGame_->totalBetsText);
    totalLbl_->setCenterAlignment();
}

void ZQBaiXiToGameScene::updateEmptyPlace(const Place& place) {
    place.seat->setData(nullptr, getGame(), getRoom(), false, 0);
    place.seat->setGameData(nullptr, false, 0);
    place.seat->seatView->avatarView->setIsEnable(true);
}

void ZQBaiXiToGameScene::updateOccupiedPlace(const Place& place, bool& myStandBy) {
    ZQRoom* room = getRoom();
    const int32_t id = place.player->getIdObject();
    ZQBaiXiToPlayer* record = xiToGame_->getPlayer(id);
    // The shared phase timer wins over the personal one. With seatSeconds_ at 12 a seat shows 12
    // whatever its turn time; with seatSeconds_ at 0 and a turn time of 8 it shows 8.
    double seconds = seatSeconds_;
    bool standBy = false;
    if (record) {
        // The room receives the record's amounts before setData is given that room below, so the
        // seat is drawn with this round's figures.
        room->setMoneyOnTableForPlayer(id, record->getMoneyOnTable());
        room->setBetForPlayer(id, record->getBet());
        if (seconds <= 0) seconds = record->getTurnTime();
    } else if (room->getIsPlaying()) {
        // A seated player without a record while the room is playing is not part of the round and
        // waits without a timer.
        standBy = true;
        seconds = 0;
    }
    if (place.mine) {
        myStandBy = standBy;
        // Only the own place drives the chooser: it opens or ticks during "select_card_up", and
        // the first redraw in a different phase closes it.
        if (xiToGame_->phase == "select_card_up") {
            handleChooser(seconds);
        } else {
            clearOpenCardView();
        }
    }
    // The round is over once results are shown. This has to precede the two calls below, because
    // setGameData is told whether the room is still playing.
    if (isResultPhase_) {
        seconds = 0;
        room->setIsPlaying(false);
    }
    place.seat->setData(place.player, getGame(), room, standBy, seconds);
    place.seat->setGameData(record, !room->getIsPlaying(), static_cast<int>(xiToGame_->players.size()));
}

// --- Open-card chooser ---

void ZQBaiXiToGameScene::handleChooser(double seconds) {
    // chooserShown_ means "already offered in this phase", not "on screen now". After a pick
    // chooser_ is null but the flag stays true, so further redraws of the same phase do not offer
    // the choice again; clearOpenCardView resets it when the phase is left.
    ZQBaiXiToPlayer* record = myRecord();
    if (!chooserShown_ && record) createOpenCardDialog(record);
    if (chooser_) chooser_->updateTimeUntilsStartGameLbl(static_cast<float>(seconds));
}

void ZQBaiXiToGameScene::createOpenCardDialog(ZQBaiXiToPlayer* record) {
    chooser_ = XitoSelectOpenCardView::createView(engine::Director::getInstance()->getVisibleSize(),
                                                  engine::Value(kChooserTitle), *record->getCards());
    // Returning before the flag is set lets the next redraw of this phase try again.
    if (!chooser_) return;
    chooser_->setName("open card chooser");
    chooser_->setDelegate(this);
    addChild(chooser_, ZQModalView::kModalZOrder);
    chooserShown_ = true;
}

void ZQBaiXiToGameScene::didSelectCard(int index) {
    // The choice is sent without target or callback, so the table waits for no answer and closes
    // the chooser at once.
    xiToGame_->opencard(index, getRoom(), nullptr, nullptr);
    if (!chooser_) return;
    // The delegate is cleared before removal so that the departing view cannot report another
    // choice.
    chooser_->setDelegate(nullptr);
    chooser_->removeFromParent();
    chooser_ = nullptr;
}

void ZQBaiXiToGameScene::clearOpenCardView() {
    if (!chooserShown_) return;
    // The flag is reset even when a pick has already closed the chooser, otherwise the next
    // round's choosing phase would not open one.
    chooserShown_ = false;
    if (!chooser_) return;
    chooser_->setDelegate(nullptr);
    chooser_->removeFromParent();
    chooser_ = nullptr;
}

// --- Actions ---

void ZQBaiXiToGameScene::hidePlayCardsBtns() {
    for (ZQBtn* button : {foldBtn_, checkBtn_, callBtn_, raiseBtn_}) button->setVisible(false);
}

// A turn time of 0 means it is not this player's turn. For example, with a turn time of 15,
// isCanSkipTurn false and turnCounter 0, "THEO" and "TỐ" are shown while "NHƯỜNG" and "BỎ BÀI"
// stay hidden.
void ZQBaiXiToGameScene::updateActionButtons(const std::string& phase, bool myStandBy) {
    ZQBaiXiToPlayer* record = myRecord();
    if (myStandBy || isResultPhase_ || phase == "start_phase" || phase == "select_card_up" || !record ||
        record->getTurnTime() == 0) {
        hidePlayCardsBtns();
        return;
    }
    callBtn_->setVisible(!xiToGame_->isCanSkipTurn);
    checkBtn_->setVisible(xiToGame_->isCanSkipTurn);
    foldBtn_->setVisible(xiToGame_->turnCounter > 0);
    raiseBtn_->setVisible(true);
}

void ZQBaiXiToGameScene::endLoading(ZQBtn* button) { button->endLoadingAnimation(); }

bool ZQBaiXiToGameScene::giveUpPressed(engine::Touch*, engine::Event*) {
    // The callback ends the loading animation whatever the answer says; the new state of the table
    // arrives through the game's delegate calls. The check and the call work the same way.
    xiToGame_->outTurn(getRoom(), this, [this](ZQJsonResponse*) { endLoading(foldBtn_); });
    foldBtn_->runLoadingAnimation();
    return true;
}

bool ZQBaiXiToGameScene::skipPressed(engine::Touch*, engine::Event*) {
    xiToGame_->skipTurn(getRoom(), this, [this](ZQJsonResponse*) { endLoading(checkBtn_); });
    checkBtn_->runLoadingAnimation();
    return true;
}

bool ZQBaiXiToGameScene::followPressed(engine::Touch*, engine::Event*) {
    xiToGame_->betTurn("bet_follow", getRoom(), this, [this](ZQJsonResponse*) { endLoading(callBtn_); });
    callBtn_->runLoadingAnimation();
    return true;
}

// Works out which raises are worth offering and passes an empty text for the rest. With a minimum
// of 100, an own bet of 100, a highest bet of 300 and a pot of 1000, an amount must be at least
// 200: double (200), half (500) and quarter (250) are offered, while "bet_one" (100) gets an empty
// text.
bool ZQBaiXiToGameScene::betPressed(engine::Touch*, engine::Event*) {
    ZQBaiXiToPlayer* record = myRecord();
    if (!record) return true;
    const int64_t mine = record->getBet();
    const int64_t highest = xiToGame_->bigBets;
    const int64_t pot = xiToGame_->totalBets;
    ZQBetEntry* level = getGame()->getBetEntry(getRoom()->getRequirement());
    // Without a matching bet level the minimum is 0, which also switches off the lower limit on
    // the half and quarter raises.
    const int64_t minimum = level ? level->getMinBet() : 0;
    const int64_t twice = ZQJson::multiplySaturated(minimum, int64_t{2});
    // The sum is saturated because an overflow would turn a huge bet negative and make it seem too
    // small.
    const auto reaches = [&](int64_t amount) { return ZQJson::addSaturated(mine, amount) >= highest; };
    const auto text = [](bool offered, int64_t amount) { return offered ? ZQUtils::formatWithComma(amount) : ""; };
    raisePanel_->setRoom(getRoom());
    // The whole pot is offered without comparing it to the highest bet.
    raisePanel_->setBetString("bet_all", text(true, pot));
    raisePanel_->setBetString("bet_double", text(reaches(twice), twice));
    // Integer division drops the remainder, so half of a pot of 1001 is 500. A share of the pot
    // must also not fall below the level's minimum.
    raisePanel_->setBetString("bet_half", text(reaches(pot / 2) && pot / 2 >= minimum, pot / 2));
    raisePanel_->setBetString("bet_quarter", text(reaches(pot / 4) && pot / 4 >= minimum, pot / 4));
    raisePanel_->setBetString("bet_one", text(reaches(minimum), minimum));
    raisePanel_->setVisible(true);
    return true;
}

// --- Round ---

void ZQBaiXiToGameScene::cleanupViewAfterGame() {
    isResultPhase_ = false;
    mySeat_->cleanupViewAfterGame();
    for (ZQPlayerCardsView* seat : seats_) seat->cleanupViewAfterGame();
}

void ZQBaiXiToGameScene::baiXiToGameDidStart(ZQBaiXiToGame*) {
    isResultPhase_ = false;
    updateView();
}

void ZQBaiXiToGameScene::baiXiToGameDidChange(ZQBaiXiToGame*) {
    isResultPhase_ = false;
    updateView();
}

void ZQBaiXiToGameScene::baiXiToGameDidFinish(ZQBaiXiToGame*) {
    // Open modal views go first so that they do not cover the results.
    ZQModalView::dismissAllModalViews();
    isResultPhase_ = true;
    updateView();
}
