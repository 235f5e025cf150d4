#pragma once

#include <gtest/gtest.h>

namespace testsupport {

// Gives every test a fresh engine: no scenes, timers, actions, listeners, queued functions or view,
// an empty release pool, and the frame counter at zero; and leaves it that way afterwards.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Resets the engine the way EngineFixture does, for tests that do not use the fixture.
void resetEngine();

}  // namespace testsupport
