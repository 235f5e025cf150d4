/*
 * Builds the table of a Ba Cây room and redraws it from the game model. Construction lays out my
 * seat, eight other seats and the hidden controls. After that, each callback from the game runs
 * updateView, which hides the phase-bound controls, lets showPhase bring back those the current
 * phase needs, and then refreshes the places with the timings kept in phaseView_. Button presses
 * change little on screen themselves: they send a request through the game, and the table follows
 * when the model changes. A few flags outlive single redraws, so that dialogs, the bet chooser and
 * the jackpot banner appear once rather than on each event.
 */
#include "games/bacay/ZQBaCayGameScene.h"

#include "bridge/NativeHelper.h"
#include "games/bacay/ZQBaCayCoHitBtn.h"
#include "games/bacay/ZQBaCayGame.h"
#include "games/bacay/ZQBaCayHitEdgeBtn.h"
#include "games/bacay/ZQBaCayHitEdgePair.h"
#include "games/bacay/ZQBaCayPlayer.h"
#include "games/bacay/ZQJackpotView.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "model/ZQBetEntry.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQChangeBetView.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "table/ZQTransDialogView.h"
#include "table/ZQTurnTimeDisplayView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQTwoRowBtn.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"

#include <array>

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

engine::Size seatSize() { return engine::Size(s(126), s(167)); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

struct SeatPlace {
    float x, y;
    // When false, the seat's extra button keeps the place its view gave it, and btnX and btnY are
    // not read. Position 3 is such a case, so its zeros are not a real offset.
    bool movesEmptySeatBtn;
    float btnX, btnY;
};

// Positions 0 to 7 round the table from the left; offsets from the table's centre. The places after
// mine take them counter-clockwise: position 7 first, 0 last.
const std::array<SeatPlace, ZQBaCayGameScene::kPlaces - 1>& seatPlaces() {
    static const std::array<SeatPlace, ZQBaCayGameScene::kPlaces - 1> places = {{
        {-512, -97, true, 58.5f, 75},
        {-453, 85, true, 32.5f, 13},
        {-261, 105, true, 33.5f, 67},
        {-63, 105, false, 0, 0},
        {135, 105, true, 33.5f, 67},
        {328, 85, true, 32.5f, 13},
        {387, -97, true, 8.5f, 75},
        {246, -240, true, 47.5f, 54},
    }};
    return places;
}

// The seat view holds its buttons under a general type, so these three give null when a button is
// absent or of another kind, and callers must test the result. The plain edge button carries the
// level's maximum and the top one the minimum.
ZQBaCayHitEdgeBtn* maxBtnOf(ZQPlayerCardsView* seat) { return dynamic_cast<ZQBaCayHitEdgeBtn*>(seat->hitEdgeBtn); }
ZQBaCayHitEdgeBtn* minBtnOf(ZQPlayerCardsView* seat) { return dynamic_cast<ZQBaCayHitEdgeBtn*>(seat->topHitEdgeBtn); }
ZQBaCayCoHitBtn* coHitBtnOf(ZQPlayerCardsView* seat) { return dynamic_cast<ZQBaCayCoHitBtn*>(seat->coHitBtn); }

void hideSideBetBtns(ZQPlayerCardsView* seat) {
    if (ZQBaCayHitEdgeBtn* button = maxBtnOf(seat)) button->updateState(ZQBaCayHitEdgeBtnStateHidden);
    if (ZQBaCayHitEdgeBtn* button = minBtnOf(seat)) button->updateState(ZQBaCayHitEdgeBtnStateHidden);
    if (ZQBaCayCoHitBtn* button = coHitBtnOf(seat)) button->updateState(ZQBaCayCoHitBtnStateHidden);
}

}  // namespace

ZQBaCayGameScene* ZQBaCayGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQBaCayGameScene>(game, room);
}

ZQScene* ZQBaCayGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQBaCayGameScene>(game, room);
}

bool ZQBaCayGameScene::init(ZQGame* game, ZQRoom* room) {
    // The game must be of this type: everything below calls it through baCayGame_, so any other
    // game makes init fail before anything is built.
    baCayGame_ = dynamic_cast<ZQBaCayGame*>(game);
    if (!baCayGame_ || !initCardTable(game, room)) return false;
    baCayGame_->setDelegate(this);
    setupView();
    // The builders return quietly when a view cannot be made, so success is judged here from what
    // exists. updateView uses the phase label and the pot chip without testing them, and a missing
    // seat shows as a count below eight.
    return mySeat_ && seats_.size() == seatPlaces().size() && phaseLbl_ && chickenPotChip_ && jackpotBanner_;
}

ZQBaCayGameScene::~ZQBaCayGameScene() {
    NativeHelper::getInstance()->requestShowAds();
    // The dialog and the chooser hold this scene as their delegate and could outlive it, so they
    // are detached first.
    if (ownerDialog_) ownerDialog_->setDelegate(nullptr);
    if (betChooser_) betChooser_->setDelegate(nullptr);
    seats_.clear();
    // The game keeps a plain pointer to its delegate. It is cleared only if it still points here,
    // so a table that has registered itself since then keeps its callbacks.
    if (baCayGame_ && baCayGame_->getDelegate() == this) baCayGame_->setDelegate(nullptr);
}

