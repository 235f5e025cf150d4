/*
 * Draws the Tiến Lên table and turns taps into plays and skips. init builds the seats, the two
 * card piles, the buttons and the banners once; after that, game and room notices lead to
 * updateView, which redraws from the game and room objects in a fixed order. A finish raises
 * isShowingResult_ and schedules one delayed clean-up, held in cleanupAction_, and a new start or
 * change cancels it. Card selection and the ticking turn time flow the other way, from the seats
 * into the game, so that the next play or redraw uses them.
 */
#include "games/tienlen/ZQTienLenGameScene.h"

#include "bridge/NativeHelper.h"
#include "cards/ZQCard.h"
#include "games/tienlen/ZQTienLenGame.h"
#include "games/tienlen/ZQTienLenLogic.h"
#include "games/tienlen/ZQTienLenPlayer.h"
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
#include "table/ZQTableParticles.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQModalView.h"

#include "engine/base/Log.h"
#include "engine/scene/ActionInstant.h"
#include "engine/scene/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/ui/ParticleSystemQuad.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr const char* kButtonFont = "fonts/MyriadPro-BoldCondIt.otf";
// The number of places in the layout, which caps the seat loop whatever size the room reports.
constexpr int kSeats = 4;

float m(float value) { return ZQViewUtils::sizeForMinScale(value); }
float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float y(float value) { return ZQViewUtils::sizeForYSize(value); }
float f(float value) { return ZQViewUtils::fontSizeForSize(value); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

const std::string& cardTypeName(const std::string& code) {
    static const std::map<std::string, std::string> names = {
        {"s_2", "Heo Bích"},       {"c_2", "Heo Chuồn"},
        {"h_2", "Heo Cơ"},         {"d_2", "Heo Rô"},
        {"qua_cards", "Tứ Quý"},   {"double_cards_3_order", "Ba Đôi Thông"},
        {"double_cards_4_order", "Bốn Đôi Thông"},
    };
    // The function returns a reference, so an unknown code needs an empty string that outlives the
    // call.
    static const std::string none;
    auto found = names.find(code);
    return found == names.end() ? none : found->second;
}

ZQCardList listOf(const engine::Vector<ZQCard*>& cards) { return ZQCardList(cards.begin(), cards.end()); }

}  // namespace

ZQTienLenGameScene* ZQTienLenGameScene::create(ZQGame* game, ZQRoom* room) {
    return createTable<ZQTienLenGameScene>(game, room);
}

ZQScene* ZQTienLenGameScene::createScene(ZQGame* game, ZQRoom* room) {
    return createTableScene<ZQTienLenGameScene>(game, room);
}

ZQTienLenGameScene::~ZQTienLenGameScene() {
    NativeHelper::getInstance()->requestShowAds();
    engine::log("tienlen game scene release");
    removeSlashParticles();
    // Balances the retain in showResultsOnce when the scene goes while a clean-up is still
    // pending.
    if (cleanupAction_) cleanupAction_->release();
    // The delegate is cleared only if it is still this scene, so another table that has since
    // taken over the same game keeps its notices.
    if (tienLenGame_ && tienLenGame_->getDelegate() == this) tienLenGame_->setDelegate(nullptr);
}

bool ZQTienLenGameScene::init(ZQGame* game, ZQRoom* room) {
    // A game of another type gives null here, and init fails before the base class is set up.
    tienLenGame_ = dynamic_cast<ZQTienLenGame*>(game);
    if (!tienLenGame_ || !ZQGameScene::init(game, room)) return false;
    tienLenGame_->setDelegate(this);
    isShowingResult_ = false;
    setupView();
    // These are the nodes that later code uses without a null check, so the scene is refused if
    // one is missing. The other three seats are left out because their uses do check.
    return currentPlayerCardsView_ && playBtn_ && skipBtn_ && removeSelectionBtn_ && cardsOnTableView_ &&
           previousCardsOnTableView_ && slashLbl_ && waitingLbl_ && timeUntilsStartGameLbl_;
}

