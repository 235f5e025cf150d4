/*
 * Works out the turn when it starts, then leaves the frames to RotateBy::update.
 */
#include "engine/scene/actions/RotateTo.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

RotateTo* RotateTo::create(float duration, float angle) {
    auto* action = new RotateTo();
    return autoreleasedIf(action, action->initWithDuration(duration, angle));
}

bool RotateTo::initWithDuration(float duration, float angle) {
    end_ = angle;
    // The delta stays 0 until startWithTarget knows the starting angle.
    return RotateBy::initWithDuration(duration, 0);
}

void RotateTo::startWithTarget(Node* target) {
    RotateBy::startWithTarget(target);
    start_ = std::fmod(start_, 360.0f);
    float delta = std::fmod(end_, 360.0f) - start_;
    // From 350 to 10 the plain difference is -340, which becomes 20.
    if (delta > 180) {
        delta -= 360;
    } else if (delta < -180) {
        delta += 360;
    }
    delta_ = delta;
}

}  // namespace engine