// --- Building ---

ZQBetEntry* ZQBaCayGameScene::level() const {
    // Null without a room or without an entry for the room's requirement; callers then work with
    // amounts of 0.
    return getRoom() ? getGame()->getBetEntry(getRoom()->getRequirement()) : nullptr;
}

void ZQBaCayGameScene::setupView() {
    ZQBetEntry* entry = level();
    const int64_t minBet = entry ? entry->getMinBet() : 0;
    const int64_t maxBet = entry ? entry->getMaxBet() : 0;
    showLevelRange();
    // The badge is optional: it exists only for the "money" currency, and init does not fail
    // without it.
    if (getGame()->getCurrencyType() == "money") addJackpotBadge();
    // Stopping here leaves the seat list short, which init then reports as failure.
    if (!addSeats(minBet, maxBet)) return;
    addTableActionButtons(minBet, maxBet);
    addWaitingLabel();
    // Must come before the pot chip, whose height on the screen is worked out from this label.
    addPhaseLabel();
    addChickenPotChip();
    addCountdownLabel();
    addJackpotBanner();
}

void ZQBaCayGameScene::addJackpotBadge() {
    jackpotView_ = ZQJackpotView::create(getGame()->getGameCode().asString(), getGame()->getCurrencyType());
    if (!jackpotView_) return;
    jackpotView_->setName("jackpot badge");
    ZQUtils::setPaddingRight(this, jackpotView_, 0);
    ZQUtils::setPaddingTop(this, jackpotView_, 0);
    addChild(jackpotView_);
}

bool ZQBaCayGameScene::addSeats(int64_t minBet, int64_t maxBet) {
    addMySeat(3, -372, -240);
    for (size_t i = 0; i < seatPlaces().size(); ++i) {
        const SeatPlace& place = seatPlaces()[i];
        ZQPlayerCardsView* seat = addSeat(
            ZQPlayerCardsView::createPositionByIndex(static_cast<int>(i), seatSize(), 3, getGame()), place.x,
            place.y, "seat-" + std::to_string(i));
        if (!seat) return false;
        // Only the button of an unoccupied seat's view is shifted, by an amount that differs with
        // the seat's position round the table.
        if (place.movesEmptySeatBtn && seat->seatView->extraBtn) {
            ZQUtils::setPosition(seat->seatView->extraBtn, s(place.btnX), s(place.btnY));
        }
        prepareSideBetBtns(seat, minBet, maxBet);
        seats_.pushBack(seat);
    }
    return true;
}

// Gives the seat's buttons their amounts once, at building. Later redraws change only their state
// and player id, and didPressHitEdge sends the amount stored here, so a button's amount and its
// meaning as minimum or maximum must stay in step.
void ZQBaCayGameScene::prepareSideBetBtns(ZQPlayerCardsView* seat, int64_t minBet, int64_t maxBet) {
    if (ZQBaCayHitEdgeBtn* button = minBtnOf(seat)) {
        button->setName("hit edge min");
        button->updateBet(minBet);
    }
    if (ZQBaCayHitEdgeBtn* button = maxBtnOf(seat)) {
        button->setName("hit edge max");
        button->updateBet(maxBet);
    }
    if (ZQBaCayCoHitBtn* button = coHitBtnOf(seat)) {
        button->setName("co hit");
        button->updateBet(minBet);
    }
}

void ZQBaCayGameScene::addTableActionButtons(int64_t minBet, int64_t maxBet) {
    giveChickenBtn_ = addActionButton("Góp Gà", minBet, "icon/two_row_green_btn.png");
    hitEdgeAllMaxBtn_ = addActionButton("Đánh Biên", maxBet, "icon/two_row_yellow_btn.png");
    hitEdgeAllMinBtn_ = addActionButton("Đánh Biên", minBet, "icon/two_row_yellow_btn.png");
    // Without all three buttons none is placed or wired, since each position is derived from the
    // button before it.
    if (!giveChickenBtn_ || !hitEdgeAllMaxBtn_ || !hitEdgeAllMinBtn_) return;
    giveChickenBtn_->setName("give chicken");
    hitEdgeAllMaxBtn_->setName("hit edge all max");
    hitEdgeAllMinBtn_->setName("hit edge all min");
    // Laid out from right to left: the chicken button 20 from the right edge, the maximum button
    // 20 to its left, the minimum button 20 further on. Changing the order of these calls would
    // measure from a button not yet placed.
    ZQUtils::setPaddingRight(this, giveChickenBtn_, s(20));
    ZQUtils::setNodeToTheLeftOfNode(giveChickenBtn_, hitEdgeAllMaxBtn_, s(20));
    ZQUtils::setNodeToTheLeftOfNode(hitEdgeAllMaxBtn_, hitEdgeAllMinBtn_, s(20));
    ZQUtils::addTapForNode(giveChickenBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
        return giveChickenPressed(touch, event);
    });
    ZQUtils::addTapForNode(hitEdgeAllMaxBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
        return hitEdgeAllMaxPressed(touch, event);
    });
    ZQUtils::addTapForNode(hitEdgeAllMinBtn_, dispatcher(), [this](engine::Touch* touch, engine::Event* event) {
        return hitEdgeAllMinPressed(touch, event);
    });
}

