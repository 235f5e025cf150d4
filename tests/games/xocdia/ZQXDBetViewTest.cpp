/*
 * Tests a bet cell by itself, on a plain node in the lobby, without the table's scene. A test
 * feeds session data to the game and then redraws the cell, which takes the round from the game,
 * the banker from the room and the start of a chip's flight from the seat points. Taps on the cell
 * and its buttons go out as requests to the test peer, and the test answers them to see spinners
 * end and errors shown. The last test checks the chip view without a game or a lobby.
 */
#include "games/common/ChipTableFixture.h"

#include "games/common/ZQXDChipView.h"
#include "games/xocdia/ZQXDBetView.h"
#include "games/xocdia/ZQXocdiaGame.h"
#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "support/TouchInjection.h"

#include <algorithm>

namespace {

// Player 7 (the signed-in player) has 1.500 on "e"; the cells' totals are 12.000 on "e" only.
json betData(const json& sold = json::object()) {
    // Bets are written as amount:count pairs, so "500:1;1000:1" is 1 x 500 + 1 x 1000 = 1.500. An
    // empty sold object means that no side was sold.
    return {{"total", {{"e", 12000}}},
            {"sell_bet_code", sold},
            {"player_data", {{"7", {{"e", "500:1;1000:1"}}}}}};
}

class XDBetViewTest : public ChipTableFixture {
protected:
    void SetUp() override {
        ChipTableFixture::SetUp();
        // The downcast relies on the game registered as "xocdia" being made by
        // ZQXocdiaGame::create.
        game = static_cast<ZQXocdiaGame*>(tableGame("xocdia"));
        openRoom(game, {{"players", {{"0", {{"id", kMe}}}, {"1", {{"id", 8}}}}}});
        table = YWNode::create();
        lobby->addChild(table);
    }

    ZQXDBetView* addCell(const std::string& code, float x = 300, float y = 300) {
        ZQXDBetView* cell = ZQXDBetView::create(code);
        cell->setPosition(x, y);
        table->addChild(cell);
        return cell;
    }

    void show(ZQXDBetView* cell, const json& data) {
        // The session goes in first, since updateView draws from what the game holds.
        game->updateSession(data);
        cell->updateView(game, room.get(), seats);
    }

    static bool shown(ZQXDBetView* cell, ZQBtn* button) {
        // The visible flag by itself is not enough: a button that was taken off the cell can still
        // have it set.
        return button->getParent() == cell && button->isVisible();
    }

    // Where a chip's centre stands, in the table's space.
    engine::Vec2 centreOf(ZQXDChipView* chip) const {
        // Chips are children of the chip area, so a centre goes through world space before it can
        // be compared with the seat points, which are in the table's space.
        return table->convertToNodeSpace(chip->convertToWorldSpace(
            engine::Vec2(chip->getContentSize().width / 2, chip->getContentSize().height / 2)));
    }