void ZQTienLenGameScene::onEnter() {
    ZQGameScene::onEnter();
    ZQGameManager::getInstance()->addObserver(this);
    ZQPlayerManager::getInstance()->addObserver(this);
    // Catches up with whatever changed while the scene was not observing the managers.
    updateView();
}

void ZQTienLenGameScene::onExit() {
    ZQGameScene::onExit();
    ZQGameManager::forgetObserver(this);
    ZQPlayerManager::forgetObserver(this);
}

// --- Layout ---

void ZQTienLenGameScene::setupView() {
    topPlayerCardsView_ = addSeat(ZQPlayerViewSideTop, {220, 112}, {33.5f, 56}, "top seat");
    leftPlayerCardsView_ = addSeat(ZQPlayerViewSideLeft, {-472, 30}, {26.5f, 75}, "left seat");
    currentPlayerCardsView_ = addSeat(ZQPlayerViewSideBottom, {-372, -180}, {0, 0}, "own seat");
    rightPlayerCardsView_ = addSeat(ZQPlayerViewSideRight, {340, -98}, {55.5f, 75}, "right seat");
    // A solo table keeps the own seat and the right one. They are the first two in
    // seatsBySeatOrder, so a room of two fills just the visible places.
    if (tienLenGame_->getIsSolo()) {
        if (topPlayerCardsView_) topPlayerCardsView_->setVisible(false);
        if (leftPlayerCardsView_) leftPlayerCardsView_->setVisible(false);
    }
    buildTable();
    buildButtons();
    buildBanners();
}

ZQPlayerCardsView* ZQTienLenGameScene::addSeat(ZQPlayerViewSide side, const engine::Vec2& fromCentre,
                                               const engine::Vec2& emptySeatButton, const char* name) {
    ZQPlayerCardsView* seat =
        ZQCardTableSeats::addSeat(this, game_, {side, fromCentre, emptySeatButton, name}, 13, this);
    return seat;
}

void ZQTienLenGameScene::buildTable() {
    const engine::Size size = getContentSize();
    tableNode_ = YWNode::create();
    tableNode_->setName("table cards");
    tableNode_->setContentSize(size);
    addChild(tableNode_);

    auto pileView = [] {
        ZQHandCardsView* view = ZQHandCardsView::create(ZQHandCardsViewSideHorizontal, engine::Size(m(70), m(94)), 11,
                                                        false);
        if (view) {
            view->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            view->setCascadeOpacityEnabled(true);
        }
        return view;
    };
    previousCardsOnTableView_ = pileView();
    cardsOnTableView_ = pileView();
    // Leaving with a pile missing is caught by the check at the end of init, which then fails.
    if (!previousCardsOnTableView_ || !cardsOnTableView_) return;
    cardsOnTableView_->setName("pile");
    previousCardsOnTableView_->setName("previous play");
    ZQUtils::setXCenter(cardsOnTableView_, size.width / 2);
    ZQUtils::setY(cardsOnTableView_, size.height / 2 - m(15));
    previousCardsOnTableView_->setScale(0.9f);
    // The previous play is placed from the current pile's frame, so that pile must be positioned
    // first. At 0.9 scale, a little to the left and centred on the upper edge, the older cards
    // show from behind.
    ZQUtils::setX(previousCardsOnTableView_, ZQUtils::getX(cardsOnTableView_) - x(10));
    ZQUtils::setYCenter(previousCardsOnTableView_, ZQUtils::getMaxY(cardsOnTableView_));
    // Added before the current pile so that the newer cards are drawn over the older ones.
    tableNode_->addChild(previousCardsOnTableView_);
    tableNode_->addChild(cardsOnTableView_);
}