void ZQBaCayGameScene::addPhaseLabel() {
    phaseLbl_ = YWLabel::createWithTTF("Bắt đầu sau: 5 giây", "fonts/MyriadPro-BoldCond.otf",
                                       ZQViewUtils::fontSizeForSize(40));
    if (!phaseLbl_) return;
    phaseLbl_->setName("phase");
    phaseLbl_->setBackgroundImage("icon/black_semi_bg.png");
    phaseLbl_->setContentSize(engine::Size(ZQViewUtils::sizeForMaxScale(500), ZQViewUtils::sizeForMaxScale(90)));
    phaseLbl_->setCenterAlignment();
    ZQUtils::setHCenter(this, phaseLbl_);
    ZQUtils::setVCenter(this, phaseLbl_);
    addChild(phaseLbl_);
}

// Below the phase label, which places it.
void ZQBaCayGameScene::addChickenPotChip() {
    chickenPotChip_ = ZQReadyBetView::create(engine::Size(s(90), s(35)));
    if (!chickenPotChip_ || !phaseLbl_) return;
    chickenPotChip_->setName("chicken pot");
    chickenPotChip_->setVisible(false);
    ZQUtils::setHCenter(this, chickenPotChip_);
    // Counts down from the label by the gap and the chip's own height. At scale 1, a label at y
    // 300 and a chip 35 high give 300 - 20 - 35 = 245, so the chip's top edge lies 20 under the
    // label.
    ZQUtils::setY(chickenPotChip_, ZQUtils::getY(phaseLbl_) - s(20) - ZQUtils::getHeight(chickenPotChip_));
    addChild(chickenPotChip_);
}

void ZQBaCayGameScene::addJackpotBanner() {
    // A hidden layer as large as the scene holds the banner. Both the layer and the banner have to
    // be visible for the banner to be drawn, so showing and hiding always switch the two together.
    jackpotNode_ = YWNode::create();
    if (jackpotNode_) {
        jackpotNode_->setContentSize(getContentSize());
        jackpotNode_->setVisible(false);
        addChild(jackpotNode_);
    }
    jackpotBanner_ = YWLabel::createWithTTF("JACKPOT!!!", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(40));
    if (!jackpotBanner_ || !jackpotNode_) return;
    jackpotBanner_->setName("jackpot banner");
    jackpotBanner_->setBackgroundImage("icon/semi_yellow_bg.png");
    jackpotBanner_->setTextColor(engine::Color4B(0, 0, 0, 255));
    jackpotBanner_->setContentSize(engine::Size(s(1015), s(90)));
    jackpotBanner_->setCenterAlignment();
    ZQUtils::setHCenter(jackpotNode_, jackpotBanner_);
    ZQUtils::setVCenter(jackpotNode_, jackpotBanner_);
    jackpotBanner_->setVisible(false);
    jackpotNode_->addChild(jackpotBanner_);
}

ZQTwoRowBtn* ZQBaCayGameScene::addActionButton(const std::string& firstLine, int64_t amount,
                                               const std::string& picture) {
    ZQTwoRowBtn* button = ZQTwoRowBtn::createWithSprite(engine::Size(s(158), s(62)), picture);
    if (!button) return nullptr;
    button->setBtnType(ZQBtnTypeShrink);
    button->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(26));
    button->setText(firstLine);
    ZQUtils::enableLblShadow(button->getLabel());
    button->setSecondRowFont("fonts/MyriadPro-Semibold.otf", ZQViewUtils::fontSizeForSize(22));
    button->setSecondRowText(ZQUtils::formatMoney(amount));
    // Only the height is set here; the caller spaces the buttons horizontally.
    ZQUtils::setY(button, s(10));
    addChild(button);
    return button;
}

// --- Stage ---

void ZQBaCayGameScene::onEnter() {
    ZQCardGameScene::onEnter();
    ZQGameManager::getInstance()->getJackpotData();
}

// --- Redraw ---

bool ZQBaCayGameScene::isBanker() const {
    // The banker is the owner of the room. Without a signed-in player or a room the answer is
    // false.
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    return me && getRoom() && getRoom()->isOwner(me->getIdObject());
}

ZQBaCayPlayer* ZQBaCayGameScene::myRecord() const {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    return me ? baCayGame_->getPlayer(me->getIdObject()) : nullptr;
}

void ZQBaCayGameScene::hideTableActions() {
    hitEdgeAllMinBtn_->setVisible(false);
    hitEdgeAllMaxBtn_->setVisible(false);
    giveChickenBtn_->setVisible(false);
}

