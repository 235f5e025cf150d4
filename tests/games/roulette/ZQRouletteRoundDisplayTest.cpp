/*
 * Plays whole rounds on an opened roulette table and follows the result sequence on the clock. A
 * state with a roll starts the wheel, which takes eight seconds; then the winning number blinks,
 * the seats show their results, the chips leave and the model is cleared. About five seconds later
 * the clean-up removes the wheel and lays out whatever the model holds by then. Tests step the
 * time to just before or after these moments, and send new states or room changes in between to
 * see which are applied at once and which wait.
 */
#include "RouletteSceneFixture.h"

#include "games/roulette/ZQRouletteChipMoveIndicator.h"
#include "games/roulette/ZQRouletteChipView.h"
#include "games/roulette/ZQRouletteNumberView.h"
#include "games/roulette/ZQRouletteSpinView.h"
#include "kit/YWLabel.h"
#include "model/ZQLog.h"
#include "table/ZQRouletteBigChipView.h"
#include "widgets/ZQBtn.h"

namespace {

using Color = ZQRouletteChipColor;

json win(int64_t gain) {
    return {{"change", gain}, {"result", "win"}, {"total_gain", gain}, {"gain_result", "win"}};
}
// Takes the stake as a positive amount and negates it for both sums.
json loss(int64_t stake) {
    return {{"change", -stake}, {"result", "lose"}, {"total_gain", -stake}, {"gain_result", "lose"}};
}

// Player 7 (signed in, seat 0) bets 1,000 on 17 and player 21 (seat 4) 500 on red; the server rolls 17.
class RouletteRoundDisplayTest : public RouletteSceneTest {
protected:
    void SetUp() override {
        RouletteSceneTest::SetUp();
        // The room must hold its players before the table opens, and the round starts only on an
        // open table. The half second at the end lets the chips land.
        room->updateWithData(roomData({{0, 7}, {4, 21}}));
        ASSERT_NE(open(), nullptr);
        session("start", betting({7, 21}, chips()));
        testsupport::advance(0.5);
    }

    static json chips() { return {{"7", {{"1000", {"17"}}}}, {"21", {{"500", {"red"}}}}}; }

    // The results do not depend on the number: player 7 wins 35,000 and player 21 loses 500 even
    // for rolled("5").
    json rolled(const char* number = "17") const {
        json state = betting({7, 21}, chips(), 0);
        state["roll"] = number;
        state["last_rolls"] = {number, "3"};
        state["result_data"] = {{"7", win(35000)}, {"21", loss(500)}};
        return state;
    }

    // Read afresh at each use, since the view is null between rounds and a new roll brings a wheel
    // again.
    ZQRouletteSpinView* wheel() const { return table->getSpinView(); }
};

}  // namespace

