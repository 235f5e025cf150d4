#pragma once

#include "engine/platform/Application.h"

namespace engine {
class Scene;
}  // namespace engine

// The application object the engine drives: GL context attributes, launch, background and
// foreground. One per process.
class ZQApplication : public engine::Application {
public:
    ZQApplication();
    ~ZQApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

protected:
    // The first scene of the run. Until the sign-in scenes exist this is an empty scene.
    virtual engine::Scene* createStartScene();
    // The manager singletons are created here, after the start scene runs.
    virtual void createManagers();
};