// Redraws the whole table from the model. Everything tied to a phase is hidden first, so a control
// stays visible only if this pass shows it again and nothing is left over from the phase before.
void ZQBaCayGameScene::updateView() {
    if (!ZQGameManager::getInstance()->getCurrentRoom()) {
        leaveRoom();
        return;
    }
    countdownLbl_->setVisible(false);
    phaseLbl_->setVisible(false);
    hideTableActions();
    chickenPotChip_->setVisible(false);
    // Has to precede updatePlaces, because the seats' timers take their duration and remaining
    // seconds from phaseView_.
    phaseView_ = showPhase(baCayGame_->phase);
    if (!phaseView_.prompt.empty()) {
        phaseLbl_->setString(phaseView_.prompt);
        phaseLbl_->setCenterAlignment();
        phaseLbl_->setVisible(true);
    }
    // Runs after showPhase because it reads the chip's visibility as the sign that the phase wants
    // the pot shown.
    updateChickenPot();
    bool myStandBy = false;
    if (!updatePlaces(myStandBy)) {
        leaveRoom();
        return;
    }
    waitingLbl_->setVisible(myStandBy);
    if (myStandBy) hideReadyBetBtns();
}

// Shows the controls of the phase and returns the prompt and timings for the rest of the redraw. A
// phase not listed here keeps the defaults: no prompt, a duration of 5 and nothing remaining.
ZQBaCayGameScene::PhaseView ZQBaCayGameScene::showPhase(const std::string& phase) {
    PhaseView view;
    const ZQBaCayGame& game = *baCayGame_;
    const bool banker = isBanker();
    // Any other phase re-arms the single cleaning, so the next bank sale cleans the table again.
    if (phase != "owner_sell_phase") sellPhaseCleaned_ = false;
    if (phase == "start_phase") {
        // A new round starts with nothing shown yet. These flags are cleared only here, so within
        // a round each dialog and the automatic bet chooser come up at most once.
        sellDialogShown_ = buyDialogShown_ = betChooserOpened_ = false;
        view.duration = game.startPhaseTime;
        cleanupViewAfterGame();
        const bool severalPlayers = getRoom()->getNumberOfPlayers() > 1;
        // The countdown takes the place of the prompt, which stays empty in this phase. With a
        // single player in the room there is no round to wait for, so it is hidden and set to 0.
        countdownLbl_->setVisible(severalPlayers);
        countdownLbl_->updateTime(severalPlayers ? static_cast<float>(game.secondsUntilNextPhase) : 0.f);
    } else if (phase == "bet_phase") {
        view = {banker ? "Người chơi đang nâng cược" : "Nâng cược?", game.betPhaseTime, game.secondsUntilNextPhase};
        if (!banker && !betChooserOpened_) {
            // Set before opening, so later redraws of the same phase do not bring back a chooser
            // that the player has cancelled or confirmed.
            betChooserOpened_ = true;
            betPressed();
        }
    } else if (phase == "misc_phase") {
        view = {banker ? "Góp gà?" : "Góp gà, đánh biên?", game.miscPhaseTime, game.secondsUntilNextPhase};
        if (!banker) {
            hideReadyBetBtns();
            // The two buttons that address the whole table make sense only while at least one
            // opponent is still free for an edge bet.
            const bool open = hasOpenOpponent();
            hitEdgeAllMinBtn_->setVisible(open);
            hitEdgeAllMaxBtn_->setVisible(open);
        }
        giveChickenBtn_->setVisible(true);
        chickenPotChip_->setVisible(true);
    } else if (phase == "draw_phase") {
        view = {"Lật bài", game.drawPhaseTime, game.secondsUntilNextPhase};
        chickenPotChip_->setVisible(true);
    } else if (phase == "result_phase") {
        // Nothing remains on the clock in this phase, so the seats get a duration but no running
        // time.
        view = {"Kết quả", game.resultPhaseTime, 0};
        chickenPotChip_->setVisible(true);
    } else if (phase == "owner_sell_phase") {
        // Once, when the phase begins: later redraws keep the sale dialog until it is answered.
        if (!sellPhaseCleaned_) {
            sellPhaseCleaned_ = true;
            cleanupViewAfterGame();
        }
        view = {"", game.ownerSellPhaseTime, game.secondsUntilNextPhase};
        ZQBaCayPlayer* mine = myRecord();
        showOwnerOffer(view, mine && mine->getCanSellOwner(), sellDialogShown_, "Bán cái?", "Chờ bán cái",
                       kSellPurpose);
    } else if (phase == "owner_buy_phase") {
        view = {"", game.ownerBuyPhaseTime, game.secondsUntilNextPhase};
        ZQBaCayPlayer* mine = myRecord();
        showOwnerOffer(view, mine && mine->getCanBuyOwner(), buyDialogShown_, "Mua cái?", "Chờ mua cái",
                       kBuyPurpose);
    }
    return view;
}

