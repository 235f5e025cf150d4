/*
 * Drives an application through its start-up hooks with a subclass that logs each call, then
 * checks the sizes and context attributes a GL view reports. An application is the shared instance
 * only while it exists, so the first test builds one inside a scope and asks for the instance
 * before, during and after. The view test clears the autorelease pool at its end, after its last
 * use of the views.
 */
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingApplication : public engine::Application {
public:
    explicit RecordingApplication(bool launches) : launches_(launches) {}
    void initGLContextAttrs() override { calls.push_back("attrs"); }
    bool applicationDidFinishLaunching() override {
        calls.push_back("launch");
        return launches_;
    }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }

    std::vector<std::string> calls;

private:
    bool launches_;
};

TEST(ApplicationTest, RunCallsTheStartUpHooksInOrder) {
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    {
        RecordingApplication app(true);
        EXPECT_EQ(engine::Application::getInstance(), &app);
        // The launch hook returned true, so run gives 0. The background and foreground hooks are
        // then called by hand through the shared instance, which adds their names behind the two
        // from start-up.
        EXPECT_EQ(app.run(), 0);
        engine::Application::getInstance()->applicationDidEnterBackground();
        engine::Application::getInstance()->applicationWillEnterForeground();
        EXPECT_EQ(app.calls, (std::vector<std::string>{"attrs", "launch", "background", "foreground"}));
    }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    // A launch hook that returns false turns into exit code 1.
    RecordingApplication failing(false);
    EXPECT_EQ(failing.run(), 1);
}

TEST(GLViewTest, VisibleAreaIsTheWholeFrame) {
    engine::GLView* view = engine::GLView::create("zqclient");
    EXPECT_EQ(view->getViewName(), "zqclient");
    EXPECT_EQ(view->getFrameSize(), engine::Size(1136, 640));
    for (engine::Size size : {engine::Size(1136, 640), engine::Size(2340, 1080), engine::Size(960, 640)}) {
        view->setFrameSize(size.width, size.height);
        EXPECT_EQ(view->getFrameSize(), size);
        EXPECT_EQ(view->getVisibleSize(), size);
        EXPECT_EQ(view->getVisibleOrigin(), engine::Vec2::ZERO);
    }
    engine::GLView* rectView = engine::GLView::createWithRect("r", engine::Rect(0, 0, 800, 480));
    EXPECT_EQ(rectView->getVisibleSize(), engine::Size(800, 480));

    engine::GLContextAttrs attrs{8, 8, 8, 8, 24, 8};
    // Only stencil changes, from 8 to 0; reading it back beside an untouched depth of 24 shows
    // that the passed values are kept.
    attrs.stencil = 0;
    engine::GLView::setGLContextAttrs(attrs);
    EXPECT_EQ(engine::GLView::getGLContextAttrs().stencil, 0);
    EXPECT_EQ(engine::GLView::getGLContextAttrs().depth, 24);
    engine::AutoreleasePool::getInstance()->clear();
}

}  // namespace
