/*
 * Maps the progress of an action to an index in a list of pictures and sets that picture on the
 * target sprite, skipping the work when the frame has not changed.
 */
#include "games/taixiu/ZQTaixiuFrameAnimation.h"

#include "engine/scene/Creation.h"
#include "kit/YWSprite.h"

#include <algorithm>
#include <new>

ZQTaixiuFrameAnimation* ZQTaixiuFrameAnimation::create(const std::vector<std::string>& frames, float secondsPerFrame) {
    auto* action = new (std::nothrow) ZQTaixiuFrameAnimation();
    return engine::autoreleasedIf(action, action && action->initWithFrames(frames, secondsPerFrame));
}

bool ZQTaixiuFrameAnimation::initWithFrames(const std::vector<std::string>& frames, float secondsPerFrame) {
    if (frames.empty()) return false;
    frames_ = frames;
    return engine::ActionInterval::initWithDuration(secondsPerFrame * static_cast<float>(frames.size()));
}

void ZQTaixiuFrameAnimation::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    // Makes show(0) set the picture even when shown_ is still 0 from an earlier run.
    started_ = false;
    show(0);
}

void ZQTaixiuFrameAnimation::update(float t) {
    const size_t last = frames_.size() - 1;
    // At t = 1 the product equals the number of frames, so with 4 frames index 4 is held at 3.
    show(std::min(last, static_cast<size_t>(t * static_cast<float>(frames_.size()))));
}

void ZQTaixiuFrameAnimation::show(size_t frame) {
    if (started_ && frame == shown_) return;
    auto* sprite = dynamic_cast<YWSprite*>(target_);
    if (!sprite) return;
    started_ = true;
    shown_ = frame;
    sprite->setImage(frames_[frame]);
}
