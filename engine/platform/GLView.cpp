/*
 * Builds autoreleased views from a title and the rectangle's size, ignoring its origin, and keeps
 * one process-wide set of context attributes, created on first use, which the static setter and
 * getter copy in and out.
 */
#include "engine/platform/GLView.h"

namespace engine {

namespace {

GLContextAttrs& contextAttrs() {
    static GLContextAttrs attrs;
    return attrs;
}

}  // namespace

GLView* GLView::create(const std::string& viewName) {
    return createWithRect(viewName, Rect(0, 0, kDefaultWidth, kDefaultHeight));
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor) {
    auto* view = new GLView(viewName, rect.size, frameZoomFactor);
    view->autorelease();
    return view;
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) {
    contextAttrs() = attrs;
}

GLContextAttrs GLView::getGLContextAttrs() {
    return contextAttrs();
}

}  // namespace engine
