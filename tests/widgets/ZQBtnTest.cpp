/*
 * Checks the buttons' caption placement, press feedback, loading state and remote background,
 * along with the two-row and icon variants. Where touches matter, a button is placed in the
 * running scene with a counting tap handler, and real touches are injected at screen points.
 * Expected positions follow from the button's size in its own coordinates. The image loader and
 * its base address are static state, so the test that sets them also resets them.
 */
#include "WidgetsFixture.h"

#include "widgets/ZQBtn.h"
#include "widgets/ZQIconTextBtn.h"
#include "widgets/ZQTwoRowBtn.h"

#include "kit/YWActivityIndicatorView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"

#include "engine/scene/Director.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Size;

class ZQBtnTest : public WidgetsFixture {
protected:
    // Puts the button's lower left corner at (400, 300), so (500, 340) is the middle of the 200x80
    // buttons used below. The handler captures the fixture to count the taps that get through.
    ZQBtn* addButton(ZQBtn* button) {
        button->setPosition(400, 300);
        scene_->addChild(button);
        ZQUtils::addTapForNode(button, engine::Director::getInstance()->getEventDispatcher(),
                               [this](engine::Touch*, engine::Event*) {
                                   ++taps_;
                                   return true;
                               });
        return button;
    }

    int taps_ = 0;
};

// The sign of each coordinate picks the rule. A negative x centres the caption whatever its size,
// while 0 and above place its left edge. For y, -10 in a button 100 high puts the caption's top at
// 90.
TEST_F(ZQBtnTest, SetTextPlacesTheCaptionByItsRule) {
    ZQBtn* button = ZQBtn::createWithSprite(Size(300, 100), "", "icon/green_btn.png");
    ASSERT_NE(button, nullptr);
    struct Case {
        float x, y;
        bool centredX;
        float expectedX;
        int yRule;  // 1: bottom at y, 0: centred, -1: top -y below the top
    };
    const Case cases[] = {
        {20, 30, false, 20, 1}, {-1, 0, true, 0, 0}, {0, -10, false, 0, -1}, {-5, 12, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        button->setText("Chơi ngay", c.x, c.y);
        YWLabel* label = button->getLabel();
        EXPECT_GT(ZQUtils::getWidth(label), 0);
        if (c.centredX) {
            EXPECT_FLOAT_EQ(ZQUtils::getXCenter(label), 150);
        } else {
            EXPECT_FLOAT_EQ(ZQUtils::getX(label), c.expectedX);
        }
        if (c.yRule > 0) {
            EXPECT_FLOAT_EQ(ZQUtils::getY(label), c.y);
        } else if (c.yRule == 0) {
            EXPECT_FLOAT_EQ(ZQUtils::getYCenter(label), 50);
        } else {
            EXPECT_FLOAT_EQ(ZQUtils::getMaxY(label), 100 + c.y);
        }
    }
    // Changing the font centres the caption on both axes, replacing the last row's bottom edge at
    // 12.
    button->setFont("fonts/MyriadPro-Semibold.otf", 20);
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(button->getLabel()), 150);
    EXPECT_FLOAT_EQ(ZQUtils::getYCenter(button->getLabel()), 50);
}

