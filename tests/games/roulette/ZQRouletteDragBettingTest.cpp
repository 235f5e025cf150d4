/*
 * Drives betting by touches at screen points on an open table and reads back the requests that
 * result. A touch on the chip bar picks a value and, once it moves, drags a chip; a touch on the
 * zoom table lights the fields it covers. Lifting the finger over a field sends the code and the
 * amount, and a faint chip marks the spot until the server answers. The picked value and the zoom
 * table's visibility outlast a touch, so earlier steps of a test decide what later ones bet.
 */
#include "RouletteSceneFixture.h"

#include "games/roulette/ZQRouletteChipMoveIndicator.h"
#include "games/roulette/ZQRouletteChipView.h"
#include "games/roulette/ZQRouletteNumberView.h"
#include "kit/YWSprite.h"
#include "widgets/ZQBtn.h"
#include "table/ZQRouletteBigChipView.h"

namespace {

using engine::Vec2;

// On the 1136x640 screen: the chip bar holds 1K, 5K, 10K, 50K and 100K; the zoom table's cell of 17
// is centred at (532, 377) and its cell of 20 at (604, 377).
class RouletteDragBettingTest : public RouletteSceneTest {
protected:
    // The table must be open before the round starts, and player 7 must be in the round, or
    // touches would not be accepted. A failed assertion here keeps the test body from running.
    void SetUp() override {
        RouletteSceneTest::SetUp();
        ASSERT_NE(open(), nullptr);
        session("start", betting({7}));
    }

    Vec2 chip(size_t index) const { return centreOf(table->getBigChipViews().at(index)); }
    Vec2 smallTable() const { return centreOf(table->getTableView()); }
    static constexpr Vec2 kSeventeen{532, 377};

    // The last bet sent as (numbers code, amount), or ("", 0).
    std::pair<std::string, int64_t> lastBet() {
        // Looks at the newest request only. Missing members fall back to "" and 0, so a request
        // without them reads the same as no request at all.
        const std::vector<json> bets = sent("roulette_add_bet");
        if (bets.empty()) return {"", 0};
        const json& params = bets.back()["params"];
        return {params.value("numbers_code", ""), params.value("bet", int64_t{0})};
    }
    // Collects every chip view on the zoom table, confirmed ones included. The result equals the
    // pending marks because the rounds played here carry no confirmed chips.
    std::vector<ZQRouletteChipView*> pendingChips() const {
        return testsupport::findAll<ZQRouletteChipView>(table->getZoomTableView());
    }
    void openZoom() {
        table->showZoomTable();
        // A failed assertion leaves this helper only; the calling test still goes on.
        ASSERT_TRUE(table->getZoomTableView()->isVisible());
    }
};

}  // namespace

// The second tap is made with the zoom table open, which shows that the bar stays within reach
// above it and that a pick neither bets nor leaves a drag chip behind.
TEST_F(RouletteDragBettingTest, ATapOnTheChipBarPicksTheValueAndSendsNothing) {
    testsupport::tapAtScreenPoint(chip(2));
    EXPECT_EQ(table->getSelectedChipAmount(), 10000);
    EXPECT_EQ(ZQUtils::getCenter(table->getSelectedChipOutline()), ZQUtils::getCenter(table->getBigChipViews().at(2)));
    openZoom();
    testsupport::tapAtScreenPoint(chip(4));
    EXPECT_EQ(table->getSelectedChipAmount(), 100000);
    EXPECT_TRUE(sent("roulette_add_bet").empty());
    EXPECT_EQ(table->getMoveIndicator(), nullptr);
}

// The small table lies under the zoom table: the cell of 17 on the zoom table is over the small one.
TEST_F(RouletteDragBettingTest, ATapOnTheSmallTableOpensTheZoomTableAndBetsWhereTheFingerLifts) {
    // Guards the setup: if the layout moved and this point left the small table, the touch below
    // would test something else.
    ASSERT_TRUE(ZQUtils::getRect(table->getTableView()).containsPoint(kSeventeen));
    testsupport::tapAtScreenPoint(chip(1));
    const int touch = testsupport::touchDown(kSeventeen);
    EXPECT_TRUE(table->getZoomTableView()->isVisible()) << "opened at touch-down";
    // Seats are disabled as long as the zoom table is open.
    for (ZQPlayerView* seat : table->getPlayerViews()) EXPECT_FALSE(seat->getIsEnable());
    EXPECT_TRUE(table->getZoomTableView()->getNumberCell(17)->getIsHighlight()) << "the same touch goes on";
    EXPECT_TRUE(sent("roulette_add_bet").empty());
    testsupport::touchUp(touch, kSeventeen);
    EXPECT_EQ(lastBet(), std::make_pair(std::string("17"), int64_t{5000}));
    EXPECT_EQ(pendingChips().size(), 1u);
    EXPECT_TRUE(table->getZoomTableView()->isVisible());
}

