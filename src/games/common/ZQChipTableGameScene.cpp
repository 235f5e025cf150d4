/*
 * Builds the shared parts of a table and redraws them from the round model. A subclass calls the
 * building methods first, in order: the phase title before its countdown, the bottom bar before
 * the bet buttons. After that, entering the stage and most observer calls lead to updateView,
 * which reads the model and calls the subclass's hooks for what differs. Each redraw collects the
 * seat centres by player id and then hands them to every bet cell. The chosen chip amount reaches
 * the cells through their betAmount, both on a tap and on a redraw.
 */
#include "games/common/ZQChipTableGameScene.h"

#include "games/common/ZQChipTableDiscView.h"
#include "games/common/ZQChipTableGame.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQPlayerView.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQRouletteBigChipView.h"
#include "table/ZQTotalBetView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

float unit(float value) { return ZQViewUtils::sizeForMinScale(value); }

// Both axes go through the same scale, so an offset keeps its direction on every screen shape.
engine::Vec2 offset(const engine::Vec2& design) { return engine::Vec2(unit(design.x), unit(design.y)); }

engine::Size seatSize() { return engine::Size(unit(101), unit(134)); }

constexpr float kSeatScale = 0.8f;

}  // namespace

ZQChipTableGameScene::~ZQChipTableGameScene() = default;

// The game is passed twice, once as the base scene's type and once as the round model read here.
// The model is held by a plain pointer without a retain, so it must outlive the scene.
bool ZQChipTableGameScene::initTable(ZQGame* game, ZQRoom* room, ZQChipTableGame* chipGame) {
    if (!ZQGameScene::init(game, room)) return false;
    chipGame_ = chipGame;
    return true;
}

// --- Building ---

void ZQChipTableGameScene::replaceTable(YWSprite* table, const engine::Size& size) {
    // The old picture leaves its parent before the field is overwritten. A null table therefore
    // leaves the scene with no table picture at all.
    if (getTableSprite()) getTableSprite()->removeFromParent();
    tableSprite_ = table;
    if (!table) return;
    table->setContentSize(size);
    ZQUtils::setHCenter(this, table);
    ZQUtils::setVCenter(this, table);
    getFrameContainer()->addChild(table);
}

ZQPlayerView* ZQChipTableGameScene::addOwnSeat(const engine::Vec2& place) {
    ownSeat_ = ZQPlayerView::createWithScale(ZQPlayerViewSideBottom, seatSize(), getGame(), kSeatScale);
    if (!ownSeat_) return nullptr;
    ownSeat_->setName("own seat");
    ownSeat_->setDelegate(this);
    if (ownSeat_->readyBetView) ownSeat_->readyBetView->forceInvisibleReadyBet();
    ZQUtils::setPositionFromCenter(this, ownSeat_, offset(place));
    addChild(ownSeat_);
    return ownSeat_;
}

// Puts the seat into the scene only. It takes part in the redraw once addToOtherSeats is called
// with it, and the order of those calls decides which seat is filled first.
ZQPlayerView* ZQChipTableGameScene::addIndexedSeat(int index, const engine::Vec2& place) {
    ZQPlayerView* seat = ZQPlayerView::createPositionByIndexWithScale(index, seatSize(), getGame(), kSeatScale);
    if (!seat) return nullptr;
    seat->setName("seat-" + std::to_string(index));
    seat->setDelegate(this);
    if (seat->readyBetView) seat->readyBetView->forceInvisibleReadyBet();
    addChild(seat);
    ZQUtils::setPositionFromCenter(this, seat, offset(place));
    return seat;
}

void ZQChipTableGameScene::addPhaseTitle(const engine::Size& size, const engine::Vec2& place) {
    // This text stands until updatePhaseTitle sets another.
    phaseLbl_ = YWLabel::createWithTTF("SẴN SÀNG?", "fonts/MyriadPro-Semibold.otf", ZQViewUtils::fontSizeForSize(28));
    if (!phaseLbl_) return;
    phaseLbl_->setName("phase");
    phaseLbl_->setTextColor(engine::Color4B(0, 0, 0, 255));
    phaseLbl_->setBackgroundImage("icon/xd_phase_bg.png");
    phaseLbl_->setContentSize(engine::Size(unit(size.width), unit(size.height)));
    phaseLbl_->setCenterAlignment();
    ZQUtils::setPositionFromCenter(this, phaseLbl_, offset(place));
    addChild(phaseLbl_);
}

