/*
 * Wraps a scroll view and adds pull-to-refresh at the top and loading of more content at the end.
 * A scheduled callback compares the scroll offset with a threshold and starts either one, telling
 * the delegate. A refresh runs from beginRefreshing to endRefreshing, which the owner must call,
 * then through a fade-out to the final callback. isRefreshing_ and endPending_ mark these phases
 * and keep a second refresh from starting in between.
 */
#include "widgets/YWRefreshControl.h"

#include "kit/YWActivityIndicatorView.h"
#include "util/ZQViewUtils.h"
#include "widgets/YWRefreshControlDelegate.h"

#include "engine/scene/actions/CallFunc.h"
#include "engine/scene/actions/FadeOut.h"
#include "engine/scene/actions/Sequence.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

using engine::Size;
using engine::Vec2;

namespace {

const char* const kFollowKey = "yw_refresh_follow";
const char* const kEndKey = "yw_refresh_end";

}  // namespace

YWRefreshControl* YWRefreshControl::create(engine::ScrollView* scrollView) {
    return engine::createWith<YWRefreshControl>(
        [&](YWRefreshControl* control) { return control->initWithScrollView(scrollView); });
}

bool YWRefreshControl::initWithScrollView(engine::ScrollView* scrollView) {
    if (!scrollView || !YWNode::init()) {
        return false;
    }
    scrollView_ = scrollView;
    const Size viewSize = scrollView->getViewSize();
    setContentSize(viewSize);
    scrollView_->setPosition(Vec2::ZERO);
    addChild(scrollView_);

    const float band = ZQViewUtils::sizeForYSize(kPullDistance);
    const float side = ZQViewUtils::sizeForMinScale(40);
    topIndicator_ = YWActivityIndicatorView::create(Size(side, side));
    bottomIndicator_ = YWActivityIndicatorView::create(Size(side, side));
    if (!topIndicator_ || !bottomIndicator_) {
        return false;
    }
    // Centres the indicator in the band at the top edge: view height 400, band 80 and side 40 give
    // y 340, so its middle is at 360.
    topIndicator_->setPosition((viewSize.width - side) / 2, viewSize.height - band / 2 - side / 2);
    bottomIndicator_->setPosition((viewSize.width - side) / 2, band / 2 - side / 2);
    for (YWActivityIndicatorView* indicator : {topIndicator_, bottomIndicator_}) {
        indicator->setCascadeOpacityEnabled(true);
        indicator->setVisible(false);
        addChild(indicator, 1);
    }
    schedule([this](float dt) { followScrollView(dt); }, kFollowKey);
    return true;
}

// The offset at which the content's top meets the view's top, lowered by the inset. View 400 and
// content 1000 at scale 1 give -600, or -680 with inset 80; content of 300 gives 100.
float YWRefreshControl::topRestingOffsetY(float topInset) const {
    const Size& content = scrollView_->getContainer()->getContentSize();
    return scrollView_->getViewSize().height - content.height * scrollView_->getContainer()->getScaleY() - topInset;
}

// Positive once the content is pulled below its resting place: rest -600 and offset -650 give 50.
float YWRefreshControl::pullPastTop() const {
    return topRestingOffsetY(0) - scrollView_->getContentOffset().y;
}

float YWRefreshControl::pullPastBottom() const {
    // Content shorter than the view rests at the top, so its end is there too.
    return scrollView_->getContentOffset().y - std::max(0.f, topRestingOffsetY(0));
}

// The insets are read back first so that the other sides keep their values.
void YWRefreshControl::setTopInset(float inset) {
    engine::ScrollView::Insets insets = scrollView_->getContentInsets();
    insets.top = inset;
    scrollView_->setContentInsets(insets);
}

void YWRefreshControl::setBottomInset(float inset) {
    engine::ScrollView::Insets insets = scrollView_->getContentInsets();
    insets.bottom = inset;
    scrollView_->setContentInsets(insets);
}

