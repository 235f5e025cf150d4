#include "games/baucua/ZQBCDiscView.h"

#include "util/ZQViewUtils.h"

#include "support/EngineFixture.h"
#include "support/FrameStepping.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class BCDiscViewTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        testsupport::nextFrame();
        plate = ZQBCDiscView::create();
        scene->addChild(plate);
    }

    std::vector<std::string> faces() const {
        std::vector<std::string> shown;
        for (YWSprite* die : plate->getPieces()) {
            const std::string& url = die->getImageUrl();
            shown.push_back(url.substr(url.rfind("bc_") + 3, url.size() - url.rfind("bc_") - 7));
        }
        return shown;
    }

    ZQBCDiscView* plate = nullptr;
};

TEST_F(BCDiscViewTest, OpeningShowsTheAnimalsOfTheRollAndSlidesTheBigBowl) {
    EXPECT_EQ(faces(), (std::vector<std::string>{"bau", "cua", "tom"}));
    const float closedX = plate->getBowl()->getPositionX();
    plate->runOpenBowlAnimation("9_4_5_0");
    EXPECT_EQ(faces(), (std::vector<std::string>{"bau", "ga", "nai"})) << "an unknown face leaves the die";
    testsupport::advance(0.5);
    EXPECT_LT(plate->getBowl()->getPositionX(), closedX + 170) << "the bowl takes 0.75 s";
    testsupport::advance(0.3);
    EXPECT_FLOAT_EQ(plate->getBowl()->getPositionX(), closedX + 170);
    plate->runCloseBowlAnimation();
    testsupport::advance(0.8);
    EXPECT_FLOAT_EQ(plate->getBowl()->getPositionX(), closedX);
}

TEST_F(BCDiscViewTest, TheDiceKeepTheirPointDistancesOnAWideScreen) {
    ZQViewUtils::setScreenSize(engine::Size(2340, 1080));
    engine::RefPtr<ZQBCDiscView> wide(ZQBCDiscView::create());
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    const float side = wide->getContentSize().width;
    const engine::Vec2 first = wide->getPieces().at(0)->getPosition();
    const float die = wide->getPieces().at(0)->getContentSize().width;
    EXPECT_FLOAT_EQ(side - (first.y + die), 28);
    EXPECT_FLOAT_EQ(wide->getPieces().at(1)->getPositionX(), 35);
    EXPECT_FLOAT_EQ(side - (wide->getPieces().at(2)->getPositionX() + die), 35);
    EXPECT_FLOAT_EQ(first.y - (wide->getPieces().at(1)->getPositionY() + die), 3 * 1.6875f);
}

}  // namespace