void ZQChipTableGameScene::addCountdown(YWNode* badge) {
    // The badge is placed against the phase title, so without a title it is not added.
    if (!badge || !phaseLbl_) return;
    badge->setName("countdown");
    ZQUtils::setNodeToTheLeftOfNode(phaseLbl_, badge, -unit(25));
    ZQUtils::setVCenterSameWithNode(phaseLbl_, badge);
    addChild(badge);
}

void ZQChipTableGameScene::addDisc(ZQChipTableDiscView* disc) {
    discView_ = disc;
    if (!discView_) return;
    discView_->setName("disc");
    addChild(discView_);
}

// A cell must come through here to receive chip changes and redraws.
void ZQChipTableGameScene::addBetCell(ZQChipTableBetView* cell) {
    if (!cell) return;
    addChild(cell);
    betCells_.pushBack(cell);
}

void ZQChipTableGameScene::addTotalBetView(engine::Node* besideOf, float gap) {
    totalBetView_ = ZQTotalBetView::create();
    if (!totalBetView_) return;
    totalBetView_->setName("total bet");
    // Without a neighbour the view keeps its default position, and the caller has to place it.
    if (besideOf) {
        ZQUtils::setNodeToTheRightOfNode(besideOf, totalBetView_, unit(gap));
        ZQUtils::setVCenterSameWithNode(besideOf, totalBetView_);
    }
    addChild(totalBetView_);
}

// Siblings are drawn in the order they are added, so the bar lies over the tip and the tip over
// the dim picture.
void ZQChipTableGameScene::addBottomBar(const std::vector<int64_t>& chipValues, float chipY) {
    const engine::Size scene = getContentSize();
    dimSprite_ = ZQWidgetPictures::spriteOf("icon/black_semi_highlight.png", scene);
    if (dimSprite_) {
        dimSprite_->setVisible(false);
        addChild(dimSprite_);
    }
    roundTipLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(48));
    if (roundTipLbl_) {
        roundTipLbl_->setName("tip");
        roundTipLbl_->setTextColor(engine::Color4B(255, 255, 255, 255));
        roundTipLbl_->setBackgroundImage("icon/black_semi_bg.png");
        roundTipLbl_->setContentSize(engine::Size(unit(457), unit(51)));
        ZQUtils::setY(roundTipLbl_, unit(5));
        ZQUtils::setHCenter(this, roundTipLbl_);
        addChild(roundTipLbl_);
    }
    bottomBar_ = YWNode::create();
    bottomBar_->setName("bottom bar");
    bottomBar_->setContentSize(engine::Size(scene.width, unit(222)));
    addChild(bottomBar_);
    chipOutline_ = YWNode::create();
    chipOutline_->setContentSize(engine::Size(unit(95), unit(95)));
    chipOutline_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (YWSprite* ring = ZQWidgetPictures::spriteOf("icon/xd_chip_outline.png", chipOutline_->getContentSize())) {
        chipOutline_->addChild(ring);
    }
    // Added before the chips, so the ring lies beneath them, and because addChipBar already moves
    // it onto the first chip.
    bottomBar_->addChild(chipOutline_);
    addChipBar(chipValues, chipY);
}