    ZQXocdiaGame* game = nullptr;
    YWNode* table = nullptr;
    // The points are keyed by player id. Key 0 is the start for the others' record, which has no
    // seat of its own.
    ZQChipTableBetView::SeatPoints seats{{kMe, {100, 100}}, {0, {900, 60}}};
};

TEST_F(XDBetViewTest, TotalsOwnBetAndSaleStatusFollowThePhaseAndTheRole) {
    struct Case {
        const char* name;
        const char* phase;
        bool meBanker;
        json sold;
        const char* status;
        bool sell;
        bool buy;
    };
    // One cell goes through the rows in turn, so a row also proves that the status and buttons of
    // the row before are gone. In the buy phase a code missing from sold was kept by the banker,
    // while one present with the price 0 counts as sold, for nothing. The buy buttons need both a
    // price above 0 and a viewer who is not the banker.
    const Case cases[] = {
        {"own bet while betting", "bet_phase", false, json::object(), "Bạn: 1,5K", false, false},
        {"unsold side, banker", "owner_phase", true, json::object(), "", true, false},
        {"unsold side, player", "owner_phase", false, json::object(), "", false, false},
        {"sold side, banker", "owner_phase", true, {{"e", 2000}}, "Bán: 2K", false, false},
        {"kept side", "buy_phase", false, json::object(), "Cái cân", false, false},
        {"side sold for nothing", "buy_phase", false, {{"e", 0}}, "Bán: 0", false, false},
        {"sold side, player", "buy_phase", false, {{"e", 3000}}, "Bán: 3K", false, true},
        {"sold side, banker", "buy_phase", true, {{"e", 3000}}, "Bán: 3K", false, false},
        {"own bet at the result", "result_phase", false, json::object(), "Bạn: 1,5K", false, false},
        {"a new round", "start_phase", false, json::object(), "", false, false},
    };
    ZQXDBetView* cell = addCell("e");
    ZQXDBetView* odd = addCell("o", 600);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With player 9 as banker the signed-in player is an ordinary bettor.
        const int32_t banker = c.meBanker ? kMe : 9;
        room->updateWithData({{"owner_id", banker}, {"owner", {{"id", banker}}}});
        show(cell, session(c.phase, {kMe, 8}, betData(c.sold)));
        // The session is already in the game after show, so the second cell needs just the redraw.
        odd->updateView(game, room.get(), seats);
        // In these labels a dot parts the thousands and a comma the decimals: 12000 reads 12.000
        // and 1500 reads 1,5K.
        EXPECT_EQ(cell->getTotalLbl()->getString(), "12.000");
        EXPECT_EQ(odd->getTotalLbl()->getString(), "0") << "a code without a total";
        EXPECT_EQ(cell->getStatusLbl()->getString(), c.status);
        EXPECT_EQ(shown(cell, cell->getSellBtn()), c.sell);
        EXPECT_EQ(shown(cell, cell->getBuyBtn()), c.buy);
        EXPECT_EQ(shown(cell, cell->getBuyHalfBtn()), c.buy);
    }
}

TEST_F(XDBetViewTest, OwnBetIsTheWholeStakeBeyondTheChipsDrawn) {
    // 600 chips on "e" (more than a table draws) and, after them, 2 on "o", which get no chip drawn.
    ZQXDBetView* even = addCell("e");
    ZQXDBetView* odd = addCell("o", 600);
    show(even, session("bet_phase", {kMe}, {{"player_data", {{"7", {{"e", "1000:600"}, {"o", "500:2"}}}}}}));
    odd->updateView(game, room.get(), seats);
    // 600 chips of 1000 make 600.000, written 600K, and 2 of 500 make 1K. A sum over the chip
    // views would fall short for both cells, so the stake has to come from the bet data.
    EXPECT_EQ(even->getStatusLbl()->getString(), "Bạn: 600K");
    EXPECT_EQ(odd->getStatusLbl()->getString(), "Bạn: 1K");
}

TEST_F(XDBetViewTest, ARatioCellOffersOnlyTheWholePurchaseUnderItself) {
    ZQXDBetView* cell = addCell("4h");
    show(cell, session("buy_phase", {kMe}, {{"sell_bet_code", {{"4h", 800}}}}));
    ASSERT_TRUE(shown(cell, cell->getBuyBtn()));
    // A top edge at 0 in the cell's space puts the button right below the cell.
    EXPECT_FLOAT_EQ(ZQUtils::getMaxY(cell->getBuyBtn()), 0);
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(cell->getBuyBtn()), cell->getContentSize().width / 2);
    EXPECT_FALSE(shown(cell, cell->getBuyHalfBtn()));
    EXPECT_FLOAT_EQ(cell->getContentSize().width, 137);
}

