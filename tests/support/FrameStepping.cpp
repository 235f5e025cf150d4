/*
 * Steps the engine by a fixed frame time, so tests do not depend on the clock.
 */
#include "support/FrameStepping.h"

#include "engine/scene/Director.h"

#include <cmath>

namespace testsupport {

void advance(double seconds) {
    // Rounds up to whole frames: 0.51 s is 30.6, so 31. The small subtraction keeps a rounding
    // error from adding a frame.
    advanceFrames(static_cast<int>(std::ceil(seconds / kFrameTime - 1e-6)));
}

void advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        nextFrame();
    }
}

void nextFrame() {
    engine::Director::getInstance()->mainLoop(kFrameTime);
}

}  // namespace testsupport