// The skip button covers the lower edge of the right seat's name, which takes no tap.
ZQBtn* ZQTienLenGameScene::addMoveBtn(const std::string& text, const std::string& picture, const char* name) {
    ZQBtn* button = ZQBtn::createWithSprite(engine::Size(x(152), x(56)), text, picture);
    if (!button) return nullptr;
    button->setName(name);
    button->setFont(kButtonFont, f(32));
    if (button->getLabel()) ZQUtils::enableLblShadow(button->getLabel());
    ZQUtils::setY(button, m(170));
    addChild(button);
    return button;
}

void ZQTienLenGameScene::buildButtons() {
    playBtn_ = addMoveBtn("Đánh", "icon/green_btn.png", "play");
    skipBtn_ = addMoveBtn("Bỏ Lượt", "icon/yellow_btn.png", "skip");
    removeSelectionBtn_ = addMoveBtn("Bỏ Chọn", "icon/pink_btn.png", "clear selection");
    // The layout below needs all three buttons; a missing one makes init fail afterwards.
    if (!playBtn_ || !skipBtn_ || !removeSelectionBtn_) return;
    // The row is laid out from right to left, and each button is placed against the one before it,
    // so the order of these three calls matters.
    ZQUtils::setPaddingRight(this, playBtn_, m(20));
    ZQUtils::setNodeToTheLeftOfNode(playBtn_, skipBtn_, m(20));
    ZQUtils::setNodeToTheLeftOfNode(skipBtn_, removeSelectionBtn_, m(20));
    removeSelectionBtn_->setBtnType(ZQBtnTypeShrink);
    // The buttons start hidden and appear when updateMoveButtons finds that the player may act.
    playBtn_->setVisible(false);
    skipBtn_->setVisible(false);
    removeSelectionBtn_->setVisible(false);
    ZQUtils::addTapForNode(playBtn_, dispatcher(), [this](engine::Touch*, engine::Event*) { return playPressed(); });
    ZQUtils::addTapForNode(skipBtn_, dispatcher(), [this](engine::Touch*, engine::Event*) { return skipPressed(); });
    ZQUtils::addTapForNode(removeSelectionBtn_, dispatcher(),
                           [this](engine::Touch*, engine::Event*) { return removeSelectionPressed(); });
}

void ZQTienLenGameScene::buildBanners() {
    const engine::Size size = getContentSize();
    slashEffectNode_ = YWNode::create();
    slashEffectNode_->setContentSize(size);
    slashEffectNode_->setVisible(false);
    addChild(slashEffectNode_);

    // This text is never seen as it stands: the label is hidden below, and updateSlashBanner sets
    // the real wording each time it shows it.
    slashLbl_ = YWLabel::createWithTTF("Chặt BỐN ĐÔI THÔNG", "fonts/MyriadPro-BoldCond.otf", f(40));
    if (slashLbl_) {
        slashLbl_->setName("cut banner");
        slashLbl_->setContentSize(engine::Size(m(1015), m(90)));
        slashLbl_->setBackgroundImage("icon/semi_yellow_bg.png");
        slashLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
        ZQUtils::setY(slashLbl_, y(268));
        ZQUtils::setHCenter(this, slashLbl_);
        slashLbl_->setCenterAlignment();
        slashLbl_->setVisible(false);
        addChild(slashLbl_);
        // The effect node is centred on the banner, so particles put at the node's middle burst
        // around the text.
        ZQUtils::setHCenterSameWithNode(slashLbl_, slashEffectNode_);
        ZQUtils::setVCenterSameWithNode(slashLbl_, slashEffectNode_);
    }

    waitingLbl_ = YWLabel::createWithTTF("XIN CHỜ VÁN MỚI", "fonts/MyriadPro-Cond.otf", f(48));
    if (waitingLbl_) {
        waitingLbl_->setName("waiting");
        // The label takes its text's size first, because centring depends on the width.
        waitingLbl_->sizeToFit();
        ZQUtils::setHCenter(this, waitingLbl_);
        ZQUtils::setY(waitingLbl_, y(5));
        waitingLbl_->setVisible(false);
        addChild(waitingLbl_);
    }

    timeUntilsStartGameLbl_ = ZQTimeUntilsStartGameLbl::create("VÁN MỚI BẮT ĐẦU SAU %d GIÂY");
    if (timeUntilsStartGameLbl_) {
        timeUntilsStartGameLbl_->setName("countdown");
        ZQUtils::setHCenter(this, timeUntilsStartGameLbl_);
        ZQUtils::setVCenter(this, timeUntilsStartGameLbl_);
        addChild(timeUntilsStartGameLbl_);
    }
}