void YWRefreshControl::followScrollView(float dt) {
    if (isRefreshing_) {
        refreshSeconds_ += dt;
    }
    const float threshold = ZQViewUtils::sizeForYSize(kPullDistance);
    // Only the player's pull starts a refresh: the list scrolling back after one passes the same offsets.
    if (!isRefreshing_ && !endPending_ && scrollView_->isDragging() && pullPastTop() >= threshold) {
        beginRefreshing();
    }
    if (shouldRunInfiniteLoading_ && !isRefreshing_ && pullPastBottom() >= threshold) {
        // Cleared before the delegate call, so the end is reported once until the owner sets it
        // again, which it may do inside the callback. The bottom inset stays, leaving room for the
        // indicator.
        shouldRunInfiniteLoading_ = false;
        bottomIndicator_->setVisible(true);
        bottomIndicator_->startAnimation();
        if (delegate_) {
            delegate_->didReachBottom(this);
        }
    }
}

void YWRefreshControl::beginRefreshing() {
    if (isRefreshing_ || endPending_) {
        return;
    }
    const float band = ZQViewUtils::sizeForYSize(kPullDistance);
    topIndicator_->stopAllActions();
    topIndicator_->setOpacity(255);
    topIndicator_->setVisible(true);
    topIndicator_->startAnimation();
    setTopInset(band);
    // During a drag the finger holds the offset, so only a refresh started without one scrolls the
    // band into view.
    if (!scrollView_->isDragging()) {
        Vec2 offset = scrollView_->getContentOffset();
        scrollView_->setContentOffsetInDuration(Vec2(offset.x, topRestingOffsetY(band)), kRevealSeconds);
    }
    // The state is complete before the delegate runs, so a delegate that calls endRefreshing at
    // once is handled properly.
    refreshSeconds_ = 0;
    isRefreshing_ = true;
    if (delegate_) {
        delegate_->didStartRefreshing(this);
    }
}

void YWRefreshControl::endRefreshing() {
    if (!isRefreshing_ || endPending_) {
        return;
    }
    endPending_ = true;
    // A quick refresh is held to the minimum time: with a minimum of 1 second and 0.4 elapsed, the
    // end waits 0.6.
    float rest = kMinimumRefreshSeconds - refreshSeconds_;
    if (rest <= 0) {
        finishRefreshing();
        return;
    }
    scheduleOnce([this](float) { finishRefreshing(); }, rest, kEndKey);
}

void YWRefreshControl::finishRefreshing() {
    // endPending_ stays set through the fade, so no new refresh can start until
    // didFadeOutTopIndicator clears it.
    isRefreshing_ = false;
    topIndicator_->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeOutSeconds),
                                                      engine::CallFunc::create([this] { didFadeOutTopIndicator(); }),
                                                      nullptr));
}

void YWRefreshControl::didFadeOutTopIndicator() {
    topIndicator_->stopAnimation();
    topIndicator_->setVisible(false);
    topIndicator_->setOpacity(255);
    setTopInset(0);
    Vec2 offset = scrollView_->getContentOffset();
    float top = topRestingOffsetY(0);
    // Scrolls back only if the list still rests in the revealed band; a player who has scrolled
    // further down is left there.
    if (offset.y < top) {
        scrollView_->setContentOffsetInDuration(Vec2(offset.x, top), kRevealSeconds);
    }
    // Cleared before the delegate call, so the delegate can begin another refresh from it.
    endPending_ = false;
    if (delegate_) {
        delegate_->didEndRefreshing(this);
    }
}

void YWRefreshControl::setShouldRunInfiniteLoading(bool shouldRun) {
    shouldRunInfiniteLoading_ = shouldRun;
    setBottomInset(shouldRun ? ZQViewUtils::sizeForYSize(kPullDistance) : 0);
}

// Only the indicator is reset; to load again or drop the bottom inset, the owner calls
// setShouldRunInfiniteLoading.
void YWRefreshControl::endInfiniteLoading() {
    bottomIndicator_->stopAnimation();
    bottomIndicator_->setVisible(false);
}
