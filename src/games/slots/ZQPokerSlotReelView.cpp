/*
 * Runs a column as two overlapping nodes: the content cells shown at rest and the clipped filler
 * shown while it spins. startTicking resets the counters and schedules updateAnimation, which
 * scrolls the filler until both the stop tick and a result have come and then gives each further
 * tick to bounce. updateReel writes the result into the content cells while they are hidden, so it
 * may arrive at any moment of the scrolling. bounce ends the timer by itself; stopSpin and
 * cleanupAnimation cut it short.
 */
#include "games/slots/ZQPokerSlotReelView.h"

#include "engine/ui/ClippingNode.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/DrawNode.h"
#include "games/slots/ZQPokerSlotReelViewDelegate.h"
#include "games/slots/ZQPokerSlotSquareSlotView.h"
#include "games/slots/ZQSlotSymbolPictures.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <cstdlib>

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

constexpr int kRows = 3;
constexpr int kFillerCells = 4;
constexpr float kFillerStep = 120;
// The stop drops the column by 30 and raises it by 3 on each of eight ticks, which makes up 24;
// the last tick closes the remaining 6 by setting the position to 0.
constexpr float kBounceDrop = 30;
constexpr float kBounceRise = 3;

// A filler cell shows a scatter badge one time in eight.
bool randomScatter() {
    return (lrand48() & 7) == 0;
}

}  // namespace

ZQPokerSlotReelView* ZQPokerSlotReelView::create(int reelIndex, const std::string& gameCode) {
    return engine::createWith<ZQPokerSlotReelView>(
        [&](ZQPokerSlotReelView* reel) { return reel->init(reelIndex, gameCode); });
}

ZQPokerSlotReelView::~ZQPokerSlotReelView() = default;

bool ZQPokerSlotReelView::init(int reelIndex, const std::string& gameCode) {
    if (!YWNode::init()) return false;
    const float side = s(ZQPokerSlotSquareSlotView::kSide);
    const engine::Size size(side, side * kRows);
    setContentSize(size);
    reelIndex_ = reelIndex;
    gameCode_ = gameCode;
    contentNode_ = YWNode::create();
    fillerNode_ = YWNode::create();
    clippingNode_ = engine::ClippingNode::create();
    engine::DrawNode* stencil = engine::DrawNode::create();
    if (!contentNode_ || !fillerNode_ || !clippingNode_ || !stencil) return false;
    contentNode_->setContentSize(size);
    // Rows are built from the bottom up, with y growing upwards, and each goes in at the front of
    // the list, so index 0 is the top row as results expect.
    for (int row = 0; row < kRows; ++row) {
        ZQPokerSlotSquareSlotView* cell = ZQPokerSlotSquareSlotView::create();
        if (!cell) return false;
        ZQUtils::setY(cell, side * row);
        contentNode_->addChild(cell);
        contentCells_.insert(0, cell);
    }
    addChild(contentNode_);
    fillerNode_->setContentSize(size);
    for (int i = 0; i < kFillerCells; ++i) {
        ZQPokerSlotSquareSlotView* cell = ZQPokerSlotSquareSlotView::create();
        if (!cell) return false;
        ZQUtils::setY(cell, side * i);
        // The filler needs symbols from the start, because startTicking shows it before the first
        // tick has recycled a cell.
        cell->updateView(getRandomCard(), randomScatter(), gameCode_);
        fillerNode_->addChild(cell);
        fillerCells_.pushBack(cell);
    }
    // The stencil is a filled rectangle the size of the column; it cuts off the fourth filler
    // cell, which lies above the three visible rows.
    stencil->drawSolidRect(engine::Vec2::ZERO, engine::Vec2(size.width, size.height), engine::Color4F(1, 1, 1, 1));
    clippingNode_->setStencil(stencil);
    clippingNode_->setContentSize(size);
    clippingNode_->setIgnoreAnchorPointForPosition(true);
    clippingNode_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    clippingNode_->setPosition(0, 0);
    clippingNode_->addChild(fillerNode_);
    clippingNode_->setVisible(false);
    addChild(clippingNode_);
    return true;
}

void ZQPokerSlotReelView::setSymbolPictures(ZQSlotSymbolPictures* pictures) {
    symbolPictures_.reset(pictures);
}

std::string ZQPokerSlotReelView::getRandomCard() const {
    // The game code chooses the symbol set, so the random index and the code lookup must get the
    // same flag.
    const bool poker = ZQSlotSymbolPictures::isPokerCode(gameCode_);
    return ZQSlotSymbolPictures::codeAt(poker, ZQSlotSymbolPictures::randomIndex(poker));
}

void ZQPokerSlotReelView::runSpin() {
    // Reel 0 may stop from tick 55 and reel 4 from 55 + 4 × 10 = 95, about 3.2 seconds in, so the
    // columns stop one after another when the result is there in time.
    startTicking(kFirstStopTick + kStopTickStep * reelIndex_);
}

void ZQPokerSlotReelView::runSpinAnimation(const engine::Vector<ZQPokerSlotSquareSlot*>& cells) {
    updateReel(cells);
    startTicking(60 + 20 * static_cast<int>(lrand48() % 5));
    // startTicking clears this flag, so it is set afterwards; in the other order the reel would
    // scroll on until another result came.
    isResultReceived_ = true;
}