TEST_F(RouletteRoundDisplayTest, TheWheelSpinsOntoTheRollAndTheTablePaysAndClears) {
    // The zoomed table is open and a chip is being dragged when the roll arrives, so the roll has
    // to end both.
    table->showZoomTable();
    const int touch = testsupport::touchDown(centreOf(table->getBigChipViews().at(1)));
    testsupport::touchMove(touch, {500, 300});
    ASSERT_NE(table->getMoveIndicator(), nullptr);

    session("change", rolled());
    // The finger is lifted only after the roll; this late release must not send a bet.
    testsupport::touchUp(touch, {532, 327});
    EXPECT_EQ(table->getMoveIndicator(), nullptr) << "the drag is dropped";
    EXPECT_TRUE(sent("roulette_add_bet").empty());
    EXPECT_FALSE(table->getZoomTableView()->isVisible());
    EXPECT_FALSE(table->getReuseBtn()->isVisible());
    EXPECT_FALSE(table->getBigChipViews().at(0)->isVisible());
    ASSERT_NE(wheel(), nullptr);
    EXPECT_GE(ZQUtils::getY(wheel()), 0);
    testsupport::advance(0.3);
    // The wheel has slid to its place after 0.3 seconds, its top edge 30 below the screen's height
    // of 640.
    EXPECT_FLOAT_EQ(ZQUtils::getMaxY(wheel()), 640 - 30);
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(wheel()), 568);

    // 0.3 and 7.6 make 7.9 seconds, just short of the end of the spin; the next 0.2 pass it.
    testsupport::advance(7.6);
    EXPECT_EQ(wheel()->getToNumber().asString(), "17");
    EXPECT_FALSE(table->getCurrentPlayerView()->getIsResultDisplayed());
    testsupport::advance(0.2);
    EXPECT_GT(table->getTableView()->getNumberCell(17)->getHighlightView()->getNumberOfRunningActions(), 0u)
        << "17 blinks";
    EXPECT_GT(table->getZoomTableView()->getNumberCell(17)->getHighlightView()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(table->getCurrentPlayerView()->getIsResultDisplayed());
    EXPECT_EQ(table->getCurrentPlayerView()->getChangeMoneyLbl()->getString(), "+35.000");
    EXPECT_FALSE(seatOf(21)->getIsResultDisplayed()) << "a loser shows nothing";
    EXPECT_TRUE(game->roll.empty()) << "the shown round is cleared from the model";
    EXPECT_TRUE(game->lastRolls.empty());
    EXPECT_EQ(room->getLogs().back()->getLog().asString(), "=== kết thúc ván ===");

    testsupport::advance(0.2);
    EXPECT_TRUE(table->getTableView()->getChips(Color::Blue).empty());
    // The opponent's colour is read from his chip data, not assumed, as the test does not choose
    // it.
    EXPECT_TRUE(table->getTableView()->getChips(static_cast<Color>(
                    static_cast<int>(game->getPlayer(21)->getChipData()->getColor())))
                    .empty());
    // This reaches 13 seconds after the roll: eight for the spin and five for the result.
    testsupport::advance(4.7);
    EXPECT_EQ(wheel(), nullptr);
    EXPECT_FALSE(table->getIsDisplayingResult());
    EXPECT_FALSE(table->getTableView()->getNumberCell(17)->getIsHighlight());
    EXPECT_FALSE(table->getCurrentPlayerView()->getIsResultDisplayed());
    EXPECT_TRUE(table->getReuseBtn()->isVisible());

    EXPECT_TRUE(table->getIsPlaying());

    // The cleared model is all that marks the roll as shown: the next roll starts the wheel again.
    session("change", rolled("5"));
    ASSERT_NE(wheel(), nullptr);
    testsupport::advance(8.1);
    EXPECT_EQ(wheel()->getToNumber().asString(), "5");
}

// Once the result is shown the model holds no round: a redraw during the rest of the sequence shows
// the history bar empty until the server sends the rolls again.
TEST_F(RouletteRoundDisplayTest, AfterTheResultTheHistoryBarWaitsForTheNextRolls) {
    json earlier = betting({7, 21}, chips());
    earlier["last_rolls"] = {"8", "3"};
    session("change", earlier);
    ASSERT_EQ(table->getHistoryLbls().at(0)->getString(), "8");
    session("change", rolled());
    // A ready mark asks for a redraw. The model already lists 17 first, so redrawing the bar now
    // would give the number away before the ball rests.
    table->gameManagerDidMarkReady(game, room.get(), true);
    EXPECT_EQ(table->getHistoryLbls().at(0)->getString(), "8") << "not redrawn while the wheel spins";
    testsupport::advance(8.1);
    table->gameManagerDidMarkReady(game, room.get(), true);
    // The model's rolls were cleared with the result, so this redraw finds nothing to show.
    for (YWLabel* label : table->getHistoryLbls()) EXPECT_FALSE(label->isVisible());
    json next = betting({7, 21});
    next["last_rolls"] = {"17", "8", "3"};
    session("start", next);
    EXPECT_TRUE(table->getHistoryLbls().at(0)->isVisible());
    EXPECT_EQ(table->getHistoryLbls().at(0)->getString(), "17");
}

