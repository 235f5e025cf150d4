#pragma once

namespace engine {

// The application's lifecycle hooks. The client derives from it once; the host creates that object,
// calls run() at start-up and the background/foreground hooks when the window is hidden or shown.
class Application {
public:
    Application();
    virtual ~Application();

    // The one application object created, or null.
    static Application* getInstance();

    // Called before the view is created; sets the GL context attributes.
    virtual void initGLContextAttrs() {}
    // False when start-up failed.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}

    // Runs the start-up hooks; the host then drives the frames. 0 on success, 1 when launching failed.
    int run();

private:
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
};

}  // namespace engine
