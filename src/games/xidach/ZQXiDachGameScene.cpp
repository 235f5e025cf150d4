/*
 * Draws the Xì Dách table and turns taps on its buttons into calls on the game. The game reports
 * each change through the delegate methods, which lead to updateView: it redraws the places, then
 * chooses the buttons from the room's state and the player's turn. isShowingResults_ interrupts
 * this cycle: from the finish until the timed clean-up, start and change reports are not drawn,
 * and the clean-up catches up with one redraw. seats_ and checkBtns_ run in parallel, so a seat
 * and its check button share an index.
 */
#include "games/xidach/ZQXiDachGameScene.h"

#include "bridge/NativeHelper.h"
#include "games/xidach/ZQXiDachGame.h"
#include "games/xidach/ZQXiDachPlayer.h"
#include "kit/YWLabel.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQChangeBetView.h"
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

#include <nlohmann/json.hpp>

#include <array>

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

engine::Size seatSize() { return engine::Size(s(126), s(167)); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// One key names the single clean-up timer, so it can be scheduled, looked up and cancelled.
constexpr const char* kCleanupKey = "xidach_result_cleanup";

// btnX and btnY place the seat's extra button in unscaled units; setupView passes them through
// s().
struct SeatPlace {
    ZQPlayerViewSide side;
    float x, y;
    float btnX, btnY;
};

// The other seats in the order they are made: left, top, right. Places 1 to 3 take them from the
// back: right, top, left.
const std::array<SeatPlace, ZQXiDachGameScene::kPlaces - 1>& seatPlaces() {
    // The order fixes the indexes in seats_ and checkBtns_, and tagCheckBtn counts from the back
    // of it. Reordering the rows would tie check buttons to the wrong players.
    static const std::array<SeatPlace, ZQXiDachGameScene::kPlaces - 1> places = {{
        {ZQPlayerViewSideLeft, -472, -30, 26.5f, 75},
        {ZQPlayerViewSideTop, 220, 112, 33.5f, 56},
        {ZQPlayerViewSideRight, 340, -98, 55.5f, 75},
    }};
    return places;
}

}  // namespace

ZQXiDachGameScene* ZQXiDachGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQXiDachGameScene>(game, room);
}

ZQScene* ZQXiDachGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQXiDachGameScene>(game, room);
}

bool ZQXiDachGameScene::init(ZQGame* game, ZQRoom* room) {
    // Any other kind of game gives null here, and the table is not made.
    xiDachGame_ = dynamic_cast<ZQXiDachGame*>(game);
    if (!xiDachGame_ || !initCardTable(game, room)) return false;
    xiDachGame_->setDelegate(this);
    isShowingResults_ = false;
    setupView();
    // Later methods use these parts without testing them, so a table lacking one of them is
    // refused here. betBtn_ is left out because a game may do without it; its users test for null.
    return mySeat_ && seats_.size() == seatPlaces().size() && checkBtns_.size() == seats_.size() && standBtn_ &&
           drawBtn_ && statusLbl_;
}

ZQXiDachGameScene::~ZQXiDachGameScene() {
    NativeHelper::getInstance()->requestShowAds();
    // A chooser that outlives the table must not report back to it.
    if (betChooser_) betChooser_->setDelegate(nullptr);
    seats_.clear();
    checkBtns_.clear();
    // Another table may have become the delegate already; its link must stay.
    if (xiDachGame_ && xiDachGame_->getDelegate() == this) xiDachGame_->setDelegate(nullptr);
}

// --- Building ---

