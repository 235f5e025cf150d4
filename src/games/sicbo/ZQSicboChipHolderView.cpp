/*
 * Gives the shared chip row a horizontally scrolling window. The base class builds the chips and
 * passes the row to a lambda, which makes it the scroll view's container; from then on each
 * selection is brought into view by changing the content offset.
 */
#include "games/sicbo/ZQSicboChipHolderView.h"

#include "engine/base/Log.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Touch.h"
#include "engine/ui/ScrollView.h"
#include "table/ZQRouletteBigChipView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

namespace {

float m(float value) { return ZQViewUtils::sizeForMinScale(value); }

}  // namespace

ZQSicboChipHolderView* ZQSicboChipHolderView::create(ZQSicboGame* game) {
    return engine::createInitialised<ZQSicboChipHolderView>(game);
}

bool ZQSicboChipHolderView::init(ZQSicboGame* game) {
    if (!YWNode::init()) return false;
    const engine::Size size(m(445), m(90));
    setContentSize(size);
    scrollView_ = engine::ScrollView::create(size);
    if (!scrollView_) return false;
    scrollView_->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    addChild(scrollView_);
    const Geometry geometry{engine::Size(m(66), m(68)), m(10), m(14), m(95), size.height};
    // The largest size_t exceeds the number of chips, so the base class's minimum shows them all.
    return initChips(game, static_cast<size_t>(-1), geometry, [this](YWNode* row) {
        scrollView_->setContainer(row);
        scrollView_->setContentSize(row->getContentSize());
    });
}

// The selected chip with 10 around it: scrolled back to the start when it lies left of the view,
// scrolled so that it ends at the view's edge when it passes the right.
void ZQSicboChipHolderView::refreshSelectionPosition() {
    ZQRouletteBigChipView* chip = selectedChip();
    if (!chip || scrollView_->getContainer() != getChipRow()) return;
    const float left = ZQUtils::getX(chip) - m(10);
    const float right = ZQUtils::getMaxX(chip) + m(10);
    // The offset goes negative as the row moves left, so its negation is the row position at the
    // window's left edge.
    const float visibleLeft = -scrollView_->getContentOffset().x;
    const float width = getContentSize().width;
    engine::log("x max, view rect %f %f %f %f", left, right, visibleLeft, width);
    if (left < visibleLeft) {
        scrollView_->setContentOffset(engine::Vec2(0, 0));
    } else if (right > width) {
        // At scale 1 the sixth chip starts at 410 and right is 486, so the offset becomes 445 -
        // 486 = -41.
        scrollView_->setContentOffset(engine::Vec2(width - right, 0));
    }
}

bool ZQSicboChipHolderView::acceptsTap(engine::Touch* touch) const {
    const engine::Vec2 point = convertTouchToNodeSpace(touch);
    return engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(point);
}
