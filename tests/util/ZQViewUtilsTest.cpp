/*
 * Checks that ZQViewUtils scales sizes by the screen's ratio to the 1136x640 design size,
 * separately by width and height. On 2340x1080 the ratios are about 2.06 and 1.6875; fonts follow
 * the smaller and particles the larger.
 */
#include "util/ZQViewUtils.h"

#include <gtest/gtest.h>

namespace {

struct ScreenCase {
    engine::Size screen;
    float x100;
    float y100;
    float min100;
    float max100;
};

TEST(ZQViewUtils, ScalesAgainstTheDesignSize) {
    const ScreenCase cases[] = {
        {{1136, 640}, 100, 100, 100, 100},
        {{2340, 1080}, 2340.f * 100 / 1136, 168.75f, 168.75f, 2340.f * 100 / 1136},
        {{960, 640}, 960.f * 100 / 1136, 100, 960.f * 100 / 1136, 100},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.screen.width);
        ZQViewUtils::setScreenSize(c.screen);
        EXPECT_EQ(ZQViewUtils::getScreenSize(), c.screen);
        EXPECT_FLOAT_EQ(ZQViewUtils::sizeForXSize(100), c.x100);
        EXPECT_FLOAT_EQ(ZQViewUtils::sizeForYSize(100), c.y100);
        EXPECT_FLOAT_EQ(ZQViewUtils::sizeForMinScale(100), c.min100);
        EXPECT_FLOAT_EQ(ZQViewUtils::fontSizeForSize(100), c.min100);
        EXPECT_FLOAT_EQ(ZQViewUtils::sizeForMaxScale(100), c.max100);
        EXPECT_FLOAT_EQ(ZQViewUtils::scaleForParticle(100), c.max100);
    }
    // The screen size is shared static state, so the design size is put back for later tests.
    ZQViewUtils::setScreenSize({1136, 640});
}

}  // namespace