TEST_F(XDBetViewTest, OnAWideScreenACellTakesItsLengthsFromTheWidthAndItsButtonsFromTheSmallerRatio) {
    // Set before the cells are made, because their sizes are read below without a redraw.
    ZQViewUtils::setScreenSize(engine::Size(2340, 1080));
    // The width grows by 2340 / 1136, about 2.06, and the height by 1080 / 640 = 1.6875. Cell "e"
    // is thus 170 x 2.06, about 350 wide, while its sell button is 107 x 1.6875, about 181 wide.
    const float wide = 2340.0f / 1136;
    const float narrow = 1080.0f / 640;
    struct Case {
        const char* code;
        engine::Size cell, chipArea;
    };
    for (const Case& c : {Case{"e", {170, 130}, {170, 75}}, Case{"4h", {137, 98}, {103, 49}}}) {
        SCOPED_TRACE(c.code);
        ZQXDBetView* cell = addCell(c.code);
        EXPECT_NEAR(cell->getContentSize().width, c.cell.width * wide, 0.01);
        EXPECT_NEAR(cell->getContentSize().height, c.cell.height * wide, 0.01);
        EXPECT_NEAR(cell->getChipArea()->getContentSize().width, c.chipArea.width * wide, 0.01);
        EXPECT_NEAR(cell->getChipArea()->getContentSize().height, c.chipArea.height * wide, 0.01);
        EXPECT_NEAR(ZQUtils::getWidth(cell->getSellBtn()), 107 * narrow, 0.01);
        EXPECT_NEAR(ZQUtils::getHeight(cell->getSellBtn()), 40 * narrow, 0.01);
    }
}

TEST_F(XDBetViewTest, ATapBetsTheChosenAmountOnlyWhileBettingAndOnlyAnAmount) {
    ZQXDBetView* cell = addCell("o");
    show(cell, session("shake_phase", {kMe}, json::object()));
    // The amount is a valid one, so the phase is what stops this tap.
    cell->betAmount = 500;
    testsupport::tapNode(cell);
    EXPECT_EQ(sentCount("xocdia_add_bet"), 0) << "not in the shake phase";

    show(cell, session("bet_phase", {kMe}, json::object()));
    // Now the phase allows a bet, and the amount of 0 is what stops it.
    cell->betAmount = 0;
    testsupport::tapNode(cell);
    EXPECT_EQ(sentCount("xocdia_add_bet"), 0) << "an empty chip bar bets nothing";

    cell->betAmount = 500;
    testsupport::tapNode(cell);
    // The count runs from the start of the test, so 1 also shows that the two earlier taps sent
    // nothing.
    ASSERT_EQ(sentCount("xocdia_add_bet"), 1);
    EXPECT_EQ(lastParams("xocdia_add_bet"), (json{{"bet_code", "o"}, {"bet", 500}}));
    answer(lastRequestId("xocdia_add_bet"), nullptr, {{"message", "err:not_enough_money"}});
    // Searching backwards from position 0 is a prefix test: the newest journal entry must begin
    // with displayError.
    EXPECT_EQ(journal.back().rfind("displayError", 0), 0u);
}

