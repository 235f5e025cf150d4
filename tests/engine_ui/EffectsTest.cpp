/*
 * Checks effect nodes by the state they report rather than by drawn pixels: particles, progress
 * timers, drawn shapes, clipping stencils and render textures. Tests that need a stage call
 * runScene, add their node to the scene it returns and, where time matters, move the clock by hand
 * with advance. The shape and render texture tests work on nodes that are in no scene. Particle
 * settings are read from a plist that the test first writes to a temporary folder.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystemQuad.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ProgressTo.h"
#include "engine/ui/RenderTexture.h"
#include "engine/ui/Sprite.h"
#include "engine_ui/UiTestFiles.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"

namespace {

using engine::Vec2;

// The emitter runs for 0.5 seconds while a particle lives for 2, so the test can tell the end of
// emission from the end of the last particle's life.
const char* const PARTICLE_PLIST = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>duration</key><real>0.5</real>
<key>maxParticles</key><integer>40</integer>
<key>particleLifespan</key><real>2</real>
<key>startParticleSize</key><real>32</real>
<key>startParticleSizeVariance</key><real>8</real>
<key>startColorRed</key><real>1</real>
<key>textureFileName</key><string>star.png</string>
</dict></plist>)";

class EffectsTest : public testsupport::EngineFixture {
protected:
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        testsupport::nextFrame();
        return scene;
    }
    // A member rather than a local, so the written plist stays in place while a test loads it more
    // than once.
    uitest::TempFolder folder;
};

TEST_F(EffectsTest, ParticleSystemHoldsItsPropertiesAndRemovesItselfWhenDone) {
    engine::Scene* scene = runScene();
    const std::string plist = folder.write("stars.plist", PARTICLE_PLIST);
    auto* stars = engine::ParticleSystemQuad::create(plist);
    ASSERT_NE(stars, nullptr);
    EXPECT_FLOAT_EQ(stars->getDuration(), 0.5f);
    EXPECT_EQ(stars->getTotalParticles(), 40);
    // The plist has no emission rate; it is worked out as particles divided by lifespan, 40 / 2 =
    // 20.
    EXPECT_FLOAT_EQ(stars->getEmissionRate(), 20);
    EXPECT_FLOAT_EQ(stars->getStartSize(), 32);
    EXPECT_FLOAT_EQ(stars->getStartSizeVar(), 8);
    EXPECT_FLOAT_EQ(stars->getStartColor().r, 1);
    EXPECT_EQ(stars->getTextureFileName(), "star.png");
    // A path with no file gives null instead of a system with default values.
    EXPECT_EQ(engine::ParticleSystemQuad::create(folder.path() + "none.plist"), nullptr);

    // The second system comes from the same plist but without auto-removal, so it shows that
    // finishing alone does not take a node out of its parent.
    auto* kept = engine::ParticleSystemQuad::create(plist);
    stars->setAutoRemoveOnFinish(true);
    stars->setStartSize(10);
    scene->addChild(stars);
    scene->addChild(kept);
    testsupport::advance(0.3);
    EXPECT_TRUE(stars->isActive());
    EXPECT_EQ(stars->getParent(), scene);
    // The clock is now at 0.6, past the duration of 0.5 but well short of the 2 second lifespan:
    // removal follows the end of emission and does not wait out a full particle life.
    testsupport::advance(0.3);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_EQ(scene->getChildren().front(), kept);
    EXPECT_FALSE(kept->isActive());
    // A finished system that stayed in the scene can be started again.
    kept->resetSystem();
    EXPECT_TRUE(kept->isActive());

    kept->setDuration(engine::ParticleSystemQuad::DURATION_INFINITY);
    kept->setAutoRemoveOnFinish(true);
    // Four times the plist's duration. With no end to reach, the auto-remove flag never takes
    // effect.
    testsupport::advance(2);
    EXPECT_EQ(kept->getParent(), scene);
}

TEST_F(EffectsTest, ProgressTimerPercentageIsClampedAndAnimated) {
    engine::Scene* scene = runScene();
    auto* timer = engine::ProgressTimer::create(engine::Sprite::create());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(engine::ProgressTimer::create(nullptr), nullptr);
    // Values outside 0 to 100 are pulled to the nearer end: -5 reads back as 0 and 250 as 100,
    // while 42.5 is kept.
    for (float value : {-5.f, 0.f, 42.5f, 100.f, 250.f}) {
        timer->setPercentage(value);
        EXPECT_FLOAT_EQ(timer->getPercentage(), std::clamp(value, 0.f, 100.f));
    }
    timer->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint is held to the range 0 to 1 on each axis, so a y of 2 reads back as 1.
    timer->setMidpoint(Vec2(0, 2));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setReverseDirection(true);
    EXPECT_EQ(timer->getMidpoint(), Vec2(0, 1));
    EXPECT_TRUE(timer->isReverseDirection());

    scene->addChild(timer);
    timer->setPercentage(0);
    // Runs from the current value, 0, to 100 in one second. Half way is checked with a tolerance
    // of 2 because time moves in whole frames; at 1.1 seconds the action is over and the value
    // must be exactly 100.
    timer->runAction(engine::ProgressTo::create(1, 100));
    testsupport::advance(0.5);
    EXPECT_NEAR(timer->getPercentage(), 50, 2);
    testsupport::advance(0.6);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 100);
}

TEST_F(EffectsTest, DrawNodeRecordsPrimitivesUntilCleared) {
    auto* draw = engine::DrawNode::create();
    const engine::Color4F red(1, 0, 0, 1);
    draw->drawSolidRect(Vec2(0, 0), Vec2(10, 20), red);
    draw->drawSegment(Vec2(0, 0), Vec2(5, 5), 2, red);
    const Vec2 triangle[] = {{0, 0}, {4, 0}, {2, 3}};
    draw->drawPolygon(triangle, 3, red, 1, engine::Color4F(0, 0, 0, 1));
    ASSERT_EQ(draw->getPrimitives().size(), 3u);
    // Primitives keep the order they were drawn in. Point 2 of a rectangle is the corner opposite
    // its origin, here (10, 20).
    EXPECT_EQ(draw->getPrimitives()[0].points[2], Vec2(10, 20));
    EXPECT_FLOAT_EQ(draw->getPrimitives()[1].radius, 2);
    EXPECT_EQ(draw->getPrimitives()[2].points.size(), 3u);
    draw->clear();
    EXPECT_TRUE(draw->getPrimitives().empty());
}

TEST_F(EffectsTest, ClippingStencilFollowsTheNodeOnStage) {
    engine::Scene* scene = runScene();
    auto* stencil = engine::DrawNode::create();
    auto* clip = engine::ClippingNode::create(stencil);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.05f);
    EXPECT_EQ(clip->getStencil(), stencil);
    // The stencil is not added to the scene by the test; it starts and stops running together with
    // the clipping node that holds it.
    EXPECT_FALSE(stencil->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
}

TEST_F(EffectsTest, RenderTextureCapturesOnceAndShowsAFlippedSprite) {
    auto* texture = engine::RenderTexture::create(64, 32);
    ASSERT_NE(texture, nullptr);
    // A texture with a zero side is refused with null.
    EXPECT_EQ(engine::RenderTexture::create(0, 32), nullptr);
    auto* root = engine::Node::create();
    root->addChild(engine::Label::createWithTTF("Sâm", "fonts/none.ttf", 12));

    std::string hooked;
    // The hook is shared by all render textures and this lambda refers to a local string. The
    // previous hook is therefore put back right after the capture, before that string goes away.
    auto previous = engine::RenderTexture::setCaptureHook(
        [&hooked](const std::string& id, engine::Node&, const engine::Size&) { hooked = id; });
    texture->capture(root);
    engine::RenderTexture::setCaptureHook(previous);

    EXPECT_TRUE(texture->hasCapture());
    EXPECT_EQ(hooked, texture->getSnapshotId());
    EXPECT_NE(texture->getCapturedDescription().find("Label \"Sâm\""), std::string::npos);
    engine::Sprite* sprite = texture->getSprite();
    // The sprite is flipped vertically and carries the texture's snapshot id, which ties it to the
    // captured picture.
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_EQ(sprite->getSnapshotId(), texture->getSnapshotId());
    EXPECT_EQ(sprite->getContentSize(), engine::Size(64, 32));

    // The description is taken at capture time, so emptying the node afterwards must not change
    // it.
    root->removeAllChildren();
    EXPECT_NE(texture->getCapturedDescription().find("Sâm"), std::string::npos);
}

}  // namespace