void ZQBaCayGameScene::showOwnerOffer(PhaseView& view, bool offered, bool& shownFlag, const char* prompt,
                                      const char* waiting, const char* purpose) {
    // The prompt is renewed on each redraw, the dialog is not. If the first redraw of the phase
    // carries no offer, the flag stays false and a later one that does can still open the dialog.
    // After that, further redraws stop at the next line.
    view.prompt = offered ? prompt : waiting;
    if (!offered || shownFlag) return;
    // Marked even when another dialog is still kept and none is made, so this offer does not pop
    // up later once that one is gone. The flag is a reference to the scene's own field.
    shownFlag = true;
    if (ownerDialog_) return;
    ownerDialog_ = createOwnerDialog(purpose);
    if (ownerDialog_) ownerDialog_->display();
}

// An opponent neither covered by my offer nor by an accepted offer of theirs.
bool ZQBaCayGameScene::hasOpenOpponent() const {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    for (ZQBaCayPlayer* record : baCayGame_->players) {
        const int32_t id = record->getPlayerId();
        if (getRoom()->getIsOwnerForPlayer(id) || (me && id == me->getIdObject())) continue;
        if (baCayGame_->getHitEdgeFromCurrentPlayer(id)) continue;
        ZQBaCayHitEdgePair* theirs = baCayGame_->getHitEdgeToCurrentPlayer(id);
        if (!theirs || !theirs->getAccepted()) return true;
    }
    return false;
}

void ZQBaCayGameScene::updateChickenPot() {
    // An empty pot hides the chip even in phases that show it. Otherwise the amount is written
    // only when the phase has made the chip visible.
    if (baCayGame_->chickenPot < 1) {
        chickenPotChip_->setVisible(false);
    } else if (chickenPotChip_->isVisible()) {
        chickenPotChip_->setData(baCayGame_->chickenPot, getGame()->getCurrencyType(), false);
    }
}

void ZQBaCayGameScene::updateOccupiedPlace(const Place& place, bool& myStandBy) {
    ZQRoom* room = getRoom();
    ZQPlayerCardsView* seat = place.seat;
    const bool mine = place.mine;
    const int32_t id = place.player->getIdObject();
    ZQBaCayPlayer* record = baCayGame_->getPlayer(id);
    bool standBy = false;
    double remaining = phaseView_.remaining;
    // Three cases. A player with a record takes part, and the room receives the money and bet from
    // that record before the seat is drawn from the room. Without a record during play the player
    // is standing by and gets no running time. Without a record between rounds the phase's time
    // still applies.
    if (record) {
        room->setMoneyOnTableForPlayer(id, record->getMoneyOnTable());
        room->setBetForPlayer(id, record->getBet());
    } else if (room->getIsPlaying()) {
        standBy = true;
        remaining = 0;
    }
    if (mine) {
        // Only my own place writes this. The other places read it below to close their side bets,
        // so they know of my standing by only if my place was visited before them.
        myStandBy = standBy;
        if (standBy) {
            hideReadyBetBtns();
            hideTableActions();
        }
    }
    if (seat->seatView->turnTimeView) seat->seatView->turnTimeView->setSecondsForEachTurn(phaseView_.duration);
    seat->setData(place.player, getGame(), room, standBy, remaining);
    seat->setGameData(record, !baCayGame_->players.empty(), !room->getIsPlaying());
    // The result stays in the model over several redraws, so the flag limits the banner to one
    // showing until cleanupViewAfterGame clears it.
    if (mine && record && record->getHasResult() && record->getIsJackpot() && !jackpotShown_) {
        jackpotShown_ = true;
        runWinJacpotAnimation();
    }
    if (record && record->getGiveChicken()) {
        seat->seatView->showChickenIconView();
        if (mine) giveChickenBtn_->setVisible(false);
    }
    updateSideBetBtns(seat, place.player, mine || myStandBy);
}

void ZQBaCayGameScene::updateEmptyPlace(const Place& place) {
    ZQPlayerCardsView* seat = place.seat;
    seat->setData(nullptr, getGame(), getRoom(), false, 0);
    seat->setGameData(nullptr, false, false);
    // A side-bet phase may have disabled the avatar for the player who sat here, so it is enabled
    // again for the empty seat.
    seat->seatView->avatarView->setIsEnable(true);
    hideSideBetBtns(seat);
    seat->seatView->hideChickenIconView();
}

// --- Side bets on a seat ---