// --- Seats ---

std::array<ZQPlayerCardsView*, 4> ZQTienLenGameScene::seatsBySeatOrder() const {
    // A seat's index here is its number of steps from the signed-in player, who comes first.
    // runSeatPass relies on this order.
    return {currentPlayerCardsView_, rightPlayerCardsView_, topPlayerCardsView_, leftPlayerCardsView_};
}

std::array<ZQPlayerCardsView*, 4> ZQTienLenGameScene::seatsByLookUpOrder() const {
    return {leftPlayerCardsView_, topPlayerCardsView_, rightPlayerCardsView_, currentPlayerCardsView_};
}

// Gives the first seat showing that player, or null when the player is at none, which callers must
// check.
ZQPlayerCardsView* ZQTienLenGameScene::seatOfPlayer(int32_t playerId) const {
    for (ZQPlayerCardsView* seat : seatsByLookUpOrder()) {
        if (seat && seat->getPlayerId() == playerId) return seat;
    }
    return nullptr;
}

// --- Redraw ---

void ZQTienLenGameScene::updateView() {
    // leaveRoom may drop the last outside reference to the scene, so this one keeps it alive until
    // the method returns.
    engine::RefPtr<ZQTienLenGameScene> self(this);
    ZQRoom* room = getRoom();
    if (!room) return;
    updateCountdown();
    // Before the seat pass: the signed-in player's played cards fly from the own hand, which the
    // seat pass then empties of them.
    runAnimationUpdateCardsOnTable(tienLenGame_->ownerOfCardsOnTable, tienLenGame_->cardsOnTable,
                                   tienLenGame_->previousCardsOnTable);
    const SeatPass pass = runSeatPass();
    // A burst lasts at most until the next redraw; updateSlashBanner starts a fresh one only when
    // the moves have changed.
    removeSlashParticles();
    updateSlashBanner();
    // The signed-in player is no longer in the room, so the scene closes and the rest of the
    // redraw is skipped.
    if (!pass.seated) {
        leaveRoom();
        return;
    }
    updateMoveButtons(pass);
    waitingLbl_->setVisible(pass.standBy);
    if (isShowingResult_) {
        hidePlayCardsBtns();
        showResultsOnce();
    } else {
        // Outside a shown finish, results still held by the records belong to a round this table
        // did not see end.
        clearResultsHeldWithoutFinish();
    }
}

void ZQTienLenGameScene::updateCountdown() {
    if (getRoom()->getIsPlaying()) {
        timeUntilsStartGameLbl_->setVisible(false);
        return;
    }
    timeUntilsStartGameLbl_->setVisible(true);
    updateTimeUntilsStartGameLbl();
}

void ZQTienLenGameScene::updateTimeUntilsStartGameLbl() {
    if (getRoom()) timeUntilsStartGameLbl_->updateTime(getRoom()->getTimeUntilStartGame());
}

