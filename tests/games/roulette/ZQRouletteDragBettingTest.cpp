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
        const std::vector<json> bets = sent("roulette_add_bet");
        if (bets.empty()) return {"", 0};
        const json& params = bets.back()["params"];
        return {params.value("numbers_code", ""), params.value("bet", int64_t{0})};
    }
    std::vector<ZQRouletteChipView*> pendingChips() const {
        return testsupport::findAll<ZQRouletteChipView>(table->getZoomTableView());
    }
    void openZoom() {
        table->showZoomTable();
        ASSERT_TRUE(table->getZoomTableView()->isVisible());
    }
};

}  // namespace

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

TEST_F(RouletteDragBettingTest, TheTapThatOpensTheZoomTableOnlyOpensIt) {
    testsupport::tapAtScreenPoint(smallTable());
    EXPECT_TRUE(table->getZoomTableView()->isVisible());
    EXPECT_TRUE(sent("roulette_add_bet").empty()) << "whatever zoom field lies under the finger";
    for (ZQPlayerView* seat : table->getPlayerViews()) EXPECT_FALSE(seat->getIsEnable());

    testsupport::tapAtScreenPoint(kSeventeen);
    EXPECT_EQ(lastBet(), std::make_pair(std::string("17"), int64_t{1000}));
}

TEST_F(RouletteDragBettingTest, ATapOnTheZoomTableBetsThePickedValueAndMarksTheSpotUntilTheAnswer) {
    testsupport::tapAtScreenPoint(chip(1));
    openZoom();
    testsupport::tapAtScreenPoint({568, 377});  // on the line between 17 and 20
    EXPECT_EQ(lastBet(), std::make_pair(std::string("17;20"), int64_t{5000}));
    std::vector<ZQRouletteChipView*> pending = pendingChips();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]->getPicture()->getOpacity(), 127);
    EXPECT_EQ(pending[0]->getContentSize(), engine::Size(64, 64));
    EXPECT_TRUE(table->getZoomTableView()->getHighlightNumbers().empty());

    answer(lastRequestId("roulette_add_bet"), json::object());
    EXPECT_TRUE(pendingChips().empty());
    EXPECT_FALSE(table->getZoomTableView()->getNumberCell(17)->getIsHighlight());

    testsupport::tapAtScreenPoint(kSeventeen);
    answer(lastRequestId("roulette_add_bet"), nullptr, {{"message", "Hết giờ đặt cược"}});
    EXPECT_TRUE(pendingChips().empty());
    EXPECT_EQ(journal.back(), "displayError Hết giờ đặt cược");
    EXPECT_TRUE(logged("roulette_add_bet refused"));
}

TEST_F(RouletteDragBettingTest, AChipDraggedFromTheBarBetsWhereItsCentreIsNotWhereTheFingerIs) {
    testsupport::tapAtScreenPoint(chip(0));
    openZoom();
    const int touch = testsupport::touchDown(chip(3));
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

TEST_F(RouletteDragBettingTest, ADragStartedOnTheZoomTableUsesThePickedValueUnderTheFinger) {
    openZoom();
    const int touch = testsupport::touchDown({100, 100});
    testsupport::touchMove(touch, {300, 300});
    ASSERT_NE(table->getMoveIndicator(), nullptr);
    EXPECT_EQ(ZQUtils::getCenter(table->getMoveIndicator()), Vec2(300, 300));
    testsupport::touchUp(touch, kSeventeen);
    EXPECT_EQ(lastBet(), std::make_pair(std::string("17"), int64_t{1000}));
}

TEST_F(RouletteDragBettingTest, ACancelledDragSendsNothingAndLeavesNothingBehind) {
    openZoom();
    const int fromBar = testsupport::touchDown(chip(2));
    testsupport::touchMove(fromBar, {kSeventeen.x, kSeventeen.y - 50});
    ASSERT_NE(table->getMoveIndicator(), nullptr);
    testsupport::touchCancel(fromBar, {kSeventeen.x, kSeventeen.y - 50});
    const int onZoom = testsupport::touchDown(kSeventeen);
    testsupport::touchCancel(onZoom, kSeventeen);
    EXPECT_TRUE(sent("roulette_add_bet").empty());
    EXPECT_EQ(table->getMoveIndicator(), nullptr);
    EXPECT_TRUE(pendingChips().empty());
    EXPECT_TRUE(table->getZoomTableView()->getHighlightNumbers().empty());
    EXPECT_FALSE(table->getZoomTableView()->getNumberCell(17)->getIsHighlight());
}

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
    const int touch = testsupport::touchDown(kSeventeen);
    ready["ready_data"] = {{"7", true}};
    session("change", ready);
    testsupport::touchUp(touch, kSeventeen);
    EXPECT_TRUE(sent("roulette_add_bet").empty()) << "marked ready before the finger lifted";
}

TEST_F(RouletteDragBettingTest, TheBackButtonClosesTheZoomTableAndFreesTheSeats) {
    testsupport::tapAtScreenPoint(smallTable());
    testsupport::tapAtScreenPoint(centreOf(table->getZoomTableView()->getBackBtn()));
    EXPECT_FALSE(table->getZoomTableView()->isVisible());
    for (ZQPlayerView* seat : table->getPlayerViews()) EXPECT_TRUE(seat->getIsEnable());
}
