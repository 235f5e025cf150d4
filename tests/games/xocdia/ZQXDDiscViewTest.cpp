#include "games/xocdia/ZQXDDiscView.h"

#include "support/EngineFixture.h"
#include "support/FrameStepping.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class XDDiscViewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        testsupport::nextFrame();
        disc = ZQXDDiscView::create();
        scene->addChild(disc);
    }

    std::vector<std::string> faces() const {
        std::vector<std::string> shown;
        for (YWSprite* coin : disc->getPieces()) {
            shown.push_back(ZQXDDiscView::faceOf(coin) == ZQXDDiscView::kRedCoin ? "red" : "white");
        }
        return shown;
    }

    ZQXDDiscView* disc = nullptr;
};

TEST_F(XDDiscViewTest, ShakesOnceHoweverOftenAskedAndComesBackToRest) {
    EXPECT_FALSE(disc->getIsShaking());
    for (int i = 0; i < 3; ++i) disc->runShakeAnimation();
    EXPECT_EQ(disc->getContentNode()->getNumberOfRunningActions(), 1u);
    testsupport::advance(0.5);
    EXPECT_NE(disc->getContentNode()->getPosition(), engine::Vec2::ZERO);
    disc->runOpenBowlAnimation("1_1_1_1");
    for (int i = 0; i < 2; ++i) disc->stopShakeAnimation();
    EXPECT_EQ(disc->getContentNode()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(disc->getContentNode()->getPosition(), engine::Vec2::ZERO);
    EXPECT_TRUE(disc->getIsOpen()) << "stopping the shake leaves the bowl open";
}

TEST_F(XDDiscViewTest, OpeningShowsTheRollOnTheCoinsAndSlidesTheBowlAsideOnce) {
    struct Case {
        const char* roll;
        std::vector<std::string> faces;
    };
    const Case cases[] = {
        {"1_0_0_1", {"red", "white", "white", "red"}},
        {"2_0_0_0", {"red", "white", "white", "white"}},
        {"", {"red", "white", "white", "white"}},  // an empty roll leaves the coins as they were
        {"0_0_0_0_1", {"white", "white", "white", "white"}},
    };
    EXPECT_EQ(faces(), (std::vector<std::string>{"red", "red", "red", "red"}));
    const float closedX = disc->getBowl()->getPositionX();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roll);
        disc->runOpenBowlAnimation(c.roll);
        disc->runOpenBowlAnimation("1_1_1_1");
        testsupport::advance(0.55);
        EXPECT_EQ(faces(), c.faces) << "a second opening changes nothing";
        EXPECT_FLOAT_EQ(disc->getBowl()->getPositionX(), closedX + 60);
        disc->runCloseBowlAnimation();
        disc->runCloseBowlAnimation();
        testsupport::advance(0.55);
        EXPECT_FLOAT_EQ(disc->getBowl()->getPositionX(), closedX);
        EXPECT_EQ(faces(), c.faces) << "the coins keep the last roll under the bowl";
    }
}

TEST_F(XDDiscViewTest, CoinsLieAroundTheMiddleUnderTheBowl) {
    const std::vector<engine::Vec2> corners{{37, 54}, {20, 37}, {37, 20}, {54, 37}};
    for (size_t i = 0; i < corners.size(); ++i) EXPECT_EQ(disc->getPieces().at(i)->getPosition(), corners[i]);
    EXPECT_EQ(disc->getBowl()->getPosition(), engine::Vec2(15, 15));
    EXPECT_EQ(disc->getContentNode()->getChildren().back(), disc->getBowl());
}

}  // namespace
