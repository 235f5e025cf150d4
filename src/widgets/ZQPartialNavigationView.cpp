/*
 * Keeps a stack of panels of which the last one is also the container's child. pushView and
 * popView change the stack, the child and the panel's back link together, so a panel in the stack
 * can find its container.
 */
#include "widgets/ZQPartialNavigationView.h"

#include "widgets/ZQPartialView.h"

#include "engine/base/Ref.h"
#include "engine/ui/CreateWith.h"

ZQPartialNavigationView* ZQPartialNavigationView::create(const engine::Size& size) {
    return engine::createWith<ZQPartialNavigationView>(
        [&](ZQPartialNavigationView* view) { return view->initWithSize(size); });
}

bool ZQPartialNavigationView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    return true;
}

ZQPartialNavigationView::~ZQPartialNavigationView() {
    // A panel kept alive elsewhere must not reach a container that is gone.
    for (ZQPartialView* panel : views_) {
        // A panel may have been linked to another container since; that link is left alone.
        if (panel->getNavigationView() == this) {
            panel->setNavigationView(nullptr);
        }
    }
}

ZQPartialView* ZQPartialNavigationView::getTopView() const {
    return views_.empty() ? nullptr : views_.back();
}

void ZQPartialNavigationView::pushView(ZQPartialView* panel) {
    if (!panel || views_.contains(panel)) {
        return;
    }
    // Leaving its old parent could free the panel before the stack retains it.
    engine::RefPtr<ZQPartialView> keep(panel);
    if (ZQPartialView* top = getTopView()) {
        // Without cleanup the hidden panel keeps its actions and timers for when popView shows it
        // again.
        top->removeFromParentAndCleanup(false);
    }
    if (panel->getParent()) {
        panel->removeFromParent();
    }
    panel->setNavigationView(this);
    views_.pushBack(panel);
    addChild(panel);
}

void ZQPartialNavigationView::popView() {
    if (views_.size() < 2) {
        return;
    }
    // Keeps the panel alive while it loses its parent and its place in the stack.
    engine::RefPtr<ZQPartialView> top(views_.back());
    top->removeFromParent();
    top->setNavigationView(nullptr);
    views_.eraseObject(top.get());
    addChild(views_.back());
}
