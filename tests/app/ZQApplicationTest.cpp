/*
 * Launches an application object and sends it the background and foreground callbacks, then checks
 * what it left in the shared Director, the GL view and the C random generator. A recording
 * subclass notes the order of the two creation hooks and keeps the scene it made. The Director
 * outlives a test, so the fixture resets it before and after, and each test does its own launch.
 */
#include "app/ZQApplication.h"

#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "util/ZQViewUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

class RecordingApplication : public ZQApplication {
public:
    std::vector<std::string> steps;
    engine::Scene* startScene = nullptr;

protected:
    // The base still makes the real scene; its pointer is kept so that a test can compare it with
    // the scene the Director runs.
    engine::Scene* createStartScene() override {
        steps.push_back("start scene");
        startScene = ZQApplication::createStartScene();
        return startScene;
    }
    // Leaves the base out, so that the hook's place in the order is noted without making the real
    // managers.
    void createManagers() override { steps.push_back("managers"); }
};

class ZQApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::getInstance()->reset(); }
    // A test can end with the shared Director's animation stopped, so it is started again for
    // whatever runs next.
    void TearDown() override {
        engine::Director::getInstance()->reset();
        engine::Director::getInstance()->startAnimation();
    }
    RecordingApplication app;
};

}  // namespace

TEST_F(ZQApplicationTest, LaunchCreatesTheViewSetsTheFrameAndRunsTheStartScene) {
    ASSERT_EQ(app.run(), 0);
    engine::Director* director = engine::Director::getInstance();
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "My Game");
    // The expected value is divided in float and then widened: 1.0f / 60 as a double is not equal
    // to 1.0 / 60, and the comparison is exact.
    EXPECT_EQ(director->getAnimationInterval(), static_cast<double>(1.0f / 60));
    EXPECT_EQ(ZQViewUtils::getScreenSize().width, director->getVisibleSize().width);
    EXPECT_EQ(ZQViewUtils::getScreenSize().height, director->getVisibleSize().height);
    EXPECT_EQ(app.steps, (std::vector<std::string>{"start scene", "managers"}));
    director->mainLoop(1.0f / 60);
    EXPECT_EQ(director->getRunningScene(), app.startScene);
}

TEST_F(ZQApplicationTest, LaunchKeepsAViewThatTheEngineAlreadyMade) {
    engine::GLView* existing = engine::GLView::createWithRect("host window", engine::Rect(0, 0, 2340, 1080));
    engine::Director::getInstance()->setOpenGLView(existing);
    app.run();
    EXPECT_EQ(engine::Director::getInstance()->getOpenGLView(), existing);
    EXPECT_EQ(ZQViewUtils::getScreenSize().width, engine::Director::getInstance()->getVisibleSize().width);
}

TEST_F(ZQApplicationTest, ContextAttributesAreRgba8888Depth24Stencil8) {
    // Starts from values that differ from the expected ones in all six places, so a match can come
    // only from the launch.
    engine::GLView::setGLContextAttrs(engine::GLContextAttrs{5, 6, 5, 0, 16, 0});
    app.run();
    engine::GLContextAttrs attrs = engine::GLView::getGLContextAttrs();
    EXPECT_EQ((std::vector<int>{attrs.red, attrs.green, attrs.blue, attrs.alpha, attrs.depth, attrs.stencil}),
              (std::vector<int>{8, 8, 8, 8, 24, 8}));
}

TEST_F(ZQApplicationTest, BackgroundAndForegroundStopAndRestartTheAnimation) {
    app.run();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
}

TEST_F(ZQApplicationTest, TheSeedIsTheClockPlusOneDrawBeforeSeeding) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Seeding with 7 twice makes the launch's own draw known: it repeats the value read into
        // drawBefore.
        srand48(7);
        const long drawBefore = lrand48();
        srand48(7);
        const std::time_t before = std::time(nullptr);
        app.applicationDidFinishLaunching();
        const long afterLaunch = lrand48();
        if (std::time(nullptr) != before) continue;  // the second turned over; try again
        // Rebuilds the launch's seed: with the clock at 1000 and a draw of 50 it is 1050, and the
        // next draws must agree.
        srand48(static_cast<long>(before) + drawBefore);
        EXPECT_EQ(afterLaunch, lrand48());
        return;
    }
    FAIL() << "the clock never held still for one launch";
}