void ZQBaCayGameScene::updateSideBetBtns(ZQPlayerCardsView* seat, ZQPlayer* player, bool closedForMe) {
    ZQRoom* room = getRoom();
    const std::string& phase = baCayGame_->phase;
    const int32_t id = player->getIdObject();
    const bool closed = closedForMe || ZQPlayerManager::getInstance()->isCurrentPlayer(room->getOwnerId()) ||
                        room->getIsOwnerForPlayer(id);
    const bool bettingPhase = phase == "misc_phase" || phase == "draw_phase";
    const bool resultPhase = phase == "result_phase";
    // Back to the neutral state first, so each early return below leaves the avatar enabled and
    // all three buttons hidden.
    seat->seatView->avatarView->setIsEnable(true);
    hideSideBetBtns(seat);
    if (closed || !(bettingPhase || resultPhase)) return;
    ZQBaCayHitEdgeBtn* maxBtn = maxBtnOf(seat);
    ZQBaCayHitEdgeBtn* minBtn = minBtnOf(seat);
    ZQBaCayCoHitBtn* coHit = coHitBtnOf(seat);
    if (!maxBtn || !minBtn || !coHit) return;
    if (bettingPhase) seat->seatView->avatarView->setIsEnable(false);
    // Renewed on each redraw because another player may have taken the seat. The press handlers
    // take the opponent from the button, not from the seat.
    maxBtn->setPlayerId(id);
    minBtn->setPlayerId(id);
    coHit->setPlayerId(id);

    ZQBaCayPlayer* record = baCayGame_->getPlayer(id);
    const bool coHitKnown = room->getOwner() && record;
    if (!coHitKnown) {
        coHit->updateState(ZQBaCayCoHitBtnStateHidden);
    } else if (resultPhase) {
        coHit->updateState(!record->getIsCoHit() ? ZQBaCayCoHitBtnStateHidden
                           : record->getResult().asString() == "win" ? ZQBaCayCoHitBtnStateWon
                                                                     : ZQBaCayCoHitBtnStateLost);
    } else if (record->getIsCoHit()) {
        coHit->updateState(ZQBaCayCoHitBtnStatePlaced);
    } else {
        // Joining is possible only in misc_phase; in draw_phase an unused button disappears while
        // a placed one stays.
        coHit->updateState(phase == "misc_phase" ? ZQBaCayCoHitBtnStateOpen : ZQBaCayCoHitBtnStateHidden);
    }

    ZQBaCayHitEdgePair* theirs = baCayGame_->getHitEdgeToCurrentPlayer(id);
    // An offer from this player to me goes before mine to them, so when both exist only theirs is
    // shown.
    ZQBaCayHitEdgePair* pair = theirs ? theirs : baCayGame_->getHitEdgeFromCurrentPlayer(id);
    if (!pair) {
        // With no offer in either direction both amounts can be chosen during misc_phase.
        // Afterwards neither is shown.
        const int state = phase == "misc_phase" ? ZQBaCayHitEdgeBtnStateOpen : ZQBaCayHitEdgeBtnStateHidden;
        maxBtn->updateState(state);
        minBtn->updateState(state);
        return;
    }
    // Stays hidden in two cases below: a result without a winner, and an offer that was still not
    // accepted when draw_phase began.
    int first = ZQBaCayHitEdgeBtnStateHidden;
    if (resultPhase) {
        if (pair->getWinnerId() != 0) {
            // The winner is compared with the seat's player, while the state is told from my side.
            // On the seat of player 7, winner 7 gives Lost and my own id gives Won.
            first = pair->getWinnerId() == id ? ZQBaCayHitEdgeBtnStateLost : ZQBaCayHitEdgeBtnStateWon;
        }
    } else if (pair->getAccepted()) {
        first = ZQBaCayHitEdgeBtnStateAccepted;
    } else if (phase == "misc_phase") {
        first = theirs ? ZQBaCayHitEdgeBtnStateOfferedToMe : ZQBaCayHitEdgeBtnStateMyOfferPending;
    }
    applyPair(seat, pair->getBet(), first, ZQBaCayHitEdgeBtnStateHidden);
}

// The pair's amount picks the button: the level's minimum the minimum button, any other the maximum.
void ZQBaCayGameScene::applyPair(ZQPlayerCardsView* seat, int64_t pairBet, int first, int second) {
    ZQBetEntry* entry = level();
    // With a level of 1000 to 5000, a pair of 1000 goes to the minimum button and one of 5000 to
    // the maximum. Without a level entry the maximum button is used, and if both limits are equal
    // the minimum one is.
    const bool onMinimum = entry && pairBet == entry->getMinBet();
    (onMinimum ? minBtnOf(seat) : maxBtnOf(seat))->updateState(first);
    (onMinimum ? maxBtnOf(seat) : minBtnOf(seat))->updateState(second);
}

// --- Bank sale and purchase ---

ZQTransDialogView* ZQBaCayGameScene::createOwnerDialog(const char* purpose) {
    ZQBetEntry* entry = level();
    const std::string price = ZQUtils::formatMoneyCompact(entry ? entry->getOwnerSellPrice() : 0);
    // Turned into a string so that the text is compared; two plain character pointers would
    // compare their addresses.
    const bool selling = std::string(purpose) == kSellPurpose;
    const std::string message = std::string(selling ? "Bạn có muốn bán cái với giá " : "Bạn có muốn mua cái với giá ") +
                                price + " không?";
    ZQTransDialogView* dialog = ZQTransDialogView::createAsConfirmation(
        engine::Director::getInstance()->getVisibleSize(), engine::Value(""), engine::Value(message),
        engine::Value("Không"), engine::Value("Có"));
    if (!dialog) return nullptr;
    dialog->setName(selling ? "sell dialog" : "buy dialog");
    // The purpose is how the dialog is recognised later: the answer handlers choose the request by
    // it and isKeptOwnerDialog matches on it.
    dialog->setPurpose(purpose);
    dialog->setDelegate(this);
    return dialog;
}