void ZQChipTableGameScene::addChipBar(const std::vector<int64_t>& chipValues, float chipY) {
    const size_t count = chipValues.size();
    // Besides having nothing to draw, an empty list would make count - 1 wrap round, as size_t is
    // unsigned. The chosen amount then stays 0.
    if (count == 0) return;
    // Chips are 74 wide with gaps of 7, in design units. Five chips take 5 * 74 + 4 * 7 = 398, and
    // the row starts at half of what remains of the scene's width.
    const float width = unit(74) * count + unit(7) * (count - 1);
    float x = (getContentSize().width - width) / 2;
    for (ZQRouletteBigChipView* chip :
         ZQRouletteBigChipView::createEach(engine::Size(unit(74), unit(76)), chipValues, getGame(), getRoom())) {
        if (!chip) continue;
        chip->setName("chip-" + std::to_string(chip->getAmount()));
        ZQUtils::setPosition(chip, x, chipY);
        bottomBar_->addChild(chip);
        chipBtns_.pushBack(chip);
        // The tap handler captures the bare chip pointer; chipBtns_ holds a reference to the chip
        // for as long as the scene lives.
        ZQUtils::addTapForNode(chip, engine::Director::getInstance()->getEventDispatcher(),
                               [this, chip](engine::Touch*, engine::Event*) { return chipPressed(chip); });
        // One chip and one gap, 74 + 7. A chip that could not be created takes no step, so the
        // next one moves up into its place.
        x += unit(81);
    }
    // The first value is chosen before any tap; the cells receive it at the first updateView.
    selectedChipAmount_ = chipValues.front();
    if (!chipBtns_.empty()) centreOutlineOn(chipBtns_.front());
}

// Sets only the height within the bar, so the caller places the button horizontally. The bottom
// bar must exist by then.
ZQBtn* ZQChipTableGameScene::addBetButton(const std::string& text, const std::string& picture) {
    ZQBtn* button = ZQBtn::create(engine::Size(unit(152), unit(56)), text, picture);
    if (!button) return nullptr;
    button->setBtnType(ZQBtnTypeShrink);
    button->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
    ZQUtils::enableLblShadow(button->getLabel());
    ZQUtils::setY(button, unit(10));
    bottomBar_->addChild(button);
    return button;
}

// Chip and outline are both children of the bottom bar, so their positions share one coordinate
// space.
void ZQChipTableGameScene::centreOutlineOn(engine::Node* chip) {
    ZQUtils::setHCenterSameWithNode(chip, chipOutline_);
    ZQUtils::setVCenterSameWithNode(chip, chipOutline_);
}

// --- Stage ---

void ZQChipTableGameScene::onEnter() {
    // The scene observes only while it is on stage. Changes made while it was off are picked up by
    // the updateView at the end, which reads the current state afresh.
    ZQGameScene::onEnter();
    ZQGameManager::getInstance()->addObserver(this);
    ZQPlayerManager::getInstance()->addObserver(this);
    updateView();
}

void ZQChipTableGameScene::onExit() {
    ZQGameScene::onExit();
    ZQGameManager::forgetObserver(this);
    ZQPlayerManager::forgetObserver(this);
}

void ZQChipTableGameScene::leaveTable() {
    popOwnScene();
}

// --- Taps ---

bool ZQChipTableGameScene::chipPressed(ZQRouletteBigChipView* chip) {
    selectedChipAmount_ = chip->getAmount();
    centreOutlineOn(chip);
    // Passed on at once, so the next tap on a cell bets the new amount without waiting for a
    // redraw.
    for (ZQChipTableBetView* cell : betCells_) cell->betAmount = selectedChipAmount_;
    return true;
}

bool ZQChipTableGameScene::reusePressed(engine::Touch*, engine::Event*) {
    // The loading animation runs until reuseCallback, so every path of sendReuse has to end there.
    reuseBtn_->runLoadingAnimation();
    sendReuse();
    return true;
}

// A null response ends the loading animation without showing an error.
void ZQChipTableGameScene::reuseCallback(ZQJsonResponse* response) {
    reuseBtn_->endLoadingAnimation();
    if (response && !response->isSuccess()) ZQUtils::displayError(response->getError());
}

void ZQChipTableGameScene::showPlayGameBtns() {
    for (ZQRouletteBigChipView* chip : chipBtns_) chip->setVisible(true);
    chipOutline_->setVisible(true);
    // This class never sets reuseBtn_; a subclass without such a button leaves it null.
    if (reuseBtn_) reuseBtn_->setVisible(true);
}

