#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>

namespace engine {

struct GLContextAttrs {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 24;
    int stencil = 8;
};

// Stands in for the window of a device: a title and a frame size set by the host. The whole frame
// is visible (visible size = frame size, visible origin 0,0).
class GLView : public Ref {
public:
    static constexpr float kDefaultWidth = 1136;
    static constexpr float kDefaultHeight = 640;

    static GLView* create(const std::string& viewName);
    static GLView* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1.0f);

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

    const std::string& getViewName() const { return viewName_; }
    void setViewName(const std::string& viewName) { viewName_ = viewName; }

    void setFrameSize(float width, float height) { frameSize_ = Size(width, height); }
    const Size& getFrameSize() const { return frameSize_; }
    float getFrameZoomFactor() const { return frameZoomFactor_; }
    Size getVisibleSize() const { return frameSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    bool isOpenGLReady() const { return true; }

private:
    GLView(const std::string& viewName, const Size& frameSize, float frameZoomFactor)
        : viewName_(viewName), frameSize_(frameSize), frameZoomFactor_(frameZoomFactor) {}

    std::string viewName_;
    Size frameSize_;
    float frameZoomFactor_ = 1.0f;
};

}  // namespace engine