void ZQPokerSlotReelView::startTicking(int stopTick) {
    contentNode_->setVisible(false);
    clippingNode_->setVisible(true);
    // A flag left over from the previous spin would let the reel stop on the old cells before the
    // new result is there.
    isResultReceived_ = false;
    isSpinning_ = true;
    tickCount_ = 0;
    bounceCount_ = 0;
    stopTick_ = stopTick;
    // The key is what bounce, stopSpin and cleanupAnimation cancel the timer by.
    schedule([this](float dt) { updateAnimation(dt); }, kTickInterval, kTickKey);
}

void ZQPokerSlotReelView::receiveResult(const engine::Vector<ZQPokerSlotSquareSlot*>& cells) {
    updateReel(cells);
    isResultReceived_ = true;
}

void ZQPokerSlotReelView::updateReel(const engine::Vector<ZQPokerSlotSquareSlot*>& cells) {
    // Surplus cells are ignored, and a row without a new cell keeps its old symbol.
    const size_t rows = std::min(cells.size(), contentCells_.size());
    for (size_t row = 0; row < rows; ++row) {
        ZQPokerSlotSquareSlot* cell = cells.at(row);
        contentCells_.at(row)->updateView(cell->getCard(), cell->getIsScatter(), gameCode_);
    }
}

void ZQPokerSlotReelView::stopSpin() {
    unschedule(kTickKey);
    isSpinning_ = false;
    clippingNode_->setVisible(false);
    contentNode_->setVisible(true);
}

void ZQPokerSlotReelView::updateAnimation(float) {
    ++tickCount_;
    // An early result waits for the stop tick, and a late one keeps the filler running past it.
    // Once both hold they stay true until the next start, so every later tick goes to bounce.
    if (tickCount_ >= stopTick_ && isResultReceived_) {
        bounce();
    } else {
        scrollFiller();
    }
}

void ZQPokerSlotReelView::bounce() {
    clippingNode_->setVisible(false);
    contentNode_->setVisible(true);
    ++bounceCount_;
    if (bounceCount_ == 1) {
        ZQUtils::setY(contentNode_, ZQUtils::getY(contentNode_) - s(kBounceDrop));
    } else if (bounceCount_ < kBounceTicks) {
        ZQUtils::setY(contentNode_, ZQUtils::getY(contentNode_) + s(kBounceRise));
    } else {
        // The timer, the flag and the position are settled before the delegate is told, so a new
        // spin started from that call is not undone here.
        unschedule(kTickKey);
        isSpinning_ = false;
        ZQUtils::setPosition(contentNode_, 0, 0);
        if (delegate_) delegate_->didFinishSpinning(this);
    }
}

// Each filler cell moves down a step; the one that has left the bottom takes a new symbol and goes
// back on top of the highest, so four cells cover the column without a gap.
void ZQPokerSlotReelView::scrollFiller() {
    ZQPokerSlotSquareSlotView* highest = nullptr;
    ZQPokerSlotSquareSlotView* recycled = nullptr;
    const float step = s(kFillerStep);
    for (ZQPokerSlotSquareSlotView* cell : fillerCells_) {
        if (!highest || ZQUtils::getY(cell) > ZQUtils::getY(highest)) highest = cell;
        ZQUtils::setY(cell, ZQUtils::getY(cell) - step);
        // A cell counts as gone only when its top edge is below the bottom of the column, that is,
        // when y is less than minus its height.
        if (ZQUtils::getY(cell) < -ZQUtils::getHeight(cell)) {
            giveFillerSymbol(cell);
            recycled = cell;
        }
    }
    // Done after the loop, when the highest cell has taken its own step, so the recycled one lands
    // exactly one cell height above it.
    if (recycled && highest) ZQUtils::setY(recycled, ZQUtils::getY(highest) + ZQUtils::getHeight(highest));
}

void ZQPokerSlotReelView::giveFillerSymbol(ZQPokerSlotSquareSlotView* cell) {
    const bool scatter = randomScatter();
    if (!symbolPictures_) {
        cell->updateView(getRandomCard(), scatter, gameCode_);
        return;
    }
    const size_t index = symbolPictures_->randomIndex();
    // This route doesn't hand the game code to the cell, so the badge is limited to the poker set
    // here.
    cell->showSymbolPicture(symbolPictures_->textureAt(index), symbolPictures_->pathAt(index),
                            scatter && symbolPictures_->isPoker());
}

void ZQPokerSlotReelView::switchFromAnimationToContentView() {
    clippingNode_->setVisible(false);
    contentNode_->setVisible(true);
}

// Puts the content node back in place and ends the timer but leaves visibility alone;
// switchFromAnimationToContentView makes that swap.
void ZQPokerSlotReelView::cleanupAnimation() {
    ZQUtils::setPosition(contentNode_, 0, 0);
    unschedule(kTickKey);
    isSpinning_ = false;
}

void ZQPokerSlotReelView::displayWinAnimation() {
    for (ZQPokerSlotSquareSlotView* cell : contentCells_) cell->displayWinAnimation();
}

void ZQPokerSlotReelView::stopWinAnimation() {
    for (ZQPokerSlotSquareSlotView* cell : contentCells_) cell->stopWinAnimation();
}