TEST_F(XDBetViewTest, SaleAndPurchaseWaitForTheirAnswerAndShowAnError) {
    // A sale is the banker's and a purchase is not, so the signed-in player takes the role here
    // and hands it to player 9 before he buys.
    room->updateWithData({{"owner_id", kMe}, {"owner", {{"id", kMe}}}});
    ZQXDBetView* cell = addCell("e", 400);
    show(cell, session("owner_phase", {kMe}, json::object()));
    testsupport::tapNode(cell->getSellBtn());
    EXPECT_EQ(lastParams("xocdia_sell_bet"), (json{{"bet_code", "e"}}));
    // The answer is held back until after this check, so the spinner is seen while the request is
    // open.
    EXPECT_TRUE(cell->getSellBtn()->getIsLoading());
    answer(lastRequestId("xocdia_sell_bet"), json::object());
    EXPECT_FALSE(cell->getSellBtn()->getIsLoading());

    room->updateWithData({{"owner_id", 9}, {"owner", {{"id", 9}}}});
    show(cell, session("buy_phase", {kMe}, {{"sell_bet_code", {{"e", 4000}}}}));
    // Both purchases below are refused, and each refusal must add one journal entry, hence the +
    // 2.
    const size_t shownErrors = journal.size();
    for (auto [button, ratio] : {std::pair<ZQBtn*, double>{cell->getBuyBtn(), 1.0}, {cell->getBuyHalfBtn(), 0.5}}) {
        testsupport::tapNode(button);
        EXPECT_EQ(lastParams("xocdia_buy_bet"), (json{{"bet_code", "e"}, {"ratio", ratio}}));
        EXPECT_TRUE(button->getIsLoading());
        answer(lastRequestId("xocdia_buy_bet"), nullptr, {{"message", "err:sold_out"}});
        EXPECT_FALSE(button->getIsLoading());
    }
    EXPECT_EQ(journal.size(), shownErrors + 2);

    show(cell, session("bet_phase", {kMe}, json::object()));
    // The handlers are called directly because the buttons are not shown in this phase. They still
    // return true, and the counts stay at the one sale and the two purchases made above.
    EXPECT_TRUE(cell->sellPressed(nullptr, nullptr));
    EXPECT_TRUE(cell->buyPressed(nullptr, nullptr));
    EXPECT_EQ(sentCount("xocdia_sell_bet"), 1) << "a sale outside the owner phase sends nothing";
    EXPECT_EQ(sentCount("xocdia_buy_bet"), 2) << "nor a purchase outside the buy phase";
    EXPECT_FALSE(cell->getSellBtn()->getIsLoading());
}

TEST_F(XDBetViewTest, ChipsFlyInFromTheirSeatInTheirLevelsColourAndBackWhenFewer) {
    ZQXDBetView* cell = addCell("e");
    // Player 7 has 2 + 1 + 1 + 1 + 1 = 6 chips and the others' record has one of 777, which makes
    // seven views.
    const json chips = {{"7", {{"e", "100:2;500:1;1000:1;5000:1;10000:1"}}}, {"0", {{"e", "777:1"}}}};
    show(cell, session("bet_phase", {kMe}, {{"player_data", chips}}));
    ASSERT_EQ(cell->getChipViews().size(), 7u);

    using Color = ZQRouletteChipColor;
    std::vector<Color> colours;
    for (ZQXDChipView* chip : cell->getChipViews()) colours.push_back(chip->getChipColor());
    // The colour follows the amount's place among the chip values 100, 500, 1000, 5000 and 10000.
    // The 777 is not among them and gets the colour of the last place.
    EXPECT_EQ(colours, (std::vector<Color>{Color::Red, Color::Red, Color::Blue, Color::Yellow, Color::Green,
                                            Color::Purple, Color::Purple}));
    // This reference keeps the first chip alive after the cell lets go of it, so its parent can
    // still be read at the end.
    engine::RefPtr<ZQXDChipView> held(cell->getChipViews().at(0));
    ZQXDChipView* first = held.get();
    EXPECT_EQ(first->getPlayerId(), kMe);
    EXPECT_EQ(centreOf(first), seats[kMe]) << "a chip starts on its player's seat";
    ZQXDChipView* unknown = cell->getChipViews().at(6);
    EXPECT_EQ(unknown->getBet(), 777);
    EXPECT_EQ(unknown->getNumberOfRunningActions(), 0u) << "an amount that is no chip value lies where it lands";

    // Long enough for a flight to end, so the chips have landed when their places are checked.
    settle(0.35);
    // The area's rectangle is moved into the table's space, where centreOf measures.
    const engine::Rect area(cell->getPosition() + cell->getChipArea()->getPosition(),
                            cell->getChipArea()->getContentSize());
    for (ZQXDChipView* chip : cell->getChipViews()) EXPECT_TRUE(area.containsPoint(centreOf(chip)));
    EXPECT_EQ(first->getPicture()->getOpacity(), 255);

    // The same session again changes nothing; one chip of 100 fewer sends the oldest back.
    show(cell, session("bet_phase", {kMe}, {{"player_data", chips}}));
    EXPECT_EQ(cell->getChipViews().size(), 7u);
    EXPECT_EQ(cell->getChipViews().at(0), first);
    json fewer = chips;
    fewer["7"]["e"] = "100:1;500:1;1000:1;5000:1;10000:1";
    show(cell, session("bet_phase", {kMe}, {{"player_data", fewer}}));
    ASSERT_EQ(cell->getChipViews().size(), 6u);
    // The chip leaves the cell's list at once, though its node stays for the flight back, so a
    // further redraw no longer counts it.
    EXPECT_EQ(std::count(cell->getChipViews().begin(), cell->getChipViews().end(), first), 0);
    EXPECT_EQ(first->getParent(), cell->getChipArea()) << "it stays until its flight ends";
    settle(0.35);
    EXPECT_EQ(first->getParent(), nullptr);

    // The data still lists six chips. The start phase clears them regardless, and at once: no time
    // passes before the children are counted.
    show(cell, session("start_phase", {kMe}, {{"player_data", fewer}}));
    EXPECT_TRUE(cell->getChipViews().empty());
    EXPECT_EQ(cell->getChipArea()->getChildrenCount(), 2u) << "only the background and the name stay";
}