ZQTienLenGameScene::SeatPass ZQTienLenGameScene::runSeatPass() {
    SeatPass pass;
    ZQRoom* room = getRoom();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    const int32_t seatCount = room->getMaxNumberOfPlayers();
    const int32_t myIndex = room->getIndexOfPlayer(players->getPlayer());
    // A seat count of 0 would make the modulo below divide by zero, so no seat is drawn and only
    // the player's index decides whether they are seated.
    if (seatCount <= 0) {
        pass.seated = myIndex >= 0;
        return pass;
    }
    // A room may report more seats than the table has places: the places are filled, no more.
    const std::array<ZQPlayerCardsView*, 4> seats = seatsBySeatOrder();
    const int places = std::min<int>(seatCount, kSeats);
    const bool playing = room->getIsPlaying();
    for (int j = 0; j < places; ++j) {
        ZQPlayerCardsView* seat = seats[static_cast<size_t>(j)];
        if (!seat) continue;
        // Seats are counted from the signed-in player and wrap round the room. With 4 seats and
        // own index 2, the own place shows index 2, the right 3, the top 0 and the left 1.
        ZQPlayer* player = room->getPlayerAtIndex((myIndex + j) % seatCount);
        if (!player) {
            // An empty place is written too, so that a player who has left does not stay on show.
            seat->setData(nullptr, game_, room, false, 0);
            seat->setGameData(nullptr, false, 0);
            continue;
        }
        ZQTienLenPlayer* record = tienLenGame_->getPlayer(player->getIdObject());
        // A player without a record while a round runs is in the room but not in the round, and
        // waits for the next one.
        const bool standBy = !record && playing;
        const double seconds = record ? record->getTurnTime() : 0;
        // Place 0 is the own seat, so a running time there means it is the signed-in player's
        // turn, and an open chat panel would cover the table.
        if (seconds != 0 && j == 0 && getChatPanel()) closeChatPanelBecauseYourTurn();
        seat->setData(player, game_, room, standBy, seconds);
        seat->setGameData(record, !playing, static_cast<int>(tienLenGame_->players.size()));
        // Only finding the signed-in player among the drawn places marks the pass as seated;
        // otherwise updateView leaves the room.
        if (players->isCurrentPlayer(player)) {
            pass.seated = true;
            pass.standBy = standBy;
        }
    }
    return pass;
}

void ZQTienLenGameScene::removeSlashParticles() {
    for (engine::ParticleSystemQuad* particles : slashParticles_) particles->removeFromParent();
    slashParticles_.clear();
}

void ZQTienLenGameScene::updateSlashBanner() {
    const std::string slashType = tienLenGame_->getSlashType().asString();
    const std::string target = tienLenGame_->getSlashTargetType().asString();
    // A cut needs both a cutting combination and something that can be cut. Four of a kind played
    // over ordinary cards has no target, so no banner shows.
    if (slashType.empty() || target.empty()) {
        slashLbl_->setVisible(false);
        slashEffectNode_->setVisible(false);
        return;
    }
    slashLbl_->setVisible(true);
    slashEffectNode_->setVisible(true);
    slashLbl_->setString(slashBannerText(target));
    slashLbl_->setCenterAlignment();
    // The banner is redrawn each time, but a redraw after an update that brought no new move
    // starts no new burst.
    if (!tienLenGame_->movesChanged) return;
    const engine::Size size = slashEffectNode_->getContentSize();
    for (const char* file : {"particle/winner_star_card1.plist", "particle/winner_star_card2.plist",
                             "particle/winner_star_card3.plist", "particle/winner_star_card4.plist",
                             "particle/winner_star_self.plist"}) {
        engine::ParticleSystemQuad* particles = ZQTableParticles::create(file, ZQViewUtils::scaleForParticle(1));
        // An effect that cannot be created is left out and the others still play.
        if (!particles) continue;
        particles->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        particles->setIgnoreAnchorPointForPosition(true);
        particles->setPosition(size.width / 2, size.height / 2);
        slashEffectNode_->addChild(particles);
        slashParticles_.pushBack(particles);
    }
}

