#pragma once

#include "engine/base/Types.h"

// Converts design units of the 1136x640 screen into screen points. Until setScreenSize is called the
// screen counts as the design size itself (every ratio 1).
class ZQViewUtils {
public:
    static constexpr float kDesignWidth = 1136.f;
    static constexpr float kDesignHeight = 640.f;

    // Called once by the launch handler with the director's visible size.
    static void setScreenSize(const engine::Size& size);
    static engine::Size getScreenSize();
    static float getScaleX();
    static float getScaleY();
    static float getMinScale();
    static float getMaxScale();

    static float sizeForXSize(float x);
    static float sizeForYSize(float y);
    static float sizeForMinScale(float value);
    static float sizeForMaxScale(float value);
    static float fontSizeForSize(float size);
    static float scaleForParticle(float value);
};