// Each redraw keeps the chip views in the cell's order: a player's views of an amount that he has
// fewer chips of leave oldest first, whoever's views lie between them, and new chips come last, the
// listed players' in the list's order, then the others', each in the order of the data.
TEST_F(XDBetViewTest, ChipsLeaveOldestFirstAndArriveLastInTheOrderOfTheData) {
    ZQXDBetView* cell = addCell("e");
    // Taken before a chip is laid, so the last check can tell the chips from the area's fixed
    // children.
    const size_t bare = cell->getChipArea()->getChildrenCount();
    const json ids = {kMe, 8};
    auto views = [&] {
        return std::vector<ZQXDChipView*>(cell->getChipViews().begin(), cell->getChipViews().end());
    };
    auto owners = [&] {
        std::vector<std::pair<int32_t, int64_t>> found;
        for (ZQXDChipView* chip : cell->getChipViews()) found.emplace_back(chip->getPlayerId(), chip->getBet());
        return found;
    };
    show(cell, session("bet_phase", ids,
                       {{"player_data",
                         {{"7", {{"e", "100:2;500:1"}}}, {"8", {{"e", "100:1;500:2"}}}, {"0", {{"e", "100:1"}}}}}}));
    using Owner = std::pair<int32_t, int64_t>;
    EXPECT_EQ(owners(), (std::vector<Owner>{{7, 100}, {7, 100}, {7, 500}, {8, 100}, {8, 500}, {8, 500}, {0, 100}}));
    const std::vector<ZQXDChipView*> first = views();
    // Departed views are compared by address and asked for their parent later. Without these
    // references one could be freed and a new chip made at its address, and a comparison would
    // pass by accident.
    std::vector<engine::RefPtr<ZQXDChipView>> held(first.begin(), first.end());

    // Player 7 adds a 100, player 8 takes back his 100 and a 500, the others add a 1000.
    show(cell, session("bet_phase", ids,
                       {{"player_data",
                         {{"7", {{"e", "100:3;500:1"}}}, {"8", {{"e", "500:1"}}}, {"0", {{"e", "100:1;1000:1"}}}}}}));
    // Player 7 keeps his three views, while player 8 loses first[3], his 100, and first[4], the
    // older of his 500s. The five that stay keep their order, and the new 100 and 1000 follow as
    // second[5] and second[6].
    const std::vector<ZQXDChipView*> second = views();
    ASSERT_EQ(second.size(), 7u);
    EXPECT_EQ(std::vector<ZQXDChipView*>(second.begin(), second.begin() + 5),
              (std::vector<ZQXDChipView*>{first[0], first[1], first[2], first[5], first[6]}))
        << "the oldest of player 8's two 500s left";
    EXPECT_EQ(owners(), (std::vector<Owner>{{7, 100}, {7, 100}, {7, 500}, {8, 500}, {0, 100}, {7, 100}, {0, 1000}}));
    for (ZQXDChipView* gone : {first[3], first[4]}) EXPECT_EQ(gone->getParent(), cell->getChipArea());

    // Player 7 keeps one 100 of three: his two oldest go, the newest stays behind the others' chips.
    show(cell, session("bet_phase", ids,
                       {{"player_data",
                         {{"7", {{"e", "100:1;500:1"}}}, {"8", {{"e", "500:1"}}}, {"0", {{"e", "100:1;1000:1"}}}}}}));
    // Player 7's 100s are first[0], first[1] and second[5], oldest first, so a count of 1 drops
    // the first two.
    EXPECT_EQ(views(), (std::vector<ZQXDChipView*>{first[2], first[5], first[6], second[5], second[6]}));
    settle(0.35);
    for (ZQXDChipView* gone : {first[0], first[1], first[3], first[4]}) EXPECT_EQ(gone->getParent(), nullptr);
    EXPECT_EQ(cell->getChipArea()->getChildrenCount(), bare + 5) << "only the five chips stay";
}

