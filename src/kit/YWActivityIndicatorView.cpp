/*
 * Turns a stretched picture, or the view itself when the picture is missing. Starting and stopping
 * pick the turning node by the same rule and find the action by its tag.
 */
#include "kit/YWActivityIndicatorView.h"

#include "kit/YWSprite.h"

#include "engine/scene/actions/RepeatForever.h"
#include "engine/scene/actions/RotateBy.h"
#include "engine/ui/CreateWith.h"

YWActivityIndicatorView* YWActivityIndicatorView::create(const engine::Size& size) {
    return engine::createWith<YWActivityIndicatorView>(
        [&](YWActivityIndicatorView* view) { return view->initWithSize(size); });
}

bool YWActivityIndicatorView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    spinner_ = YWSprite::create(kPictureFile);
    if (spinner_) {
        spinner_->setContentSize(size);
        spinner_->setPosition(engine::Vec2::ZERO);
        addChild(spinner_);
    }
    return true;
}

void YWActivityIndicatorView::startAnimation() {
    // A second start is ignored; otherwise two spins would run on one node.
    if (animating_) {
        return;
    }
    animating_ = true;
    engine::Node* turning = spinner_ ? static_cast<engine::Node*>(spinner_) : this;
    // One full turn of 360 degrees per second, repeated until stopped.
    auto* spin = engine::RepeatForever::create(engine::RotateBy::create(1.f, 360.f));
    spin->setTag(kSpinActionTag);
    turning->runAction(spin);
}

void YWActivityIndicatorView::stopAnimation() {
    animating_ = false;
    engine::Node* turning = spinner_ ? static_cast<engine::Node*>(spinner_) : this;
    turning->stopActionByTag(kSpinActionTag);
    // The spin may stop at any angle, so the picture is set upright again.
    turning->setRotation(0);
}
