/*
 * Keeps a process-wide pointer to the latest application object and runs its start-up hooks,
 * context attributes before launch.
 */
#include "engine/platform/Application.h"

#include "engine/base/Log.h"

namespace engine {

namespace {

Application*& instanceSlot() {
    static Application* instance = nullptr;
    return instance;
}

}  // namespace

Application::Application() {
    if (instanceSlot()) engine::log("Application: a second application object replaces the first");
    instanceSlot() = this;
}

Application::~Application() {
    // An object already replaced by a later one must leave the later one's registration alone.
    if (instanceSlot() == this) instanceSlot() = nullptr;
}

Application* Application::getInstance() {
    return instanceSlot();
}

int Application::run() {
    initGLContextAttrs();
    return applicationDidFinishLaunching() ? 0 : 1;
}

}  // namespace engine