TEST_F(RouletteDragBettingTest, ATapOnTheZoomTableBetsThePickedValueAndMarksTheSpotUntilTheAnswer) {
    testsupport::tapAtScreenPoint(chip(1));
    openZoom();
    // Halfway between the two cell centres, (532 + 604) / 2 = 568, so the touch covers both and
    // the code joins them as "17;20".
    testsupport::tapAtScreenPoint({568, 377});  // on the line between 17 and 20
    EXPECT_EQ(lastBet(), std::make_pair(std::string("17;20"), int64_t{5000}));
    std::vector<ZQRouletteChipView*> pending = pendingChips();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]->getPicture()->getOpacity(), 127);
    EXPECT_EQ(pending[0]->getContentSize(), engine::Size(64, 64));
    // The light goes out when the finger lifts, but the faint chip stays because it waits for the
    // answer.
    EXPECT_TRUE(table->getZoomTableView()->getHighlightNumbers().empty());

    answer(lastRequestId("roulette_add_bet"), json::object());
    EXPECT_TRUE(pendingChips().empty());
    EXPECT_FALSE(table->getZoomTableView()->getNumberCell(17)->getIsHighlight());

    testsupport::tapAtScreenPoint(kSeventeen);
    // A refusal has to remove the mark just as success does, or a bet that was never accepted
    // would stay on the table; the server's message is shown as well.
    answer(lastRequestId("roulette_add_bet"), nullptr, {{"message", "Hết giờ đặt cược"}});
    EXPECT_TRUE(pendingChips().empty());
    EXPECT_EQ(journal.back(), "displayError Hết giờ đặt cược");
    EXPECT_TRUE(logged(R"(test here {"message":"Hết giờ đặt cược"})"));
}

// The 1K chip is picked first and the 50K chip dragged, so the amount sent tells which of the two
// was used. The indicator is 100 high and hangs with its lower edge at the finger: a finger at y =
// 327 puts its centre at 377, on the cell of 17. The dragged value then becomes the picked one.
TEST_F(RouletteDragBettingTest, AChipDraggedFromTheBarBetsWhereItsCentreIsNotWhereTheFingerIs) {
    testsupport::tapAtScreenPoint(chip(0));
    openZoom();
    const int touch = testsupport::touchDown(chip(3));
    // The first move is what creates the indicator, so it can be fetched only after this. The
    // table lets go of it when the finger lifts.
    testsupport::touchMove(touch, {500, 300});
    ZQRouletteChipMoveIndicator* indicator = table->getMoveIndicator();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->getContentSize(), engine::Size(100, 100));
    testsupport::touchMove(touch, {kSeventeen.x, kSeventeen.y - 50});
    EXPECT_EQ(ZQUtils::getCenter(indicator), kSeventeen);
    EXPECT_TRUE(table->getZoomTableView()->getNumberCell(17)->getIsHighlight());
    testsupport::touchUp(touch, {kSeventeen.x, kSeventeen.y - 50});
    EXPECT_EQ(lastBet(), std::make_pair(std::string("17"), int64_t{50000})) << "the dragged chip's value";
    EXPECT_EQ(table->getMoveIndicator(), nullptr);
    EXPECT_EQ(table->getSelectedChipAmount(), 50000);
}

// Here the indicator is centred on the finger itself, without the shift of 50 that a drag from the
// bar has. No chip was tapped, so the value is the 1000 picked at the start.
TEST_F(RouletteDragBettingTest, ADragStartedOnTheZoomTableUsesThePickedValueUnderTheFinger) {
    openZoom();
    const int touch = testsupport::touchDown({100, 100});
    testsupport::touchMove(touch, {300, 300});
    ASSERT_NE(table->getMoveIndicator(), nullptr);
    EXPECT_EQ(ZQUtils::getCenter(table->getMoveIndicator()), Vec2(300, 300));
    testsupport::touchUp(touch, kSeventeen);
    EXPECT_EQ(lastBet(), std::make_pair(std::string("17"), int64_t{1000}));
}

