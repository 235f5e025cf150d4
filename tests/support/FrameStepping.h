#pragma once

namespace testsupport {

constexpr float kFrameTime = 1.0f / 60;

// Runs frames of 1/60 s until `seconds` have passed (0.5 s is exactly 30 frames).
void advance(double seconds);
void advanceFrames(int frames);
// Runs one frame of 1/60 s: timers, actions, queued main-thread functions, scene switch, release pool.
void nextFrame();

}  // namespace testsupport
