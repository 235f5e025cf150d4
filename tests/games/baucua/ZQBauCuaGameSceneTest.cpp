/*
 * Runs the whole table scene against pushed sessions. SetUp seats eight players, one of them the
 * room's owner, pushes the scene and keeps the table found in it; pushRound then sends a session
 * the way the server would, and the tests read the labels, buttons, seats and cells it leaves. The
 * scene keeps state from one push to the next, so the order of pushes within a test matters.
 */
#include "games/common/ChipTableFixture.h"

#include "games/baucua/ZQBCBetView.h"
#include "games/baucua/ZQBCDiscView.h"
#include "games/baucua/ZQBauCuaGame.h"
#include "games/baucua/ZQBauCuaGameScene.h"
#include "kit/YWLabel.h"
#include "table/ZQBCTimeView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQTableLinks.h"
#include "table/ZQTotalBetView.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"

#include "support/TouchInjection.h"

#include <type_traits>

namespace {

class BauCuaGameSceneTest : public ChipTableFixture {
protected:
    void SetUp() override {
        ChipTableFixture::SetUp();
        game = static_cast<ZQBauCuaGame*>(tableGame("baucua"));
        json seats = json::object();
        for (int32_t id : {kMe, 8, 9, 10, 11, 12, 13, 20}) {
            // The key is the number of seats filled so far, so the ids get the keys "0" to "7" in
            // the order of the list.
            seats[std::to_string(seats.size())] = {{"id", id}, {"username", "p" + std::to_string(id)}};
        }
        openRoom(game, {{"players", seats}, {"owner_id", 20}, {"owner", {{"id", 20}}}});
        engine::Director::getInstance()->pushScene(ZQBauCuaGameScene::createScene(game, room.get()));
        // The pushed scene becomes the running one only after a step, so the table is looked up
        // after it.
        step();
        table = dynamic_cast<ZQBauCuaGameScene*>(tableOf(engine::Director::getInstance()->getRunningScene()));
        ASSERT_NE(table, nullptr);
    }

    void pushRound(const std::string& phase, const json& betData = json::object()) {
        push("baucua_money_change_game_session",
             session(phase, {kMe, 20, 8, 9, 10, 11, 12, 13}, betData, {{"binary_roll", "1_1_4"}}));
    }