void ZQChipTableGameScene::hidePlayGameBtns() {
    for (ZQRouletteBigChipView* chip : chipBtns_) chip->setVisible(false);
    chipOutline_->setVisible(false);
    if (reuseBtn_) reuseBtn_->setVisible(false);
}

// --- Observers ---

void ZQChipTableGameScene::gameManagerRoomStateChange(ZQGame*, ZQRoom* room) {
    if (!room || isOverlayRoom(room)) return;  // the Tài Xỉu room's changes reach every table under it
    setRoom(room);
    // The room is stored in any phase, but the result phase is not redrawn, because showWin would
    // start the winners' money animation again.
    if (!isResultPhase()) updateView();
}

void ZQChipTableGameScene::gameManagerDidMarkReady(ZQGame*, ZQRoom* room, bool) {
    setRoom(room);
    updateView();
}

void ZQChipTableGameScene::gameManagerDidLeaveRoom(ZQGame*, ZQRoom*) { leaveTable(); }

void ZQChipTableGameScene::playerManagerPlayerDidChange(ZQPlayer* player) {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    if (!player || !me || player->getIdObject() != me->getIdObject()) return;
    // Refreshes the own seat alone, without a full redraw, and only if it currently shows the
    // signed-in player.
    if (ownSeat_->getPlayer() && ownSeat_->getPlayer()->getIdObject() == me->getIdObject()) ownSeat_->updateView();
}

// --- Redraw ---

bool ZQChipTableGameScene::isResultPhase() const { return chipGame_ && chipGame_->phase == "result_phase"; }

// Null for no player and also for one who is not in the round, such as a spectator, so callers
// must check the result.
ZQXocdiaPlayer* ZQChipTableGameScene::recordOf(ZQPlayer* player) const {
    return player ? chipGame_->getPlayer(player->getIdObject()) : nullptr;
}

void ZQChipTableGameScene::showPhaseTitle(const std::string& text) {
    phaseLbl_->setString(text);
    phaseLbl_->setVisible(true);
}

void ZQChipTableGameScene::updateView() {
    ZQPlayer* me = ZQPlayerManager::getInstance()->getPlayer();
    updateCountdown(static_cast<float>(chipGame_->getSecondsToDisplay()));
    // Leaving stops the redraw here, before the seats and cells are drawn for a room that is gone.
    if (!ZQGameManager::getInstance()->getCurrentRoom()) {
        leaveTable();
        return;
    }
    const std::string phase = chipGame_->phase;
    // If the subclass leaves the tip empty, updateTip hides the tip and shows the bottom bar.
    std::string tip;
    updatePhaseTitle(phase, tip);
    phaseLbl_->setCenterAlignment();
    updateTip(tip);
    // These calls repeat at every redraw and rely on the disc ignoring a state it is already in.
    // The shaking stops before the bowl opens, as calculation_phase takes the else branch first.
    if (phase == "shake_phase") {
        discView_->runShakeAnimation();
    } else {
        discView_->stopShakeAnimation();
    }
    updateRoundExtras(phase);
    if (phase == "calculation_phase") discView_->runOpenBowlAnimation(chipGame_->binaryRoll);
    if (phase == "start_phase") {
        discView_->runCloseBowlAnimation();
        cleanupSeatsAfterGame();
    }

    ZQXocdiaPlayer* mine = recordOf(me);
    // A player without a record counts as having bet 0, which hides the total.
    const int64_t total = mine ? mine->getChipData()->getTotalBet() : 0;
    totalBetView_->setVisible(total >= 1);
    if (total >= 1) totalBetView_->updateBet(total);

    // Filled afresh at each redraw and complete before the first cell is updated, since a cell may
    // need the centre of any player's seat.
    ZQChipTableBetView::SeatPoints points;
    updateBankerPart(points);
    updateOwnPart(me, points);
    updateOtherSeats(me, points);
    // Id 0 is the aggregate record, so the chips of all unlisted players get this node's centre.
    points[0] = ZQUtils::getCenter(aggregateSeatNode());
    for (ZQChipTableBetView* cell : betCells_) {
        updateBetCell(cell, points);
        cell->betAmount = selectedChipAmount_;
    }
    // Has to follow updateTip, which shows the bar again whenever there is no tip.
    if (phase == "result_phase") bottomBar_->setVisible(false);
}

