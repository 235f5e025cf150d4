/*
 * Holds a turn's countdown state and decides when the frame step runs. start fills seconds_ with
 * the full turn and schedules the subclass's step; stop halts the count but keeps seconds_, while
 * reset also zeroes it and clears the display. The turn length must be set before start, which
 * does nothing at a length of 0.
 */
#include "table/ZQTurnTimer.h"

#include "util/ZQUtils.h"

#include <cmath>

namespace {

const engine::Color3B& green() {
    static const engine::Color3B color(4, 255, 0);
    return color;
}

const engine::Color3B& orange() {
    static const engine::Color3B color(255, 182, 60);
    return color;
}

const engine::Color3B& red() {
    static const engine::Color3B color(242, 55, 55);
    return color;
}

}  // namespace

engine::Color3B ZQTurnTimer::colorForElapsedShare(float e) {
    if (e <= 40) {
        return green();
    }
    if (e <= 50) {
        // At 45 elapsed the factor is (45 - 40) / 10 = 0.5, halfway to orange.
        return ZQUtils::colorTransform(green(), orange(), (e - 40) / 10);
    }
    if (e <= 80) {
        return orange();
    }
    if (e <= 90) {
        return ZQUtils::colorTransform(orange(), red(), (e - 80) / 10);
    }
    return red();
}

bool ZQTurnTimer::initTimer(const engine::Size& size, float particleScale) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    particleScale_ = particleScale;
    return true;
}

void ZQTurnTimer::updateSeconds(double seconds) {
    if (seconds <= 0) {
        reset();
        return;
    }
    if (isRunning_) {
        // With 12.0 left here, 12.6 is ignored so the ring does not jitter, while 14 is adopted.
        if (std::fabs(seconds - seconds_) > 1) {
            seconds_ = seconds;
        }
        return;
    }
    start();
    // Must follow start, which overwrites seconds_ with the full turn length.
    seconds_ = seconds;
}

float ZQTurnTimer::remainingShareOfTurn() const {
    // The negated test also catches a NaN length.
    if (!(secondsForEachTurn_ > 0)) {
        return 0;
    }
    return static_cast<float>(seconds_ / secondsForEachTurn_ * 100);
}

void ZQTurnTimer::start() {
    if (isRunning_ || secondsForEachTurn_ == 0) {
        return;
    }
    seconds_ = secondsForEachTurn_;
    isRunning_ = true;
    schedule([this](float dt) { step(dt); }, 1.f / 60, kStepKey);
    runStartParticleAnimation();
}

void ZQTurnTimer::stop() {
    if (!isRunning_) {
        return;
    }
    isRunning_ = false;
    unscheduleAllCallbacks();
}

void ZQTurnTimer::reset() {
    if (!isRunning_) {
        return;
    }
    unscheduleAllCallbacks();
    isRunning_ = false;
    seconds_ = 0;
    clearDisplay();
}