// One player id can come twice in a redraw: the listed ids repeat one, or a listed 0 (a key "00")
// beside the others' record. A later record of an id finds the chips that an earlier one of the
// same redraw laid down, and the id's chips end as that later record has them.
TEST_F(XDBetViewTest, ARepeatedPlayerIdFindsTheChipsLaidDownForItInTheSameRedraw) {
    struct Case {
        const char* what;
        json ids;
        json chips;
        std::vector<std::pair<int32_t, int64_t>> shown;
    };
    // In the first case the ids 7, 8, 7 visit player 7 twice. The second visit finds his two 100s
    // and adds none, so three chips lie there and not five.
    const Case cases[] = {
        {"a listed id repeated", {kMe, 8, kMe}, {{"7", {{"e", "100:2"}}}, {"8", {{"e", "500:1"}}}},
         {{7, 100}, {7, 100}, {8, 500}}},
        {"a listed 0 beside the others' record", {kMe, 0}, {{"00", {{"e", "100:3;500:1"}}}, {"0", {{"e", "100:1"}}}},
         {{0, 100}, {0, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ZQXDBetView* cell = addCell("e");
        show(cell, session("bet_phase", c.ids, {{"player_data", c.chips}}));
        std::vector<std::pair<int32_t, int64_t>> shown;
        for (ZQXDChipView* chip : cell->getChipViews()) shown.emplace_back(chip->getPlayerId(), chip->getBet());
        EXPECT_EQ(shown, c.shown);
        // The start phase empties this cell before the next case puts its own at the same spot.
        show(cell, session("start_phase", c.ids, json::object()));
    }
}

TEST_F(XDBetViewTest, APlayerWithoutASeatPointFliesFromTheTablesOrigin) {
    ZQXDBetView* cell = addCell("o");
    show(cell, session("bet_phase", {kMe, 8}, {{"player_data", {{"8", {{"o", "100:1"}}}}}}));
    ASSERT_EQ(cell->getChipViews().size(), 1u);
    EXPECT_EQ(centreOf(cell->getChipViews().at(0)), engine::Vec2(0, 0));
    // After the redraw the cell's points have an entry for player 8 too, though the points handed
    // in have none.
    EXPECT_EQ(cell->getSeatPoints().count(8), 1u);
}

TEST_F(XDBetViewTest, TheWinningCellBlinksOnceARoundAndStaysLitAtTheResult) {
    ZQXDBetView* even = addCell("e");
    ZQXDBetView* odd = addCell("o", 600);
    auto round = [&](const char* phase) {
        // A roll of "4h" wins for "e" and not for "o". Both cells are redrawn from this one
        // session, so winner and loser are compared in the same state.
        game->updateSession(session(phase, {kMe}, json::object(), {{"roll", "4h"}}));
        even->updateView(game, room.get(), seats);
        odd->updateView(game, room.get(), seats);
    };
    round("calculation_phase");
    EXPECT_TRUE(even->getIsHighlighted());
    EXPECT_EQ(even->getSelectedFrame()->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(odd->getIsHighlighted());
    // Longer than the blink, so its end state can be read.
    settle(2.1);
    EXPECT_TRUE(even->getSelectedFrame()->isVisible()) << "the blink ends on the frame shown";

    // The winning cell has already blinked in this round, so a redraw in the same phase leaves its
    // frame hidden and starts no action.
    round("calculation_phase");
    EXPECT_EQ(even->getSelectedFrame()->getNumberOfRunningActions(), 0u) << "no second blink";
    EXPECT_FALSE(even->getSelectedFrame()->isVisible());

    round("result_phase");
    EXPECT_TRUE(even->getSelectedFrame()->isVisible());
    EXPECT_FALSE(even->getNormalFrame()->isVisible());
    EXPECT_FALSE(odd->getSelectedFrame()->isVisible());
    EXPECT_TRUE(odd->getNormalFrame()->isVisible());

    // The start phase forgets that the blink was shown, which lets the next calculation phase
    // start it again.
    round("start_phase");
    EXPECT_FALSE(even->getIsHighlighted());
    EXPECT_FALSE(even->getSelectedFrame()->isVisible());
    round("calculation_phase");
    EXPECT_EQ(even->getSelectedFrame()->getNumberOfRunningActions(), 1u) << "the next round blinks again";
}

TEST_F(XDBetViewTest, ChipsScatterAroundTheMiddleAndStayPutWhereTheAreaHasNoRoom) {
    ZQXDBetView* cell = addCell("1h3t");
    const float margin = ZQViewUtils::sizeForMinScale(60);
    struct Case {
        float width, height;
        float halfX, halfY;
    };
    // The ratio cells' area is lower than its margins: the scatter keeps its vertical half-room (5) all
    // the same. An area within two points of its margins has no room to draw in.
    const Case cases[] = {{103, 49, 21, 5}, {margin + 1.5f, margin - 1.5f, 0, 0}};
    // The bounds are half of what the area has beyond the margin, cut to a whole number. With a
    // margin of 60, a width of 103 gives 43 / 2 = 21, and a height of 49 gives -11 / 2 = -5, used
    // as 5. In the second case the difference is 1.5 either way, and its half is cut to 0.
    for (const Case& c : cases) {
        cell->getChipArea()->setContentSize(engine::Size(c.width, c.height));
        // The points are random, so a single draw would prove little.
        for (int i = 0; i < 200; ++i) {
            const engine::Vec2 point = cell->getRandomCenter();
            EXPECT_LE(std::abs(point.x - c.width / 2), c.halfX);
            EXPECT_LE(std::abs(point.y - c.height / 2), c.halfY);
        }
    }
}

TEST(XDChipViewTest, ShowsThePictureOfItsColourOverItsWholeBox) {
    testsupport::resetEngine();
    {
        // The inner block lets go of the chip before the engine is reset a second time.
        engine::RefPtr<ZQXDChipView> chip = ZQXDChipView::create(engine::Size(30, 30), ZQRouletteChipColor::DarkBlue, nullptr);
        EXPECT_EQ(chip->getPicture()->getImageUrl(), YWSprite::getImageBaseUrl() + "/icon/game/chip_text_orchid.png");
        chip->setChipColor(ZQRouletteChipColor::Red);
        EXPECT_EQ(chip->getChipColor(), ZQRouletteChipColor::Red);
        EXPECT_EQ(chip->getPicture()->getImageUrl(), YWSprite::getImageBaseUrl() + "/icon/game/chip_text_orchid.png");
        chip->setPosition(50, 70);
        // The picture's position is relative to the chip, so moving the chip leaves it at zero.
        EXPECT_EQ(chip->getPicture()->getPosition(), engine::Vec2::ZERO);
        EXPECT_EQ(chip->getPicture()->getContentSize(), engine::Size(30, 30));
        EXPECT_EQ(chip->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    }
    testsupport::resetEngine();
}

}  // namespace
