/*
 * Checks a single animal cell: its layout, its texts and chips, the bet a tap sends and the
 * highlight after a roll. The fixture opens a room for the game, addCell hangs a fresh cell in the
 * lobby, and show passes a session through the game model before the cell redraws from that model.
 * The tests thus feed the cell the same JSON a round would bring, and set only the bet amount by
 * hand.
 */
#include "games/common/ChipTableFixture.h"

#include "games/baucua/ZQBCBetView.h"
#include "games/baucua/ZQBCChipView.h"
#include "games/baucua/ZQBauCuaGame.h"
#include "games/baucua/ZQBauCuaLogic.h"
#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"

#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <algorithm>

namespace {

class BCBetViewTest : public ChipTableFixture {
protected:
    void SetUp() override {
        ChipTableFixture::SetUp();
        game = static_cast<ZQBauCuaGame*>(tableGame("baucua"));
        openRoom(game, {{"players", {{"0", {{"id", kMe}}}}}});
    }

    ZQBCBetView* addCell(const std::string& code) {
        ZQBCBetView* cell = ZQBCBetView::create(code);
        cell->setPosition(300, 300);
        lobby->addChild(cell);
        return cell;
    }

    // The session has to reach the game first, because updateView draws from the game and not from
    // the JSON. The map gives a point for each player id; 0 is the id of the game's aggregate
    // player.
    void show(ZQBCBetView* cell, const json& data) {
        game->updateSession(data);
        cell->updateView(game, room.get(), {{kMe, {100, 100}}, {0, {900, 60}}});
    }

    ZQBauCuaGame* game = nullptr;
};

TEST_F(BCBetViewTest, EveryAnimalCellHasTheSameSizeWithItsPictureUnderTheChips) {
    for (const std::string& code : ZQBauCuaLogic::betCodes()) {
        SCOPED_TRACE(code);
        ZQBCBetView* cell = addCell(code);
        EXPECT_EQ(cell->getContentSize(), engine::Size(170, 130));
        EXPECT_EQ(cell->getChipArea()->getContentSize(), engine::Size(170, 75));
        std::vector<YWSprite*> pictures = testsupport::findAll<YWSprite>(cell);
        auto animal = std::find_if(pictures.begin(), pictures.end(), [&](YWSprite* sprite) {
            return sprite->getImageUrl() == YWSprite::getImageBaseUrl() + "/" + ZQBCBetView::picturePathForBetCode(code);
        });
        // Stops the test here when no sprite has the animal's URL, since the lines below
        // dereference the iterator.
        ASSERT_NE(animal, pictures.end());
        EXPECT_FLOAT_EQ(ZQUtils::getY(*animal), 0);
        EXPECT_FLOAT_EQ(ZQUtils::getXCenter(*animal), 85);
        const std::vector<engine::Node*>& children = cell->getChildren();
        // Both searches run over the one children list, so their iterators can be compared: a
        // smaller one means an earlier child, which is drawn below a later one.
        EXPECT_LT(std::find(children.begin(), children.end(), *animal),
                  std::find(children.begin(), children.end(), cell->getChipArea()))
            << "the chips are drawn over the animal";
    }
    EXPECT_TRUE(testsupport::findAll<YWSprite>(addCell("heo")).empty()) << "a code without an animal has no picture";
}

TEST_F(BCBetViewTest, TheOwnBetShowsInEveryPhaseAfterTheStartAndATapBetsIt) {
    ZQBCBetView* cell = addCell("cua");
    // "500:3" means three chips of 500, so the own bet is 1500, shown shortened as "1,5K", and
    // three chip views appear. The cell's total of 2500 is written out in full with a dot.
    const json chips = {{"total", {{"cua", 2500}}}, {"player_data", {{"7", {{"cua", "500:3"}}}}}};
    for (const char* phase : {"bet_phase", "owner_phase", "buy_phase", "result_phase"}) {
        SCOPED_TRACE(phase);
        show(cell, session(phase, {kMe}, chips));
        EXPECT_EQ(cell->getTotalLbl()->getString(), "2.500");
        EXPECT_EQ(cell->getStatusLbl()->getString(), "Bạn: 1,5K");
        EXPECT_EQ(cell->getChipViews().size(), 3u);
        EXPECT_NE(dynamic_cast<ZQBCChipView*>(cell->getChipViews().at(0)), nullptr);
    }
    // The loop above ends in result_phase, so the cell goes back to bet_phase before the tap.
    show(cell, session("bet_phase", {kMe}, chips));
    cell->betAmount = 1000;
    testsupport::tapNode(cell);
    EXPECT_EQ(lastParams("baucua_add_bet"), (json{{"bet_code", "cua"}, {"bet", 1000}}));
}

TEST_F(BCBetViewTest, AnAnimalOnSeveralDiceLightsItsCellOnce) {
    ZQBCBetView* crab = addCell("cua");
    ZQBCBetView* gourd = addCell("bau");
    for (ZQBCBetView* cell : {crab, gourd}) show(cell, session("calculation_phase", {kMe}, json::object(), {{"roll", "cua_cua_ga"}}));
    EXPECT_TRUE(crab->getIsHighlighted());
    // Two of the three dice show "cua", yet the frame runs one action; starting one for each
    // matching die would give 2.
    EXPECT_EQ(crab->getSelectedFrame()->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(gourd->getIsHighlighted());
    show(crab, session("result_phase", {kMe}, json::object(), {{"roll", "cua_cua_ga"}}));
    EXPECT_TRUE(crab->getSelectedFrame()->isVisible());
}

}  // namespace
