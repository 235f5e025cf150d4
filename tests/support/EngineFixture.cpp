/*
 * Clears the Director and then the release pool, before and after each test, so no test inherits
 * another's objects.
 */
#include "support/EngineFixture.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"

namespace testsupport {

void resetEngine() {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
}

void EngineFixture::SetUp() {
    resetEngine();
}

void EngineFixture::TearDown() {
    resetEngine();
}

}  // namespace testsupport