    ZQBauCuaGame* game = nullptr;
    ZQBauCuaGameScene* table = nullptr;
};

TEST_F(BauCuaGameSceneTest, ARoundPhaseByPhaseWithTheRepeatAfterARoundWithBets) {
    struct Step {
        const char* phase;
        bool bets;
        const char* title;
        bool tip;
        bool bar;
        bool reuse;
    };
    // The rows are one continuous sequence, not separate cases. The repeat button stays hidden
    // until the calculation phase of a round with bets, remains through the result and the next
    // start phase, and goes away at the calculation phase of a round without bets. owner_phase has
    // no title of its own and shows the one bet_phase set.
    const Step steps[] = {
        {"start_phase", false, "CHUẨN BỊ", true, false, false},   {"shake_phase", false, "ĐANG XÓC", false, true, false},
        {"bet_phase", true, "ĐẶT CỬA", false, true, false},       {"owner_phase", true, "ĐẶT CỬA", false, true, false},
        {"calculation_phase", true, "KẾT QUẢ", false, true, true}, {"result_phase", true, "KẾT QUẢ", false, false, true},
        {"start_phase", false, "CHUẨN BỊ", true, false, true},    {"calculation_phase", false, "KẾT QUẢ", false, true, false},
    };
    // The bet stands under the own player's id, 7, so these are rounds in which the own player has
    // bet.
    const json myBets = {{"player_data", {{"7", {{"cua", "500:1"}}}}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.phase);
        pushRound(step.phase, step.bets ? myBets : json::object());
        EXPECT_EQ(table->getPhaseLbl()->getString(), step.title) << "a phase without a title of its own keeps the last";
        EXPECT_EQ(table->getRoundTipLbl()->isVisible(), step.tip);
        EXPECT_EQ(table->getBottomBar()->isVisible(), step.bar);
        EXPECT_EQ(table->getReuseBtn()->isVisible(), step.reuse);
        EXPECT_FALSE(table->getDimSprite()->isVisible());
        EXPECT_TRUE(table->getChipBtns().at(0)->isVisible());
    }
    // The last step is a calculation phase, which leaves the bowl open.
    EXPECT_TRUE(table->getDiscView()->getIsOpen());
}

TEST_F(BauCuaGameSceneTest, EveryRedrawRestartsTheBauCuaCountdownBesideTheTitle) {
    // Compares the exact return type while compiling, so a getter returning a pointer to a base
    // class would not build.
    static_assert(std::is_same<decltype(table->getTimeView()), ZQBCTimeView*>::value, "the table holds its own badge");
    ZQBCTimeView* badge = table->getTimeView();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(table->getChildByName("countdown"), badge);
    // The second push repeats the phase with fewer seconds; the badge must take the new value even
    // though the phase has not changed.
    for (double seconds : {12.4, 3.0}) {
        push("baucua_money_change_game_session",
             session("bet_phase", {kMe}, json::object(), {{"seconds_until_next_phase", seconds}}));
        EXPECT_FLOAT_EQ(badge->getRemainingSeconds(), static_cast<float>(seconds));
    }
    // One second after the push of 3.0 the label reads "2", so the badge counts down by itself
    // between pushes.
    settle(1.0);
    EXPECT_EQ(badge->getSecondsLbl()->getString(), "2");
}

TEST_F(BauCuaGameSceneTest, FiveSeatsAndNoBanker) {
    // The owner, 20, is given a bet here so that the checks cover an owner with chips on the
    // table.
    pushRound("bet_phase", {{"player_data", {{"20", {{"ga", "100:1"}}}}}});
    std::vector<int32_t> shown;
    for (ZQPlayerView* seat : table->getOtherSeats()) shown.push_back(seat->getPlayer()->getIdObject());
    // Without the own player, 8 to 13 and 20 are left for five seats. The first five get them in
    // order; 13 finds no seat left, and 20 is left out as the owner.
    EXPECT_EQ(shown, (std::vector<int32_t>{8, 9, 10, 11, 12})) << "the room's owner takes no seat";
    // Id 0 stands for the aggregate player, whose point is the middle of the total bet view
    // instead of a seat.
    EXPECT_EQ(table->getBetCells().at(0)->getSeatPoints().at(0), ZQUtils::getCenter(table->getTotalBetView()));
    EXPECT_EQ(table->getBetCells().at(0)->getSeatPoints().at(20), engine::Vec2(0, 0)) << "the owner's chips have no seat";
}

TEST_F(BauCuaGameSceneTest, AnInfoTapOpensTheSeatedPlayersProfileAndNothingOnAnEmptySeat) {
    std::vector<std::string> opened;
    // Both links only write down what was asked for, so a tap on the empty seat that opened the
    // friends list would show up in the result.
    ZQTableLinks::shared().seats = {[&](const engine::Size&, ZQPlayer* player) {
                                        opened.push_back("profile " + std::to_string(player->getIdObject()));
                                    },
                                    [&](engine::Node*, const engine::Size&) { opened.push_back("friends"); }};
    // The seats take their players from a round, so one has to arrive before the first seat can be
    // tapped.
    pushRound("bet_phase");
    table->didPressInfo(table->getOtherSeats().at(0));
    // Empties the fifth seat by giving it no player; the tap on it must then add nothing to the
    // list.
    table->getOtherSeats().at(4)->setData(nullptr, game, room.get(), false, 0);
    table->didPressInfo(table->getOtherSeats().at(4));
    // The links are shared beyond this test and capture the local list by reference, so they are
    // cleared before the list goes out of scope.
    ZQTableLinks::shared().seats = {};
    EXPECT_EQ(opened, (std::vector<std::string>{"profile 8"}));
}

TEST_F(BauCuaGameSceneTest, TheAnimalsStandInTwoRowsUnderThePlate) {
    std::vector<std::string> codes;
    for (ZQChipTableBetView* cell : table->getBetCells()) codes.push_back(cell->getBetCode());
    // The cells stand in the table's own order, which differs from the order of
    // ZQBauCuaLogic::betCodes().
    EXPECT_EQ(codes, (std::vector<std::string>{"bau", "nai", "ga", "cua", "ca", "tom"}));
    ZQChipTableBetView* gourd = table->getBetCells().at(0);
    // From the bottom up: the top of the first cell touches the bottom of the title, and the plate
    // starts 10 points above the title's top.
    EXPECT_FLOAT_EQ(ZQUtils::getMaxY(gourd), ZQUtils::getY(table->getPhaseLbl()));
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(gourd), table->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(ZQUtils::getY(table->getDiscView()), ZQUtils::getMaxY(table->getPhaseLbl()) + 10);
    EXPECT_FLOAT_EQ(ZQUtils::getMaxX(table->getReuseBtn()), table->getContentSize().width - 20);
}

}  // namespace