void ZQXiDachGameScene::setupView() {
    showLevelRange();
    standBtn_ = addActionButton("Dằn Bài", "icon/green_btn.png", "stand");
    drawBtn_ = addActionButton("Thêm Bài", "icon/yellow_btn.png", "draw");
    // The stand button is placed first, against the right edge, because the draw button is placed
    // relative to it.
    if (standBtn_ && drawBtn_) {
        ZQUtils::setPaddingRight(this, standBtn_, s(20));
        ZQUtils::setNodeToTheLeftOfNode(standBtn_, drawBtn_, s(20));
        ZQUtils::addTapForNode(standBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
            return endTurnPressed(touch, event);
        });
        ZQUtils::addTapForNode(drawBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
            return drawCardPressed(touch, event);
        });
    }
    addMySeat(5, -372, -240);
    for (size_t i = 0; i < seatPlaces().size(); ++i) {
        const SeatPlace& place = seatPlaces()[i];
        ZQPlayerCardsView* seat = addSeat(ZQPlayerCardsView::create(seatSize(), place.side, 5, getGame()), place.x,
                                          place.y, "seat-" + std::to_string(i));
        // Stopping early leaves seats_ short and statusLbl_ unset, which makes init fail.
        if (!seat) return;
        if (seat->seatView->extraBtn) ZQUtils::setPosition(seat->seatView->extraBtn, s(place.btnX), s(place.btnY));
        seats_.pushBack(seat);
        addCheckButton(seat);
    }
    // Without this property betBtn_ stays null and the table offers no way to open the bet
    // chooser.
    if (getGame()->hasProperties("raise_bet")) {
        betBtn_ = addActionButton("Nâng Cược", "icon/yellow_btn.png", "raise bet");
        if (betBtn_) {
            // Takes the same corner as the stand button. updateButtons shows the one between
            // rounds and the other during a round.
            ZQUtils::setPaddingRight(this, betBtn_, s(20));
            ZQUtils::addTapForNode(betBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
                return betPressed(touch, event);
            });
        }
    }
    addWaitingLabel();
    // The text is a placeholder; showStatus sets the real one before the label is made visible.
    statusLbl_ = YWLabel::createWithTTF("8", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(32));
    if (statusLbl_) {
        statusLbl_->setName("status");
        statusLbl_->setBackgroundImage("icon/black_semi_bg.png");
        statusLbl_->setContentSize(engine::Size(s(364), s(72)));
        statusLbl_->setCenterAlignment();
        statusLbl_->setVisible(false);
        ZQUtils::setHCenter(this, statusLbl_);
        ZQUtils::setVCenter(this, statusLbl_);
        addChild(statusLbl_);
    }
    addCountdownLabel();
}

// Makes a bottom-row button that starts hidden, for updateButtons to show. Only the height is set
// here, and the caller sets the horizontal place. Null when the button cannot be made.
ZQBtn* ZQXiDachGameScene::addActionButton(const std::string& text, const std::string& picture,
                                          const std::string& name) {
    ZQBtn* button = ZQBtn::createWithSprite(engine::Size(s(152), s(56)), text, picture);
    if (!button) return nullptr;
    button->setName(name);
    button->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
    ZQUtils::enableLblShadow(button->getLabel());
    ZQUtils::setY(button, s(10));
    button->setVisible(false);
    addChild(button);
    return button;
}

void ZQXiDachGameScene::addCheckButton(ZQPlayerCardsView* seat) {
    ZQBtn* button = ZQBtn::createWithSprite(engine::Size(s(106), s(40)), "Xét Bài", "icon/pink_btn.png");
    // A missing button leaves checkBtns_ shorter than seats_, and init then fails, because the two
    // must match index by index.
    if (!button) return;
    button->setName("check");
    button->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(22));
    // 0 stands for nobody; tagCheckBtn writes the real id at each redraw.
    button->getData()["player_id"] = 0;
    ZQPlayerView* view = seat->seatView;
    // Centred over the player view: half of the width left over, so a view 126 wide and a button
    // 106 wide give an offset of 10. The next line puts it a small gap above the info view.
    ZQUtils::setX(button, ZQUtils::getX(view) + (ZQUtils::getWidth(view) - ZQUtils::getWidth(button)) / 2);
    ZQUtils::setY(button, ZQUtils::getY(view) + ZQUtils::getMaxY(view->getInfoView()) + s(4));
    button->setVisible(false);
    seat->addChild(button);
    ZQUtils::addTapForNode(button, dispatcher(), [this, button](engine::Touch*, engine::Event*) {
        return checkCardsPressed(button);
    });
    checkBtns_.pushBack(button);
}

// --- Redraw ---

bool ZQXiDachGameScene::isBanker() const {
    // The room's owner is the banker; with nobody signed in the answer is false.
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    return me && getRoom()->getIsOwnerForPlayer(me->getIdObject());
}

bool ZQXiDachGameScene::isPlayerStandby(int32_t playerId) const {
    // Standing by means being at the table while a round runs without having a record in it.
    return getRoom()->getIsPlaying() && !xiDachGame_->getPlayer(playerId);
}

