/*
 * Shows a row of chips through a clipping window and pages it sideways by one window width. The
 * base class supplies the row, the chip values and the selected chip; this class decides where the
 * row hangs, which chip is selected first and which taps count. The row's x is the paging state: 0
 * shows its start, and window width minus row width shows its end. Both arrows read that x, choose
 * a target within those limits and hand it to moveRowTo.
 */
#include "games/sicbo/ZQSicboWheelChipHolderView.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "games/sicbo/ZQSicboGame.h"
#include "table/ZQRouletteBigChipView.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include <algorithm>
#include <cmath>

namespace {

// Marks the row's page move, so that a new move or a direct placement can stop the one still
// running.
constexpr int kMoveTag = 4811;

float x(float value) { return ZQViewUtils::sizeForXSize(value); }
float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

bool outsideTargetCountry() { return ZQSoundUtils::getInstance()->isGeoTarget(); }

}  // namespace

ZQSicboWheelChipHolderView* ZQSicboWheelChipHolderView::create(ZQSicboGame* game) {
    return engine::createInitialised<ZQSicboWheelChipHolderView>(game);
}

bool ZQSicboWheelChipHolderView::init(ZQSicboGame* game) {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(x(386), x(80)));
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    leftArrow_ = ZQBtn::createWithSprite(engine::Size(x(43), x(56)), "", "icon/chip_arrow_left.png");
    rightArrow_ = ZQBtn::createWithSprite(engine::Size(x(43), x(56)), "", "icon/chip_arrow_right.png");
    engine::DrawNode* stencil = engine::DrawNode::create();
    window_ = engine::ClippingNode::create(stencil);
    if (!leftArrow_ || !rightArrow_ || !stencil || !window_) return false;
    addChild(leftArrow_);
    ZQUtils::setX(leftArrow_, x(10));
    ZQUtils::setVCenter(this, leftArrow_);
    ZQUtils::addTapForNode(leftArrow_, dispatcher, [this](engine::Touch* touch, engine::Event* event) {
        return leftArrowPressed(touch, event);
    });
    addChild(rightArrow_);
    ZQUtils::setPaddingRight(this, rightArrow_, x(10));
    ZQUtils::setVCenter(this, rightArrow_);
    ZQUtils::addTapForNode(rightArrow_, dispatcher, [this](engine::Touch* touch, engine::Event* event) {
        return rightArrowPressed(touch, event);
    });
    const engine::Size windowSize(x(290), x(80));
    window_->setContentSize(windowSize);
    // The stencil covers the window's full size; the parts of the row outside this rectangle are
    // not drawn.
    stencil->drawSolidRect(engine::Vec2::ZERO, engine::Vec2(windowSize.width, windowSize.height),
                           engine::Color4F(1, 1, 1, 1));
    addChild(window_);
    ZQUtils::setHCenter(this, window_);
    ZQUtils::setY(window_, 0);
    // This is the test of keepsToThreeChips made on the game's own list, because initChips has not
    // run yet.
    const bool fewer = outsideTargetCountry() && game && game->getChipValues().size() > 2;
    const Geometry geometry{engine::Size(m(64), m(64)), m(2), m(10), x(80), windowSize.height};
    // The cast of -1 gives the largest size_t, which means no limit on the number of chips. The
    // callback hangs the row in the window instead of the holder, so that it is clipped.
    if (!initChips(game, fewer ? 3 : static_cast<size_t>(-1), geometry, [this](YWNode* row) { window_->addChild(row); })) {
        return false;
    }
    getMarker()->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 360)));
    return true;
}

// The size test also guards moneyCandidate, which reads index 2.
bool ZQSicboWheelChipHolderView::keepsToThreeChips() const {
    return outsideTargetCountry() && getChipValues().size() > 2;
}

int64_t ZQSicboWheelChipHolderView::firstSelection() const {
    const std::vector<int64_t>& chips = getChipValues();
    if (chips.empty()) return 0;
    if (outsideTargetCountry()) return chips.front();
    // The last value that also has a view: with six values and four views this is index 3.
    return chips[std::min(chips.size(), getChipViews().size()) - 1];
}

int64_t ZQSicboWheelChipHolderView::moneyCandidate(int64_t balance) const {
    if (keepsToThreeChips()) return getChipValues()[2];
    return ZQSicboChipHolderBase::moneyCandidate(balance);
}

float ZQSicboWheelChipHolderView::pageWidth() const { return window_->getContentSize().width; }

// The row shows the page of the selected chip, or ends against the window's right edge.
void ZQSicboWheelChipHolderView::refreshSelectionPosition() {
    ZQRouletteBigChipView* chip = selectedChip();
    // There is nothing to line up without a selected chip, or while the row does not hang in the
    // window.
    if (!chip || getChipRow()->getParent() != window_) return;
    const float page = pageWidth();
    const float k = std::floor(ZQUtils::getXCenter(chip) / page);
    // A page move still running would go on shifting the row after it has been placed.
    getChipRow()->stopActionByTag(kMoveTag);
    // With a window of 290 and a row of 700, a chip centred at 400 is on page 1 and gives x -290.
    // One centred at 650 is on page 2, and -580 is held at 290 - 700 = -410.
    ZQUtils::setX(getChipRow(), std::max(-k * page, page - ZQUtils::getWidth(getChipRow())));
}

bool ZQSicboWheelChipHolderView::leftArrowPressed(engine::Touch*, engine::Event*) {
    const float rowX = ZQUtils::getX(getChipRow());
    if (rowX == 0) return true;
    // From -410 with a page of 290 the row goes to -120; the next press would reach 170 and is
    // held at 0.
    moveRowTo(rowX + pageWidth() < 0 ? rowX + pageWidth() : 0);
    return true;
}

bool ZQSicboWheelChipHolderView::rightArrowPressed(engine::Touch*, engine::Event*) {
    const float rowX = ZQUtils::getX(getChipRow());
    const float page = pageWidth();
    const float rowWidth = ZQUtils::getWidth(getChipRow());
    // True when the row's right end already lies inside the window, as with a row narrower than
    // the window, so there is nothing more to show.
    if (rowX - page < -rowWidth) return true;
    // With a row of 700 and a page of 290, the presses lead from 0 to -290, then to -410 instead
    // of -580, which keeps the row's end at the window's edge.
    moveRowTo(page - rowWidth < rowX - page ? rowX - page : page - rowWidth);
    return true;
}

void ZQSicboWheelChipHolderView::moveRowTo(float targetX) {
    YWNode* row = getChipRow();
    row->stopActionByTag(kMoveTag);
    // MoveBy takes a distance, so it is measured from the row's present x after the old move has
    // stopped. The row then reaches the target even if that move was cut short.
    engine::Action* move = engine::MoveBy::create(kPageSeconds, engine::Vec2(targetX - ZQUtils::getX(row), 0));
    move->setTag(kMoveTag);
    row->runAction(move);
}

// Chips scrolled out of the window are not drawn but keep their positions, so taps outside the
// window are refused.
bool ZQSicboWheelChipHolderView::acceptsTap(engine::Touch* touch) const {
    const engine::Vec2 point = window_->convertTouchToNodeSpace(touch);
    return engine::Rect(0, 0, window_->getContentSize().width, window_->getContentSize().height).containsPoint(point);
}
