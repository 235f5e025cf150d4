/*
 * Holds one screen size for the whole program and converts design units by its ratio to the design
 * size. setScreenSize stores the size and the smaller and larger axis ratios together. Conversions
 * read this state at each call, so values computed before a change keep the old ratio.
 */
#include "util/ZQViewUtils.h"

#include <algorithm>

namespace {

struct ScreenScale {
    engine::Size screen{ZQViewUtils::kDesignWidth, ZQViewUtils::kDesignHeight};
    float minScale = 1.f;
    float maxScale = 1.f;
};

ScreenScale& screenScale() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static ScreenScale scale;
    return scale;
}

}  // namespace

void ZQViewUtils::setScreenSize(const engine::Size& size) {
    ScreenScale& scale = screenScale();
    scale.screen = size;
    float x = size.width / kDesignWidth;
    float y = size.height / kDesignHeight;
    // A 1136 x 768 screen gives ratios 1 and 1.2, so minScale is 1 and maxScale 1.2.
    scale.minScale = std::min(x, y);
    scale.maxScale = std::max(x, y);
}

engine::Size ZQViewUtils::getScreenSize() {
    return screenScale().screen;
}

float ZQViewUtils::getScaleX() {
    return screenScale().screen.width / kDesignWidth;
}

float ZQViewUtils::getScaleY() {
    return screenScale().screen.height / kDesignHeight;
}

float ZQViewUtils::getMinScale() {
    return screenScale().minScale;
}

float ZQViewUtils::getMaxScale() {
    return screenScale().maxScale;
}

float ZQViewUtils::sizeForXSize(float x) {
    return screenScale().screen.width * x / kDesignWidth;
}

float ZQViewUtils::sizeForYSize(float y) {
    return screenScale().screen.height * y / kDesignHeight;
}

float ZQViewUtils::sizeForMinScale(float value) {
    return value * screenScale().minScale;
}

float ZQViewUtils::sizeForMaxScale(float value) {
    return value * screenScale().maxScale;
}

float ZQViewUtils::fontSizeForSize(float size) {
    return size * screenScale().minScale;
}

float ZQViewUtils::scaleForParticle(float value) {
    return value * screenScale().maxScale;
}