ZQXiDachPlayer* ZQXiDachGameScene::myRecord() const {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    return me ? xiDachGame_->getPlayer(me->getIdObject()) : nullptr;
}

void ZQXiDachGameScene::showStatus(const std::string& text) {
    statusLbl_->setString(text);
    statusLbl_->setCenterAlignment();
    statusLbl_->setVisible(true);
}

void ZQXiDachGameScene::updateView() {
    // The room may be gone by the time a redraw comes; this has to be tested before anything below
    // reads it.
    if (!ZQGameManager::getInstance()->getCurrentRoom()) {
        leaveRoom();
        return;
    }
    ZQRoom* room = getRoom();
    countdownLbl_->setVisible(!room->getIsPlaying());
    if (!room->getIsPlaying()) countdownLbl_->updateTime(room->getTimeUntilStartGame());
    // Hidden by default, then shown again below for a turn or for results, so old text does not
    // linger between rounds.
    statusLbl_->setVisible(false);
    ZQXiDachPlayer* onTurn = xiDachGame_->getCurrentTurnPlayer();
    if (room->getIsPlaying() && onTurn) {
        showStatus(room->getIsOwnerForPlayer(onTurn->getPlayerId()) ? "VÒNG NHÀ CÁI" : "VÒNG NHÀ CON XÉT BÀI");
    }
    bool myStandBy = false;
    // The places go before the buttons: they set myStandBy for the player's own place and write
    // the player ids that showCheckCardsBtns reads.
    if (!updatePlaces(myStandBy)) {
        leaveRoom();
        return;
    }
    updateButtons(myStandBy);
    waitingLbl_->setVisible(myStandBy);
    // These steps follow updateButtons because they overrule it: a waiting player or an open
    // chooser hides the bet button again. showResults is last, since it replaces the status text
    // and hides all the action buttons.
    if (myStandBy) hideReadyBetBtns();
    if (isChangingBet_) hideReadyBetBtns();
    if (isShowingResults_) showResults();
}

// The check button on another place's seat acts on the player there (0 for none).
void ZQXiDachGameScene::tagCheckBtn(const Place& place) {
    // Counts from the back: with 3 buttons, place 1 takes index 2 (right), place 2 index 1 (top)
    // and place 3 index 0 (left). Place 0, the player's own, has no check button.
    ZQBtn* checkBtn = place.index > 0 ? checkBtns_.at(checkBtns_.size() - static_cast<size_t>(place.index)) : nullptr;
    if (checkBtn) checkBtn->getData()["player_id"] = place.player ? place.player->getIdObject() : 0;
}

void ZQXiDachGameScene::updateEmptyPlace(const Place& place) {
    // The tag becomes 0, so the check button left over from a departed player is neither shown nor
    // acted on.
    tagCheckBtn(place);
    place.seat->setData(nullptr, getGame(), getRoom(), false, 0);
    place.seat->setGameData(nullptr, false, 0);
}

void ZQXiDachGameScene::updateOccupiedPlace(const Place& place, bool& myStandBy) {
    tagCheckBtn(place);
    ZQRoom* room = getRoom();
    // No record means the player is not in the round: the turn time counts as 0, and during play
    // the place is drawn as standing by.
    ZQXiDachPlayer* record = xiDachGame_->getPlayer(place.player->getIdObject());
    const double turn = record ? record->getTurnTime() : 0;
    const bool standBy = !record && room->getIsPlaying();
    if (place.mine) {
        myStandBy = standBy;
        // A turn time other than 0 means it is the player's turn.
        if (turn != 0) closeChatPanelBecauseYourTurn();
    }
    // A result that this table did not see finish is dropped: the player waits for the next round.
    if (record && record->getHasResult() && !isShowingResults_) {
        // Done before setData and setGameData below, so the seat is drawn from the record as it is
        // after the reset.
        record->setHasResult(false);
        record->cleanupViewAfterGame(place.seat);
        record->resetGameData();
        myStandBy = true;
    }
    place.seat->setData(place.player, getGame(), room, standBy, turn);
    place.seat->setGameData(record, false, static_cast<int>(xiDachGame_->players.size()));
}

