/*
 * Creates a touch-absorbing panel and closes it by way of its navigation container when it has
 * one. goBackOrCloseAll steps back while a panel lies below and otherwise falls through to
 * closeAll.
 */
#include "widgets/ZQPartialView.h"

#include "widgets/ZQPartialNavigationView.h"

#include "util/ZQUtils.h"

#include "engine/base/Ref.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

ZQPartialView* ZQPartialView::create() {
    return engine::createInitialised<ZQPartialView>();
}

bool ZQPartialView::init() {
    if (!YWNode::init()) {
        return false;
    }
    ZQUtils::enableSwallowTouches(this, engine::Director::getInstance()->getEventDispatcher());
    return true;
}

void ZQPartialView::closeAll() {
    if (navigationView_) {
        // Removal may release the container and, with it, this panel, so the container is held
        // until the call has returned.
        engine::RefPtr<ZQPartialNavigationView> container(navigationView_);
        container->removeFromParent();
    } else {
        removeFromParent();
    }
}

void ZQPartialView::goBackOrCloseAll() {
    if (navigationView_ && navigationView_->getViewCount() >= 2) {
        navigationView_->popView();
    } else {
        closeAll();
    }
}
