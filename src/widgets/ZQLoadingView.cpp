/*
 * Strips the modal panel down to its dim picture and a spinner, which starts when the view enters
 * the scene and stops when it leaves.
 */
#include "widgets/ZQLoadingView.h"

#include "kit/YWActivityIndicatorView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

ZQLoadingView* ZQLoadingView::create(const engine::Size& size) {
    return engine::createWith<ZQLoadingView>([&](ZQLoadingView* view) { return view->initWithSize(size); });
}

bool ZQLoadingView::initWithSize(const engine::Size& size) {
    if (!ZQModalView::initWithSize(size)) {
        return false;
    }
    // The base has already built both parts, so they are taken out again; their getters return
    // null afterwards.
    removePanelBackground();
    removeCloseBtn();
    float side = ZQViewUtils::sizeForMinScale(100);
    spinner_ = YWActivityIndicatorView::create(engine::Size(side, side));
    if (!spinner_) {
        return false;
    }
    ZQUtils::setHCenter(this, spinner_);
    ZQUtils::setVCenter(this, spinner_);
    addChild(spinner_, 1);
    return true;
}

void ZQLoadingView::onEnter() {
    ZQModalView::onEnter();
    spinner_->startAnimation();
}

void ZQLoadingView::onExit() {
    // The base tells the modal delegate first, so didDismiss runs before the spinner stops.
    ZQModalView::onExit();
    spinner_->stopAnimation();
}