std::string ZQTienLenGameScene::slashBannerText(const std::string& slashTargetType) {
    static const std::map<std::string, std::string> texts = {
        {"slash_target:quadruple", "CHẶT TỨ QUÝ"},
        {"slash_target:3_pairs_streak", "CHẶT BA ĐÔI THÔNG"},
        {"slash_target:4_pairs_streak", "CHẶT BỐN ĐÔI THÔNG"},
        {"slash_target:two_2_cards", "CHẶT ĐÔI HEO"},
        {"slash_target:s_2_card", "CHẶT HEO BÍCH"},
        {"slash_target:c_2_card", "CHẶT HEO CHUỒN"},
        {"slash_target:d_2_card", "CHẶT HEO RÔ"},
        {"slash_target:h_2_card", "CHẶT HEO CƠ"},
    };
    // An unknown target type gives an empty text.
    auto found = texts.find(slashTargetType);
    return found == texts.end() ? std::string() : found->second;
}

void ZQTienLenGameScene::updateMoveButtons(const SeatPass& pass) {
    // Between rounds, or while waiting for the next one, there is no move to make.
    if (!getRoom()->getIsPlaying() || pass.standBy) {
        hidePlayCardsBtns();
        return;
    }
    ZQTienLenPlayer* me = tienLenGame_->getCurrentPlayerRecord();
    if (!me) return;
    // Four consecutive pairs may cut out of turn.
    if (me->getTurnTime() != 0 || ZQTienLenLogic::canPlayIgnoreTurn(listOf(*me->getCards()))) {
        showPlayCardsBtns();
    } else {
        hidePlayCardsBtns();
    }
}

void ZQTienLenGameScene::showPlayCardsBtns() {
    skipBtn_->setVisible(true);
    playBtn_->setVisible(true);
    ZQTienLenPlayer* me = tienLenGame_->getCurrentPlayerRecord();
    // The same rule as in didSelectCards, applied again because a redraw can bring the buttons
    // back while cards are still raised.
    removeSelectionBtn_->setVisible(me && !me->getSelectedCards()->empty());
}

void ZQTienLenGameScene::hidePlayCardsBtns() {
    skipBtn_->setVisible(false);
    playBtn_->setVisible(false);
    removeSelectionBtn_->setVisible(false);
}

// --- Results ---

// The finish is shown once: its money call-outs and one clean-up, whatever redraws follow.
void ZQTienLenGameScene::showResultsOnce() {
    // A pending clean-up doubles as the sign that this finish has already been shown.
    if (cleanupAction_) return;
    for (ZQTienLenPlayer* record : tienLenGame_->players) {
        // Players who lose by freeze are passed over here; gameManagerRoomMoneyDidChange has its
        // own wording for the freeze reasons.
        if (record->getLoseType().asString() == "freeze_lose") continue;
        ZQPlayerCardsView* seat = seatOfPlayer(record->getPlayerId());
        if (seat) seat->seatView->runChangeMoneyAnimation(record->getChange(), record->winLoseMatchReason(), this);
    }
    // Marked locally, so redraws during the result already treat the round as over and show the
    // countdown.
    getRoom()->setIsPlaying(false);
    cleanupAction_ = engine::Sequence::createWithActions({
        engine::DelayTime::create(kResultSeconds),
        engine::CallFunc::create([this] { cleanupViewAfterGame(); }),
    });
    // The scene needs its own reference: the pointer is tested, stopped and released later, beyond
    // what runAction guarantees.
    cleanupAction_->retain();
    runAction(cleanupAction_);
}

// Results that reach the table without a finish notice (joining a finished round) are cleared at once.
void ZQTienLenGameScene::clearResultsHeldWithoutFinish() {
    for (ZQTienLenPlayer* record : tienLenGame_->players) {
        if (!record->getHasResult()) continue;
        ZQPlayerCardsView* seat = seatOfPlayer(record->getPlayerId());
        // A record whose player has no seat keeps its result, and the next redraw tries again.
        if (!seat) continue;
        record->resetGameData();
        record->cleanupViewAfterGame(seat);
        seat->cleanupViewAfterGame();
        // Clearing the flag keeps later redraws from cleaning the same seat again.
        record->setHasResult(false);
    }
}