void ZQXiDachGameScene::updateButtons(bool myStandBy) {
    ZQRoom* room = getRoom();
    ZQXiDachPlayer* record = myRecord();
    const bool banker = isBanker();
    // Everything is hidden first, and each case then shows what it needs. Between rounds that is
    // the bet button, for a player who is neither banker nor waiting. During a round it is the
    // play buttons on the player's own turn, plus the check buttons for the banker.
    hidePlayBtns();
    hideCheckCardsBtns();
    hideReadyBetBtns();
    if (!room->getIsPlaying()) {
        if (!banker && !myStandBy) showReadyBetBtns();
        return;
    }
    // Covers both a player outside the round and one waiting for a turn; no button is shown to
    // either.
    if (!record || record->getTurnTime() == 0) return;
    showPlayBtns();
    if (banker) showCheckCardsBtns();
}

void ZQXiDachGameScene::showResults() {
    hideReadyBetBtns();
    hidePlayBtns();
    hideCheckCardsBtns();
    // Marks the round as over in the local room, so the redraw after the clean-up can show the
    // countdown and the bet button.
    getRoom()->setIsPlaying(false);
    showStatus("KẾT QUẢ");
    // One clean-up, 7 s after the first redraw of the results, however many redraws follow.
    if (!isScheduled(kCleanupKey)) scheduleOnce([this](float) { cleanupViewAfterGame(); }, kResultSeconds, kCleanupKey);
}

bool ZQXiDachGameScene::isCleanupPending() const { return isScheduled(kCleanupKey); }

void ZQXiDachGameScene::cleanupViewAfterGame() {
    // Cancels the timer if the clean-up is called before it fires, so it does not run a second
    // time.
    unschedule(kCleanupKey);
    // Must be false before updateView below, which would otherwise show the results again and
    // schedule another clean-up. It also lets updateOccupiedPlace reset the records that still
    // hold a result.
    isShowingResults_ = false;
    statusLbl_->setVisible(false);
    mySeat_->cleanupViewAfterGame();
    for (ZQPlayerCardsView* seat : seats_) seat->cleanupViewAfterGame();
    updateView();
}

// --- Buttons ---

void ZQXiDachGameScene::showPlayBtns() {
    standBtn_->setVisible(true);
    drawBtn_->setVisible(true);
}

void ZQXiDachGameScene::hidePlayBtns() {
    standBtn_->setVisible(false);
    drawBtn_->setVisible(false);
}

void ZQXiDachGameScene::showReadyBetBtns() {
    if (betBtn_) betBtn_->setVisible(true);
}

void ZQXiDachGameScene::hideReadyBetBtns() {
    if (betBtn_) betBtn_->setVisible(false);
}

void ZQXiDachGameScene::hideCheckCardsBtns() {
    for (ZQBtn* button : checkBtns_) button->setVisible(false);
}

// Over every seated player in the round whose hand the banker has not seen yet.
void ZQXiDachGameScene::showCheckCardsBtns() {
    for (ZQBtn* button : checkBtns_) {
        const int32_t id = ZQJson::getInt(button->getData(), "player_id");
        ZQXiDachPlayer* record = id != 0 ? xiDachGame_->getPlayer(id) : nullptr;
        // All three must hold: the tag leads to a record, the player is not standing by, and the
        // additional cards text is still empty. A tag of 0 gives no record and hides the button.
        button->setVisible(record && !isPlayerStandby(id) && record->getAdditionalCardsContent().asString().empty());
    }
}

bool ZQXiDachGameScene::endTurnPressed(engine::Touch*, engine::Event*) {
    // The loading animation started below runs until this callback ends it.
    xiDachGame_->endTurn(getRoom(), this, [this](ZQJsonResponse*) { standBtn_->endLoadingAnimation(); });
    standBtn_->runLoadingAnimation();
    return true;
}

bool ZQXiDachGameScene::drawCardPressed(engine::Touch*, engine::Event*) {
    xiDachGame_->drawCard(getRoom(), this, [this](ZQJsonResponse*) { drawBtn_->endLoadingAnimation(); });
    drawBtn_->runLoadingAnimation();
    return true;
}