// Closing a kept dialog answers nothing: the server's offer simply runs out.
void ZQBaCayGameScene::forgetOwnerDialog(bool close) {
    // This local reference keeps the dialog alive after the field is emptied, so it can still be
    // detached and removed. With close false the scene merely lets go of it, as the answer
    // handlers do.
    engine::RefPtr<ZQTransDialogView> dialog = ownerDialog_;
    ownerDialog_.reset();
    if (!dialog || !close) return;
    dialog->setDelegate(nullptr);
    dialog->removeFromParent();
}

// The kept dialog is the one of the same purpose: one sale or purchase question shows at a time.
bool ZQBaCayGameScene::isKeptOwnerDialog(ZQTransDialogView* dialog) const {
    return ownerDialog_ && dialog && ownerDialog_->getPurpose() == dialog->getPurpose();
}

void ZQBaCayGameScene::didPressOk(ZQTransDialogView* dialog) {
    const std::string& phase = baCayGame_->phase;
    const auto callback = [this](ZQJsonResponse* response) { showError(response); };
    // The phase is checked along with the purpose because a dialog can be answered after its phase
    // has passed; such an answer sends no request.
    if (dialog->getPurpose() == kSellPurpose && phase == "owner_sell_phase") {
        baCayGame_->sellOwner(getRoom(), this, callback);
    } else if (dialog->getPurpose() == kBuyPurpose && phase == "owner_buy_phase") {
        baCayGame_->buyOwner(getRoom(), this, callback);
    }
    if (isKeptOwnerDialog(dialog)) forgetOwnerDialog(false);
}

void ZQBaCayGameScene::didPressCancel(ZQTransDialogView* dialog) {
    if (isKeptOwnerDialog(dialog)) forgetOwnerDialog(false);
    // Only a refused sale is reported to the game. Refusing a purchase sends nothing.
    if (dialog->getPurpose() == kSellPurpose && baCayGame_->phase == "owner_sell_phase") {
        baCayGame_->declineSellOwner(getRoom(), this, [this](ZQJsonResponse* response) { showError(response); });
    }
}

// --- Round ---

void ZQBaCayGameScene::cleanupViewAfterGame() {
    // Clears what one round left on the table: a bank question still open, the mark that the
    // jackpot was shown, the seats' game views and the banner. During start_phase it runs on each
    // redraw, so it must bear being repeated.
    forgetOwnerDialog(true);
    jackpotShown_ = false;
    mySeat_->cleanupViewAfterGame();
    for (ZQPlayerCardsView* seat : seats_) seat->cleanupViewAfterGame();
    jackpotBanner_->setVisible(false);
    jackpotNode_->setVisible(false);
}

void ZQBaCayGameScene::runWinJacpotAnimation() {
    // Shows the layer and the banner together and puts the banner at a fixed height instead of the
    // centre where it was built. It stays until cleanupViewAfterGame hides it.
    jackpotNode_->setVisible(true);
    jackpotBanner_->setVisible(true);
    jackpotBanner_->setBackgroundImage("icon/semi_yellow_bg.png");
    jackpotBanner_->setTextColor(engine::Color4B(0, 0, 0, 255));
    jackpotBanner_->setContentSize(engine::Size(s(1015), s(90)));
    ZQUtils::setY(jackpotBanner_, s(268));
    ZQUtils::setHCenter(jackpotNode_, jackpotBanner_);
    jackpotBanner_->setCenterAlignment();
}

// --- Bet chooser ---

void ZQBaCayGameScene::betPressed() {
    ZQRoom* room = getRoom();
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    // The banker places no bet, so no chooser opens for the owner of the room.
    if (!me || !room || ZQPlayerManager::getInstance()->isCurrentPlayer(room->getOwner())) return;
    const int32_t id = me->getIdObject();
    const int64_t onTable = room->getMoneyOnTableForPlayer(id);
    const int64_t bet = room->getBetForPlayer(id);
    // Removes a chooser that is still open, since the field can hold only one and the older view
    // would stay on the table unreachable.
    closeBetChooser();
    betChooser_ = ZQChangeBetView::create(getGame()->getPossibleBets(room->getRequirement()), bet,
                                          room->getCurrencyType());
    if (!betChooser_) return;
    engine::log("show bet");
    betChooser_->setName("bet chooser");
    // Money already on the table counts as available for the new bet. With 20000 in hand and 5000
    // on the table the limit is worked out from 25000.
    betChooser_->setMaxMin(me->getMoney(getGame()->getCurrencyType()) + onTable, getGame());
    ZQUtils::setPosition(betChooser_, getContentSize().width - ZQUtils::getWidth(betChooser_), 0);
    betChooser_->setDelegate(this);
    addChild(betChooser_);
}