// A touch the system takes away bets as if the finger had lifted at its last reported point.
TEST_F(RouletteDragBettingTest, ACancelledTouchBetsAsIfTheFingerLifted) {
    openZoom();
    const int fromBar = testsupport::touchDown(chip(2));
    testsupport::touchMove(fromBar, {kSeventeen.x, kSeventeen.y - 50});
    ASSERT_NE(table->getMoveIndicator(), nullptr);
    testsupport::touchCancel(fromBar, {kSeventeen.x, kSeventeen.y - 50});
    EXPECT_EQ(lastBet(), std::make_pair(std::string("17"), int64_t{10000})) << "under the dragged chip's centre";
    EXPECT_EQ(table->getMoveIndicator(), nullptr);

    // This touch ends without moving, yet it bets, since it began on the zoom table. Its amount is
    // 10000 because the earlier drag left that value picked.
    const int onZoom = testsupport::touchDown({568, 377});
    testsupport::touchCancel(onZoom, {568, 377});
    EXPECT_EQ(lastBet(), std::make_pair(std::string("17;20"), int64_t{10000}));
    EXPECT_EQ(sent("roulette_add_bet").size(), 2u);
    EXPECT_EQ(pendingChips().size(), 2u) << "one mark per bet until its answer";
    EXPECT_TRUE(table->getZoomTableView()->getHighlightNumbers().empty());

    const int picking = testsupport::touchDown(chip(0));
    testsupport::touchCancel(picking, chip(0));
    EXPECT_EQ(sent("roulette_add_bet").size(), 2u) << "a chip picked without moving only picks";
}

// In the first part the drag ends over the small table while the zoom table is closed. Only a
// touch that begins on the small table opens it, so this one neither opens it nor bets. The later
// points lie on the open zoom table but cover no field.
TEST_F(RouletteDragBettingTest, NothingIsSentWhereNoFieldIsCoveredOrWhileTheZoomTableIsHidden) {
    const int hidden = testsupport::touchDown(chip(1));
    testsupport::touchMove(hidden, smallTable());
    testsupport::touchUp(hidden, smallTable());
    EXPECT_FALSE(table->getZoomTableView()->isVisible());
    EXPECT_EQ(table->getMoveIndicator(), nullptr);

    openZoom();
    const int nowhere = testsupport::touchDown(chip(1));
    testsupport::touchMove(nowhere, {1100, 560});
    testsupport::touchUp(nowhere, {1100, 560});
    testsupport::tapAtScreenPoint({20, 100});
    EXPECT_TRUE(sent("roulette_add_bet").empty());
    EXPECT_TRUE(pendingChips().empty());
    EXPECT_EQ(table->getMoveIndicator(), nullptr);
}

// A player listed in ready_data can no longer bet, so even picking a chip is refused and the value
// stays at 1000.
TEST_F(RouletteDragBettingTest, NoTouchIsTakenWhileBettingIsNotAllowed) {
    json ready = betting({7});
    ready["ready_data"] = {{"7", true}};
    session("change", ready);
    openZoom();
    testsupport::tapAtScreenPoint(chip(3));
    testsupport::tapAtScreenPoint(kSeventeen);
    EXPECT_EQ(table->getSelectedChipAmount(), 1000);
    EXPECT_TRUE(sent("roulette_add_bet").empty());
    EXPECT_FALSE(table->getZoomTableView()->getNumberCell(17)->getIsHighlight());

    session("change", betting({7}));
    // This touch is accepted because betting is open again when it begins. Permission has to be
    // checked once more at the lift, as the round can change while the finger is down.
    const int touch = testsupport::touchDown(kSeventeen);
    ready["ready_data"] = {{"7", true}};
    session("change", ready);
    testsupport::touchUp(touch, kSeventeen);
    EXPECT_TRUE(sent("roulette_add_bet").empty()) << "marked ready before the finger lifted";
}

// The tap on the small table opens the zoom table and thereby disables the seats; closing has to
// undo both.
TEST_F(RouletteDragBettingTest, TheBackButtonClosesTheZoomTableAndFreesTheSeats) {
    testsupport::tapAtScreenPoint(smallTable());
    testsupport::tapAtScreenPoint(centreOf(table->getZoomTableView()->getBackBtn()));
    EXPECT_FALSE(table->getZoomTableView()->isVisible());
    for (ZQPlayerView* seat : table->getPlayerViews()) EXPECT_TRUE(seat->getIsEnable());
}
