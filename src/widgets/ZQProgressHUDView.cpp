/*
 * Keeps one overlay for the whole program and moves it onto whichever scene is running when show
 * is called. The overlay is built on the first show and reused afterwards: hide only detaches it,
 * and destroyInstance gives it up so that the next show builds a new one.
 */
#include "widgets/ZQProgressHUDView.h"

#include "widgets/ZQWidgetPictures.h"

#include "kit/YWActivityIndicatorView.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CreateWith.h"

// Returns the pointer by reference so that show and destroyInstance can replace it.
ZQProgressHUDView*& ZQProgressHUDView::instance() {
    static ZQProgressHUDView* hud = nullptr;
    return hud;
}

bool ZQProgressHUDView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    YWSprite* dim = ZQWidgetPictures::spriteOf(ZQWidgetPictures::kDimBackground, size);
    float side = ZQViewUtils::sizeForMinScale(100);
    spinner_ = YWActivityIndicatorView::create(engine::Size(side, side));
    if (!dim || !spinner_) {
        return false;
    }
    addChild(dim);
    ZQUtils::setHCenter(this, spinner_);
    ZQUtils::setVCenter(this, spinner_);
    addChild(spinner_);
    ZQUtils::enableSwallowTouches(this, engine::Director::getInstance()->getEventDispatcher());
    return true;
}

void ZQProgressHUDView::show() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    // Shown means running, so an overlay left on a scene that no longer runs does not count and is
    // moved below.
    if (!scene || isShown()) {
        return;
    }
    ZQProgressHUDView*& hud = instance();
    if (!hud) {
        engine::Size size = director->getVisibleSize();
        hud = engine::createWith<ZQProgressHUDView>([&](ZQProgressHUDView* view) { return view->initWithSize(size); });
        if (!hud) {
            return;
        }
        // The static pointer owns nothing by itself; this reference keeps the overlay alive
        // between hide and the next show, and destroyInstance releases it.
        hud->retain();
    }
    // A node has one parent, so the overlay leaves its former scene before it joins the running
    // one.
    if (hud->getParent()) {
        hud->removeFromParent();
    }
    scene->addChild(hud, kHUDZOrder);
    hud->spinner_->startAnimation();
}

void ZQProgressHUDView::hide() {
    // Does nothing before the first show.
    if (ZQProgressHUDView* hud = instance()) {
        hud->spinner_->stopAnimation();
        hud->removeFromParent();
    }
}

bool ZQProgressHUDView::isShown() {
    ZQProgressHUDView* hud = instance();
    return hud && hud->isRunning();
}

void ZQProgressHUDView::destroyInstance() {
    ZQProgressHUDView*& hud = instance();
    if (hud) {
        hud->removeFromParent();
        hud->release();
        hud = nullptr;
    }
}