void ZQBaCayGameScene::closeBetChooser() {
    if (!betChooser_) return;
    // Detached first so that removal cannot call back into the scene. The field is a plain pointer
    // and the view may be destroyed once it leaves its parent, so it is cleared straight after.
    betChooser_->setDelegate(nullptr);
    betChooser_->removeFromParent();
    betChooser_ = nullptr;
}

void ZQBaCayGameScene::hideReadyBetBtns() {
    if (!betChooser_) return;
    engine::log("remove change bet in hide");
    closeBetChooser();
}

void ZQBaCayGameScene::didChangeBet(ZQChangeBetView* chooser, int64_t bet) {
    if (isBanker()) return;
    baCayGame_->bet(bet, getRoom(), this, [this](ZQJsonResponse* response) {
        // The reply may arrive when the chooser that sent the bet is gone, so the callback looks
        // at the field and does not capture the view.
        if (betChooser_ && betChooser_->getConfirmBtn()) betChooser_->getConfirmBtn()->endLoadingAnimation();
        showError(response);
    });
    if (chooser->getConfirmBtn()) chooser->getConfirmBtn()->runLoadingAnimation();
    // The chooser closes without waiting for the reply, and a refused bet shows up only as an
    // error message. This comes last because closing may destroy the view whose button is used
    // above.
    if (chooser == betChooser_) {
        engine::log("remove change bet in change bet");
        closeBetChooser();
    }
}

void ZQBaCayGameScene::didCancel(ZQChangeBetView* chooser) {
    // A cancel from a view that is no longer the current chooser is ignored. The opened flag stays
    // set, so the chooser does not return by itself in this round.
    if (chooser != betChooser_) return;
    engine::log("remove change bet in cancel bet");
    closeBetChooser();
}

// --- Table actions ---

void ZQBaCayGameScene::showError(ZQJsonResponse* response) {
    // Success and a missing response are both silent; what changed is drawn when the game calls
    // its delegate.
    if (response && !response->isSuccess()) ZQUtils::displayError(response->getError());
}

bool ZQBaCayGameScene::giveChickenPressed(engine::Touch*, engine::Event*) {
    baCayGame_->giveChicken(getRoom(), this, [this](ZQJsonResponse* response) { showError(response); });
    return true;
}

bool ZQBaCayGameScene::hitEdgeAllMinPressed(engine::Touch*, engine::Event*) {
    ZQBetEntry* entry = level();
    // The table buttons pass player id 0 where a seat's button passes one opponent's id. The
    // amount is read from the level at the moment of the press.
    baCayGame_->hitEdge(0, entry ? entry->getMinBet() : 0, getRoom(), this,
                        [this](ZQJsonResponse* response) { showError(response); });
    return true;
}

bool ZQBaCayGameScene::hitEdgeAllMaxPressed(engine::Touch*, engine::Event*) {
    ZQBetEntry* entry = level();
    baCayGame_->hitEdge(0, entry ? entry->getMaxBet() : 0, getRoom(), this,
                        [this](ZQJsonResponse* response) { showError(response); });
    return true;
}

void ZQBaCayGameScene::didPressHitEdge(ZQPlayerCardsView*, YWNode* node) {
    // Both edge buttons of a seat arrive here. The button itself carries the opponent and the
    // amount, so the handler need not know which of the two was pressed; a node of another kind is
    // ignored.
    auto* button = dynamic_cast<ZQBaCayHitEdgeBtn*>(node);
    if (!button) return;
    baCayGame_->hitEdge(button->getPlayerId(), button->getBet(), getRoom(), this,
                        [this](ZQJsonResponse* response) { showError(response); });
}

void ZQBaCayGameScene::didPressCoHit(ZQPlayerCardsView*, YWNode* node) {
    auto* button = dynamic_cast<ZQBaCayCoHitBtn*>(node);
    if (!button) return;
    baCayGame_->cohit(button->getPlayerId(), getRoom(), this, [this](ZQJsonResponse* response) { showError(response); });
}

void ZQBaCayGameScene::didUpCards(ZQPlayerCardsView*, const std::vector<int>& indexes) {
    // Called without an owner or a callback, so unlike the other actions this one displays no
    // error if the request fails.
    baCayGame_->upCards(std::vector<int32_t>(indexes.begin(), indexes.end()), getRoom(), nullptr, nullptr);
}

// --- Game ---

void ZQBaCayGameScene::baCayGameDidStart(ZQBaCayGame*) { updateView(); }
// Start, change and finish are all handled by the same full redraw, since the phase in the model
// already says what to show.
void ZQBaCayGameScene::baCayGameDidChange(ZQBaCayGame*) { updateView(); }
void ZQBaCayGameScene::baCayGameDidFinish(ZQBaCayGame*) { updateView(); }
