/*
 * Drives one option tile through real touches and through a change of its game, then reads back
 * the icon holder's scale and the icon's URL and width.
 */
#include "TableFixture.h"

#include "table/ZQGameOptionView.h"

#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "model/ZQGame.h"
#include "util/ZQUtils.h"

#include "engine/scene/Director.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

namespace {

using GameOptionViewTest = TableFixture;

TEST_F(GameOptionViewTest, ATouchShrinksTheIconAndBringsItBack) {
    ZQGameOptionView* tile = ZQGameOptionView::create(engine::Size(200, 200));
    tile->setPosition(100, 100);
    scene_->addChild(tile);
    int taps = 0;
    // The tap handler sits on the same tile, so the count proves that the press animation does not
    // swallow the tap.
    ZQUtils::addTapForNode(tile, engine::Director::getInstance()->getEventDispatcher(),
                           [&](engine::Touch*, engine::Event*) { return ++taps, true; });
    testsupport::nextFrame();
    int id = testsupport::touchDown(engine::Vec2(200, 200));
    testsupport::advance(0.05);
    // Scale is sampled 0.05 s into the press, hence the 0.01 tolerance; after release it must
    // return to exactly 1.
    EXPECT_NEAR(tile->getIconHolder()->getScale(), 0.85f, 0.01f);
    testsupport::touchUp(id, engine::Vec2(200, 200));
    testsupport::advance(0.2);
    EXPECT_FLOAT_EQ(tile->getIconHolder()->getScale(), 1.0f);
    EXPECT_FALSE(tile->getSelectionFrame()->isVisible());
    EXPECT_EQ(taps, 1);
}

TEST_F(GameOptionViewTest, IconKeepsThePlaceholderUntilAGameIsGiven) {
    ZQGameOptionView* tile = ZQGameOptionView::create(engine::Size(300, 300));
    EXPECT_TRUE(tile->getIcon()->getImageUrl().empty());
    EXPECT_FLOAT_EQ(tile->getIcon()->getContentSize().width, 300);
    ZQGame* tienlen = game("tienlen");
    tienlen->setIconImageFileName(engine::Value("icon/game/tienlen.png"));
    tile->setData(tienlen);
    EXPECT_EQ(tile->getGame(), tienlen);
    // Searching within the URL allows a base address before the file name.
    EXPECT_NE(tile->getIcon()->getImageUrl().find("icon/game/tienlen.png"), std::string::npos);
    // The width stays 300, so the new image takes the tile's size, not its own.
    EXPECT_FLOAT_EQ(tile->getIcon()->getContentSize().width, 300);
}

}  // namespace