bool ZQXiDachGameScene::checkCardsPressed(ZQBtn* button) {
    const int32_t id = ZQJson::getInt(button->getData(), "player_id");
    // Nobody is on this seat, so the tap is used up and nothing is sent.
    if (id == 0) return true;
    button->runLoadingAnimation();
    // The callback holds its own reference, so the button still exists when the answer arrives,
    // and the animation ends on the button that was tapped.
    engine::RefPtr<ZQBtn> pressed(button);
    xiDachGame_->checkCards(getRoom(), id, this, [pressed](ZQJsonResponse*) { pressed->endLoadingAnimation(); });
    return true;
}

// --- Bet chooser ---

bool ZQXiDachGameScene::betPressed(engine::Touch*, engine::Event*) {
    ZQRoom* room = getRoom();
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    // The banker places no bet, so the tap does nothing for that player.
    if (!me || isBanker()) return true;
    // At most one chooser is open; a second tap replaces the first.
    closeBetChooser();
    const int32_t id = me->getIdObject();
    betChooser_ = ZQChangeBetView::create(getGame()->getPossibleBets(room->getRequirement()),
                                          room->getBetForPlayer(id), room->getCurrencyType());
    if (!betChooser_) return true;
    betChooser_->setName("bet chooser");
    // The stake already on the table counts as money the player can bet again: 5000 in the account
    // and 1000 on the table give a limit of 6000.
    const int64_t own =
        ZQJson::addSaturated(me->getMoney(getGame()->getCurrencyType()), room->getMoneyOnTableForPlayer(id));
    betChooser_->setMaxMin(own, getGame());
    // Flush with the right edge: a table 960 wide and a chooser 300 wide give x = 660.
    ZQUtils::setX(betChooser_, getContentSize().width - ZQUtils::getWidth(betChooser_));
    betChooser_->setDelegate(this);
    addChild(betChooser_);
    // While this is set updateView keeps the bet button hidden, so redraws do not bring it back
    // beside the chooser.
    isChangingBet_ = true;
    hideReadyBetBtns();
    return true;
}

void ZQXiDachGameScene::closeBetChooser() {
    if (!betChooser_) return;
    // The link is cut before the chooser leaves the table, so it cannot report back while going.
    // The pointer is then cleared, which makes a repeated call harmless.
    betChooser_->setDelegate(nullptr);
    betChooser_->removeFromParent();
    betChooser_ = nullptr;
}

void ZQXiDachGameScene::didChangeBet(ZQChangeBetView*, int64_t bet) {
    // The player may have become banker while the chooser was open; no bet is sent then.
    if (isBanker()) return;
    ZQGameManager::getInstance()->updateBet(bet, this, [this](ZQJsonResponse*) {
        if (betBtn_) betBtn_->endLoadingAnimation();
    });
    if (betBtn_) betBtn_->runLoadingAnimation();
    // The chooser closes without waiting for the server's answer; the loading animation on the bet
    // button shows that the request is under way.
    closeBetChooser();
    isChangingBet_ = false;
    showReadyBetBtns();
}

void ZQXiDachGameScene::didCancel(ZQChangeBetView*) {
    // Closes like a change of bet, but nothing is sent.
    closeBetChooser();
    isChangingBet_ = false;
    showReadyBetBtns();
}

void ZQXiDachGameScene::didUpCards(ZQPlayerCardsView*, const std::vector<int>& indexes) {
    // Turning cards up sends nothing, so no server message would cause a redraw; the player's own
    // seat is refreshed here directly.
    xiDachGame_->upCards(indexes, getRoom());
    if (ZQXiDachPlayer* record = myRecord()) {
        mySeat_->setGameData(record, false, static_cast<int>(xiDachGame_->players.size()));
    }
}

// --- Game ---

// The results stay up for their whole time: a round that starts meanwhile is drawn at the clean-up.
void ZQXiDachGameScene::xiDachGameDidStart(ZQXiDachGame*) {
    if (!isShowingResults_) updateView();
}

void ZQXiDachGameScene::xiDachGameDidChange(ZQXiDachGame*) {
    if (!isShowingResults_) updateView();
}

void ZQXiDachGameScene::xiDachGameDidFinish(ZQXiDachGame*) {
    // Open dialogs would cover the results.
    ZQModalView::dismissAllModalViews();
    // Set before updateView, because updateOccupiedPlace would otherwise take the new results for
    // old ones and reset their records undrawn.
    isShowingResults_ = true;
    updateView();
}