// The tip and the bottom bar take turns: exactly one of them is visible after this call.
void ZQChipTableGameScene::updateTip(const std::string& tip) {
    const bool hasTip = !tip.empty();
    if (hasTip) {
        roundTipLbl_->setString(tip);
        roundTipLbl_->setCenterAlignment();
        ZQUtils::setHCenter(this, roundTipLbl_);
        ZQUtils::setY(roundTipLbl_, unit(10));
    }
    roundTipLbl_->setVisible(hasTip);
    bottomBar_->setVisible(!hasTip);
}

void ZQChipTableGameScene::cleanupSeatsAfterGame() {
    ownSeat_->cleanupViewAfterGame();
    for (ZQPlayerView* seat : otherSeats_) seat->cleanupViewAfterGame();
}

// Shows the chips and the reuse button at every redraw, which undoes an earlier hidePlayGameBtns.
// A subclass that wants them hidden for a banker has to override this.
void ZQChipTableGameScene::updateOwnPart(ZQPlayer* me, ZQChipTableBetView::SeatPoints& points) {
    showPlayGameBtns();
    showOwnSeat(me, points);
}

void ZQChipTableGameScene::showOwnSeat(ZQPlayer* me, ZQChipTableBetView::SeatPoints& points) {
    if (me) points[me->getIdObject()] = ZQUtils::getCenter(ownSeat_);
    // The player is set before the win is shown, so that the result lands on a seat that already
    // holds him. With nobody signed in, the seat gets null and no point is recorded.
    ownSeat_->setData(me, getGame(), getRoom(), false, 0);
    if (isResultPhase()) showWin(ownSeat_, recordOf(me));
    ownSeat_->setVisible(true);
}

// The round's players in the session's order take the seats, but for the signed-in player and the
// banker, who have their own seats, and players the room does not seat.
void ZQChipTableGameScene::updateOtherSeats(ZQPlayer* me, ZQChipTableBetView::SeatPoints& points) {
    // Counts the seats filled so far and moves on only when a player is really seated, so skipped
    // records leave no gaps. For records 5 (signed in), 7 (banker), 9, 11 and 13 with two seats, 9
    // takes seat 0, 11 takes seat 1 and 13 gets neither a seat nor a point.
    size_t next = 0;
    ZQRoom* room = getRoom();
    for (ZQXocdiaPlayer* record : chipGame_->players) {
        const int32_t id = record->getPlayerId();
        if (me && id == me->getIdObject()) continue;
        if (room && room->isOwner(id)) continue;
        if (next >= otherSeats_.size()) continue;
        ZQPlayer* player = room ? room->getPlayer(id) : nullptr;
        if (!player) continue;
        ZQPlayerView* seat = otherSeats_.at(next++);
        points[id] = ZQUtils::getCenter(seat);
        seat->setData(player, getGame(), room, false, 0);
        if (isResultPhase()) showWin(seat, record);
    }
    // The remaining seats are emptied, or they would go on showing players of an earlier redraw.
    for (; next < otherSeats_.size(); ++next) otherSeats_.at(next)->setData(nullptr, getGame(), room, false, 0);
}

void ZQChipTableGameScene::showWin(ZQPlayerView* seat, ZQXocdiaPlayer* record) {
    // Any result other than "win" shows nothing here, and neither does a missing record.
    if (!record || record->getResult().asString() != "win") return;
    // The two amounts differ: the result shows the record's change, while the animation runs with
    // its total gain.
    seat->displayResult(record->getResult(), record->getChange(), 0);
    seat->runChangeMoneyAnimation(record->getTotalGain(), "", this);
}