void ZQTienLenGameScene::cleanSeats() {
    // Lowered before any redraw that follows, which would otherwise go back to showing the result.
    isShowingResult_ = false;
    for (ZQPlayerCardsView* seat : {topPlayerCardsView_, currentPlayerCardsView_, leftPlayerCardsView_,
                                    rightPlayerCardsView_}) {
        if (seat) seat->cleanupViewAfterGame();
    }
}

void ZQTienLenGameScene::cleanupViewAfterGame() {
    // This runs from inside the action itself. Giving up the reference and the pointer here lets
    // the next finish schedule its own clean-up.
    if (cleanupAction_) {
        cleanupAction_->release();
        cleanupAction_ = nullptr;
    }
    cleanSeats();
    updateView();
}

// A new round ends the shown result at once: its pending clean-up goes, the seats are cleared now. A
// clean-up left to run in the new round would empty the own hand and draw it again without the cards
// the player has raised, while the round still holds them as the selection that "Đánh" sends.
void ZQTienLenGameScene::endResults() {
    if (cleanupAction_) {
        // The action is stopped before the reference is released, while the pointer is still
        // certain to be valid.
        stopAction(cleanupAction_);
        cleanupAction_->release();
        cleanupAction_ = nullptr;
        cleanSeats();
    }
    // Needed even without a pending action: a finish that arrives while there is no room raises
    // the flag but schedules nothing.
    isShowingResult_ = false;
}

// --- Notices ---

void ZQTienLenGameScene::gameManagerRoomStateChange(ZQGame*, ZQRoom* room) {
    if (!room || isOverlayRoom(room)) return;
    // The new room is stored even while a result is on show. The redraw is put off until
    // cleanupViewAfterGame, so the final cards stay visible for their full time.
    setRoom(room);
    if (!isShowingResult_) updateView();
}

void ZQTienLenGameScene::gameManagerDidMarkReady(ZQGame*, ZQRoom* room, bool) {
    if (room) setRoom(room);
    // Unlike a room change, this redraws even during a result; showResultsOnce then does nothing
    // more, as its clean-up is pending.
    updateView();
}

void ZQTienLenGameScene::gameManagerRoomMoneyDidChange(ZQGame*, ZQRoom*, int32_t playerId, int64_t change,
                                                       std::string reason, nlohmann::json data) {
    std::string text = reason;
    const bool freeze = reason == "tienlen_freeze_lose_win" || reason == "tienlen_freeze_lose_lose";
    // Without the list of card types left, the reason is shown just as it came.
    if (freeze && data.is_object() && ZQJson::has(data, "card_types_left")) {
        text = freezeText(reason, ZQJson::getArray(data, "card_types_left"));
    }
    for (ZQPlayerCardsView* seat : seatsByLookUpOrder()) {
        if (seat && seat->getPlayerId() == playerId) seat->seatView->runChangeMoneyAnimation(change, text, this);
    }
}

std::string ZQTienLenGameScene::freezeText(const std::string& reason, const nlohmann::json& cardTypesLeft) {
    std::string text = reason == "tienlen_freeze_lose_win" ? "THƯỞNG thắng và làm thúi" : "PHẠT thua cóng và thúi";
    bool first = true;
    for (const nlohmann::json& code : cardTypesLeft) {
        // The first name follows a space and later ones a comma: a win reason with "s_2" and
        // "qua_cards" ends in "Heo Bích, Tứ Quý".
        text += (first ? " " : ", ") + cardTypeName(ZQJson::asString(code));
        first = false;
    }
    return text;
}

void ZQTienLenGameScene::playerManagerPlayerDidChange(ZQPlayer* player) {
    if (!player || !ZQPlayerManager::getInstance()->isCurrentPlayer(player)) return;
    // Only the own seat is redrawn, and only if it already shows this player, so a change to the
    // profile does not disturb the rest of the table.
    if (currentPlayerCardsView_->getPlayerId() == player->getIdObject()) currentPlayerCardsView_->updateView();
}