TEST_F(ZQBtnTest, PressTypesScaleOnTouchDown) {
    struct Case {
        ZQBtnType type;
        float smallest;
    };
    const Case cases[] = {{ZQBtnTypeShrinkMore, 0.85f}, {ZQBtnTypeNoAnimation, 1}, {ZQBtnTypeShrink, 0.9f},
                          {ZQBtnTypeNoFeedback, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        ZQBtn* button = addButton(ZQBtn::create(Size(200, 80), "Ok", ""));
        button->setBtnType(c.type);
        int id = testsupport::touchDown(engine::Vec2(500, 340));
        float smallest = 1;
        // The scale is sampled after each frame and its minimum kept, because the end value alone
        // would miss a press that shrinks and springs back. Types without a scale effect leave the
        // minimum at 1.
        for (int frame = 0; frame < 12; ++frame) {
            testsupport::nextFrame();
            smallest = std::min(smallest, button->getScale());
        }
        testsupport::touchUp(id, engine::Vec2(500, 340));
        EXPECT_NEAR(smallest, c.smallest, 0.01);
        EXPECT_FLOAT_EQ(button->getScale(), 1);
        // The next button takes the same place, so this one must go or it could receive the touch
        // too.
        button->removeFromParent();
    }
}

// Loading hides the caption, shows the spinner, greys the background and blocks taps; ending it
// undoes all four. The data attached to the button must survive the round trip.
TEST_F(ZQBtnTest, ALoadingButtonRefusesTapsUntilItEnds) {
    ZQBtn* button = addButton(ZQBtn::createWithSprite(Size(200, 80), "Ok", "icon/green_btn.png"));
    button->getData()["amount"] = 5000;
    button->runLoadingAnimation();
    EXPECT_FALSE(button->getLabel()->isVisible());
    EXPECT_TRUE(button->getSpinner()->isVisible());
    EXPECT_TRUE(button->getSpinner()->isAnimating());
    EXPECT_EQ(button->getBackground()->getColor(), engine::Color3B::GRAY);
    testsupport::tap(500, 340);
    EXPECT_EQ(taps_, 0);

    button->endLoadingAnimation();
    EXPECT_TRUE(button->getLabel()->isVisible());
    EXPECT_FALSE(button->getSpinner()->isVisible());
    EXPECT_EQ(button->getBackground()->getColor(), engine::Color3B::WHITE);
    testsupport::tap(500, 340);
    EXPECT_EQ(taps_, 1);
    EXPECT_EQ(button->getData().value("amount", 0), 5000);
}

TEST_F(ZQBtnTest, RemoteBackgroundShowsThePlaceholderAndLoadsTheServersPicture) {
    std::string asked;
    // The loader only notes the requested address and never reports completion, so the background
    // stays on its placeholder, which must already fill the button. It refers to the local string
    // and is therefore removed before the test ends.
    YWSprite::setImageLoader([&asked](const std::string& url, YWImageLoadDone) { asked = url; });
    YWSprite::setImageBaseUrl("http://host:2086");
    ZQBtn* button = ZQBtn::createWithRemoteSprite(Size(100, 100), "", "icon/game/sicbo.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(asked, "http://host:2086/icon/game/sicbo.png");
    button->setBackgroundUrlSpriteImage("icon/game/slot.png");
    EXPECT_EQ(asked, "http://host:2086/icon/game/slot.png");
    EXPECT_EQ(button->getBackground()->getContentSize(), Size(100, 100));
    YWSprite::setImageLoader(nullptr);
    YWSprite::setImageBaseUrl("");
}

TEST_F(ZQBtnTest, TwoRowButtonStacksItsLinesAndIconButtonCanBeInactive) {
    ZQTwoRowBtn* twoRow = ZQTwoRowBtn::createWithSprite(Size(158, 62), "icon/two_row_green_btn.png");
    ASSERT_NE(twoRow, nullptr);
    twoRow->setText("Góp Gà");
    twoRow->setSecondRowText("1.000");
    // The rows touch: the first row's bottom is the second row's top. Together they form one
    // block, centred by leaving (62 - block) / 2 below it.
    EXPECT_FLOAT_EQ(ZQUtils::getY(twoRow->getLabel()), ZQUtils::getMaxY(twoRow->getSecondRowLabel()));
    float block = ZQUtils::getMaxY(twoRow->getLabel()) - ZQUtils::getY(twoRow->getSecondRowLabel());
    EXPECT_NEAR(ZQUtils::getY(twoRow->getSecondRowLabel()), (62 - block) / 2, 0.01);

    ZQIconTextBtn* iconBtn = ZQIconTextBtn::createWithSprite(Size(200, 60), "icon/join.png", "Vào", "icon/b.png");
    ASSERT_NE(iconBtn, nullptr);
    iconBtn->setAlignTextByIcon();
    EXPECT_GT(ZQUtils::getX(iconBtn->getLabel()), ZQUtils::getMaxX(iconBtn->getIcon()));
    iconBtn->setIsActive(false);
    EXPECT_FALSE(iconBtn->getIsEnable());
    EXPECT_EQ(iconBtn->getIcon()->getColor(), engine::Color3B(148, 120, 123));
    // Ending a loading animation must not enable a button that was inactive before it; only
    // setIsActive(true) brings it back.
    iconBtn->runLoadingAnimation();
    iconBtn->endLoadingAnimation();
    EXPECT_FALSE(iconBtn->getIsEnable());
    iconBtn->setIsActive(true);
    EXPECT_TRUE(iconBtn->getIsEnable());
    EXPECT_EQ(iconBtn->getIcon()->getColor(), engine::Color3B::WHITE);
}

}  // namespace
