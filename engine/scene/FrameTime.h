#pragma once

namespace engine {

// Simulated time is a sum of frame steps, so an interval that is a whole number of frames (0.5 s at
// 1/60 s) adds up to a hair below or above the interval. Times within this tolerance count as reached,
// which makes timers and actions finish on the exact frame whatever the rounding.
constexpr double kFrameTimeTolerance = 1e-5;

inline bool hasReached(double elapsed, double target) {
    return elapsed + kFrameTimeTolerance >= target;
}

}  // namespace engine