// The tables forget the shown round's chips when they leave, so that the chips of a round that
// begins before the clean-up are laid out once.
TEST_F(RouletteRoundDisplayTest, ARoundThatBeginsDuringTheResultIsLaidOutOnce) {
    session("change", rolled());
    // Nine seconds lie between the result at eight and the clean-up at thirteen.
    testsupport::advance(9);
    session("start", betting({7, 21}, {{"7", {{"5000", {"red"}}}}}));
    EXPECT_NE(wheel(), nullptr) << "the result is still shown";
    EXPECT_FALSE(table->getIsPlaying());
    testsupport::advance(5);
    EXPECT_EQ(wheel(), nullptr);
    ASSERT_EQ(game->getPlayer(7)->getChipData()->entries.size(), 1u);
    const engine::Vector<ZQRouletteChipView*>& own = table->getTableView()->getChips(Color::Blue);
    // One chip after the clean-up means that the old 1,000 on 17 is forgotten and the new bet was
    // not added twice.
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own.at(0)->getBet(), 5000);
    EXPECT_TRUE(table->getIsPlaying());

    session("change", betting({7, 21}, {{"7", {{"5000", {"red"}}}}}));
    // Counts every chip view under the table, so a copy that is missing from the colour's list
    // would show up too.
    EXPECT_EQ(testsupport::findAll<ZQRouletteChipView>(table->getTableView()).size(), 1u) << "no second copy";
}

TEST_F(RouletteRoundDisplayTest, NoticesDuringTheResultRedrawButDoNotRestartTheWheel) {
    session("change", rolled());
    ZQRouletteSpinView* first = wheel();
    testsupport::advance(2);
    session("change", rolled());
    // The same object, not merely a wheel: a repeated roll two seconds into the spin must not
    // replace it.
    EXPECT_EQ(wheel(), first);

    room->updateWithData(roomData({{0, 7}, {4, 21}, {5, 22}}));
    table->gameManagerRoomStateChange(game, room.get());
    EXPECT_EQ(seatOf(22), nullptr) << "room changes wait while the result is shown";
    table->gameManagerDidMarkReady(game, room.get(), true);
    EXPECT_NE(seatOf(22), nullptr) << "ready marks redraw";
    EXPECT_EQ(wheel(), first);
}

TEST_F(RouletteRoundDisplayTest, TheBankersResultShowsOnTheBankerSeatWhateverItIs) {
    // The second argument makes player 21 the banker. His loss is shown as "-500", whereas a loser
    // on an ordinary seat shows nothing.
    room->updateWithData(roomData({{0, 7}, {3, 21}}, 21));
    table->gameManagerRoomStateChange(game, room.get());
    session("change", rolled());
    testsupport::advance(8.1);
    EXPECT_TRUE(table->getOwnerPlayerView()->getIsResultDisplayed());
    EXPECT_EQ(table->getOwnerPlayerView()->getChangeMoneyLbl()->getString(), "-500");
    EXPECT_TRUE(table->getCurrentPlayerView()->getIsResultDisplayed());
}

TEST_F(RouletteRoundDisplayTest, ASignedInBankerSeesHisResultOnTheBankerSeat) {
    room->updateWithData(roomData({{3, 7}, {4, 21}}, 7));
    table->gameManagerRoomStateChange(game, room.get());
    session("change", rolled());
    testsupport::advance(8.1);
    EXPECT_TRUE(table->getOwnerPlayerView()->getIsResultDisplayed());
    // A banker's result appears in one place only, so the signed-in player's own seat stays empty.
    EXPECT_FALSE(table->getCurrentPlayerView()->getIsResultDisplayed());
    testsupport::advance(5);
    EXPECT_TRUE(table->getReuseBtn()->isVisible()) << "shown at the clean-up until the next update";
}

TEST_F(RouletteRoundDisplayTest, APlayerWhoLeftDuringTheResultLeavesTheTableAtTheCleanUp) {
    session("change", rolled());
    // Player 7 drops out of the room while the wheel turns. The table stays until the sequence is
    // over, and only the clean-up returns to the earlier scene.
    room->updateWithData(roomData({{4, 21}}));
    testsupport::advance(8.1);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), stage);
    testsupport::advance(5.1);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), stage);
}

TEST_F(RouletteRoundDisplayTest, MoneyChangesAnimateOnTheSeatOfThatPlayerOnly) {
    table->gameManagerRoomMoneyDidChange(game, room.get(), 21, 2000, "", json());
    EXPECT_EQ(seatOf(21)->getChangeMoneyLbl()->getString(), "+2.000");
    // The untouched seat keeps an empty text, which shows that the player id picks the seat.
    EXPECT_EQ(table->getCurrentPlayerView()->getChangeMoneyLbl()->getString(), "");
}