void ZQTienLenGameScene::tienLenGameDidStart(ZQTienLenGame*) {
    // The old result must end before the redraw, or updateView would take the result branch for
    // the new round.
    endResults();
    updateView();
}

void ZQTienLenGameScene::tienLenGameDidChange(ZQTienLenGame*) {
    // A change also means play is going on, so it ends a shown result just as a start does.
    endResults();
    updateView();
}

void ZQTienLenGameScene::tienLenGameDidFinish(ZQTienLenGame*) {
    // Open dialogs are closed so that they do not hide the result.
    ZQModalView::dismissAllModalViews();
    // Set before the redraw, since this flag is what sends updateView to showResultsOnce.
    isShowingResult_ = true;
    updateView();
}

void ZQTienLenGameScene::didSelectCards(ZQPlayerCardsView*, engine::Vector<ZQCard*>* cards) {
    // A null list means that nothing is selected. The game gets the selection at once, because
    // playCards sends what the game holds and does not ask the hand.
    const engine::Vector<ZQCard*> selected = cards ? *cards : engine::Vector<ZQCard*>();
    tienLenGame_->setSelectCardsForCurrentPlayer(selected);
    removeSelectionBtn_->setVisible(!selected.empty());
}

void ZQTienLenGameScene::didUpdateTime(ZQPlayerCardsView*, double seconds) {
    // The seat's timer is written back to the turn holder's record, so a redraw carries on from
    // the time left. If 6 seconds remain, runSeatPass passes on 6 and not the time the server
    // first gave.
    tienLenGame_->setSecondsLeftInTurnForCurrentPlayerTurn(seconds);
}

void ZQTienLenGameScene::didPressInfo(ZQPlayerCardsView* seat) { openSeatInfo(seat ? seat->getPlayerId() : 0); }

void ZQTienLenGameScene::didPressKick(ZQPlayerCardsView* seat) {
    engine::log("kick press");
    ZQGameManager* manager = ZQGameManager::getInstance();
    // The player is looked up in the current room at the moment of the tap, so nothing is sent for
    // an empty seat or for someone who has left.
    ZQPlayer* player = seat ? manager->getPlayerInCurrentRoom(seat->getPlayerId()) : nullptr;
    if (player) manager->kickPlayerOutOfRoom(game_, getRoom(), player);
}

// --- Moves ---

bool ZQTienLenGameScene::playPressed() {
    // Without a room or a hand nothing is sent, and nothing would end the loading look.
    if (!getRoom() || !tienLenGame_->getCurrentPlayerRecord()) return true;
    // The callback holds this reference, so the scene outlives the request and the button is still
    // there when the answer comes.
    engine::RefPtr<ZQTienLenGameScene> self(this);
    tienLenGame_->playCards(getRoom(), this, [self](ZQJsonResponse* response) { self->playCardsCallback(response); });
    playBtn_->runLoadingAnimation();
    return true;
}

bool ZQTienLenGameScene::skipPressed() {
    // Skipping needs only a room, as ZQTienLenGame::skipTurn sends no cards.
    if (!getRoom()) return true;
    engine::RefPtr<ZQTienLenGameScene> self(this);
    tienLenGame_->skipTurn(getRoom(), this, [self](ZQJsonResponse* response) { self->skipTurnCallback(response); });
    skipBtn_->runLoadingAnimation();
    return true;
}

bool ZQTienLenGameScene::removeSelectionPressed() {
    currentPlayerCardsView_->hand->setSelectedCards(engine::Vector<ZQCard*>());
    return true;
}

// The answer is not read here, because ZQTienLenGame shows the error of its own requests; only the
// button's loading look has to end.
void ZQTienLenGameScene::playCardsCallback(ZQJsonResponse*) { playBtn_->endLoadingAnimation(); }

void ZQTienLenGameScene::skipTurnCallback(ZQJsonResponse*) { skipBtn_->endLoadingAnimation(); }

void ZQTienLenGameScene::leaveRoom() { popOwnScene(); }
