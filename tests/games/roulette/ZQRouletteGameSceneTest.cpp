/*
 * Opens the whole roulette scene and checks layout, seating, buttons and requests against room and
 * round data. Room changes go in through moveSeats and round states through session; each makes
 * the table refresh, and the tests then read its views and the players' chip data. A player's seat
 * view decides the colour of his chips, so seating has to be settled before chips are drawn.
 * Server replies are given by hand, which lets a test place an update before or after the answer
 * to a request.
 */
#include "RouletteSceneFixture.h"

#include "games/roulette/ZQRouletteChipView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "table/ZQOwnerListView.h"
#include "table/ZQTotalBetView.h"
#include "widgets/ZQBtn.h"

#include "engine/platform/GLView.h"

namespace {

using Color = ZQRouletteChipColor;
using engine::Rect;

// Converts two opposite corners, so scaling by parent nodes is included. A rotated node would not
// be described correctly by the two points.
Rect worldRect(engine::Node* node) {
    const engine::Vec2 origin = node->convertToWorldSpace(engine::Vec2());
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 corner = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return Rect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y);
}

class RouletteSceneLayoutTest : public RouletteSceneTest, public ::testing::WithParamInterface<engine::Size> {
protected:
    // The base setup runs first and its view is then replaced by one of the tested size. The test
    // opens the table only afterwards, because the layout is worked out from the screen size in
    // force at that moment.
    void SetUp() override {
        RouletteSceneTest::SetUp();
        const engine::Size screen = GetParam();
        engine::GLView* view = engine::GLView::createWithRect("roulette", Rect(0, 0, screen.width, screen.height));
        engine::Director::getInstance()->setOpenGLView(view);
        ZQViewUtils::setScreenSize(screen);
    }
};

}  // namespace

TEST_P(RouletteSceneLayoutTest, EveryControlIsOnTheScreenAndTheBottomRowDoesNotOverlap) {
    ASSERT_NE(open(), nullptr);
    const engine::Size screen = GetParam();
    const Rect bounds(0, 0, screen.width, screen.height);
    std::vector<engine::Node*> bottomRow = {table->getReuseBtn(), table->getDoubleReuseBtn(), table->getTotalBetView(),
                                            table->getChatBtn()};
    for (ZQRouletteBigChipView* chip : table->getBigChipViews()) bottomRow.push_back(chip);
    std::vector<engine::Node*> onScreen = bottomRow;
    onScreen.insert(onScreen.end(), {table->getTableView(), table->getHistoryNode(), table->getCurrentPlayerView(),
                                     table->getOwnerPlayerView(), table->getRuleLbl(), table->getSettingsBtn()});
    for (ZQPlayerView* seat : table->getPlayerViews()) onScreen.push_back(seat);
    for (engine::Node* node : onScreen) {
        const Rect frame = worldRect(node);
        // A frame lies on the screen when both its lower left and its upper right corner do.
        EXPECT_TRUE(bounds.containsPoint(frame.origin) && bounds.containsPoint({frame.getMaxX(), frame.getMaxY()}))
            << typeid(*node).name() << " at " << frame.origin.x << "," << frame.origin.y;
    }
    for (size_t i = 0; i < bottomRow.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a control with itself.
        for (size_t j = i + 1; j < bottomRow.size(); ++j) {
            const Rect a = worldRect(bottomRow[i]);
            const Rect b = worldRect(bottomRow[j]);
            EXPECT_FALSE(a.intersectsRect(b)) << i << " and " << j;
        }
    }
    EXPECT_EQ(worldRect(table->getZoomTableView()), bounds);
    EXPECT_FALSE(worldRect(table->getHistoryNode()).intersectsRect(worldRect(table->getBetLbl())))
        << "the last results stay clear of the rule line";
    // Must be fatal, since the fifth chip is read below.
    ASSERT_EQ(table->getBigChipViews().size(), 5u);
    // A centred row has equal gaps on both sides, so its left and right edges add up to the screen
    // width: edges at 300 and 836 would give 1136.
    EXPECT_FLOAT_EQ(worldRect(table->getBigChipViews().at(0)).getMinX() +
                        worldRect(table->getBigChipViews().at(4)).getMaxX(),
                    screen.width)
        << "the chip bar is centred";
}

// The second screen is both larger and relatively wider than the first, so positions that merely
// suit 1136 x 640 would show up.
INSTANTIATE_TEST_SUITE_P(Screens, RouletteSceneLayoutTest,
                         ::testing::Values(engine::Size(1136, 640), engine::Size(2340, 1080)));

TEST_F(RouletteSceneTest, TheTableSitsOnTheFeltAndTheFirstChipIsPicked) {
    ASSERT_NE(open(), nullptr);
    // The table is centred across the screen: (1136 - 730) / 2 = 203.
    EXPECT_EQ(ZQUtils::getRect(table->getTableView()), Rect(203, 170, 730, 310));
    EXPECT_EQ(table->getCurrentPlayerView()->getPosition(), engine::Vec2(85, 115));
    EXPECT_EQ(table->getOwnerPlayerView()->getPosition(), engine::Vec2(518, 459));
    EXPECT_FALSE(table->getZoomTableView()->isVisible());
    EXPECT_EQ(table->getSelectedChipAmount(), 1000);
    EXPECT_EQ(ZQUtils::getCenter(table->getSelectedChipOutline()), ZQUtils::getCenter(table->getBigChipViews().at(0)));
    EXPECT_EQ(ZQUtils::getRect(table->getHistoryNode()).size, engine::Size(598, 32));
    EXPECT_EQ(ZQUtils::getMaxY(table->getHistoryNode()), 640);
    EXPECT_GE(ZQUtils::getX(table->getHistoryNode()), 512);
    const auto& children = table->getChildren();
    // The place in the child list stands for the drawing order: what comes later is drawn on top.
    // The controls checked below must follow the zoom table, which covers the full screen when
    // open.
    const auto indexOf = [&children](engine::Node* node) {
        return std::find(children.begin(), children.end(), node) - children.begin();
    };
    EXPECT_GT(indexOf(table->getChatBtn()), indexOf(table->getZoomTableView())) << "drawn above the zoom table";
    EXPECT_GT(indexOf(table->getRuleLbl()), indexOf(table->getZoomTableView()));
    EXPECT_GT(indexOf(table->getBigChipViews().at(0)), indexOf(table->getZoomTableView()));
}

TEST_F(RouletteSceneTest, PlayersTakeSeatsInSeatOrderAndAReturningPlayerKeepsHisSeatWhileItIsFree) {
    // Each pair is a seat number and a player id. Player 7 is the one at this device and gets the
    // separate own view; the others share the seat views around the table.
    room->updateWithData(roomData({{0, 7}, {4, 21}, {5, 22}}));
    ASSERT_NE(open(), nullptr);
    const json chips = {{"7", {{"1000", {"17"}}}}, {"21", {{"500", {"red"}}}}, {"22", {{"500", {"0"}}}}};
    session("start", betting({7, 21, 22}, chips));
    // Views are handed out from the last free one backwards while players are taken by seat
    // number: 21 at seat 4 gets view 7, then 22 at seat 5 gets view 6. The colour belongs to the
    // view, orange to 7 and brown to 6, and blue stays with the own player.
    EXPECT_EQ(positionOf(seatOf(21)), 7);
    EXPECT_EQ(positionOf(seatOf(22)), 6);
    EXPECT_EQ(game->getPlayer(21)->getChipData()->getColor(), Color::Orange);
    EXPECT_EQ(game->getPlayer(22)->getChipData()->getColor(), Color::Brown);
    EXPECT_EQ(game->getPlayer(7)->getChipData()->getColor(), Color::Blue);
    EXPECT_EQ(table->getTableView()->getChips(Color::Orange).size(), 1u);
    EXPECT_EQ(table->getTableView()->getChips(Color::Blue).size(), 1u);
    EXPECT_EQ(table->getZoomTableView()->getChips(Color::Orange).size(), 0u) << "the zoom table shows own chips only";
    EXPECT_EQ(table->getZoomTableView()->getChips(Color::Blue).size(), 1u);
    // Home positions are in the table view's own coordinates, so its position is added before
    // comparing with the seat, whose frame is in the scene's.
    const engine::Vec2 home = table->getTableView()->chipHomePositions.at(Color::Orange);
    ZQPlayerView* seven = seatOf(21);
    EXPECT_EQ(home + table->getTableView()->getPosition(),
              engine::Vec2(ZQUtils::getXCenter(seven), ZQUtils::getMaxY(seven) - ZQUtils::getWidth(seven)));

    // A newcomer at a higher seat than 21 leaves 21 where he was.
    moveSeats({{0, 7}, {4, 21}, {5, 22}, {6, 23}});
    session("change", betting({7, 21, 22, 23}, chips));
    EXPECT_EQ(positionOf(seatOf(21)), 7);
    EXPECT_EQ(positionOf(seatOf(22)), 6);
    EXPECT_EQ(positionOf(seatOf(23)), 5);
    EXPECT_EQ(game->getPlayer(23)->getChipData()->getColor(), Color::DarkBlue);

    // 22 and 23 leave and a newcomer sits at a lower seat than 21: handled first, he takes the last
    // free seat, 21's, and 21 the next last free one.
    moveSeats({{0, 7}, {1, 30}, {4, 21}});
    session("change", betting({7, 21, 30}, chips));
    EXPECT_EQ(positionOf(seatOf(30)), 7);
    // Colour follows the view and not the person: the newcomer takes over orange with view 7, and
    // 21 changes to brown along with his move to view 6.
    EXPECT_EQ(game->getPlayer(30)->getChipData()->getColor(), Color::Orange);
    EXPECT_EQ(positionOf(seatOf(21)), 6);
    EXPECT_EQ(game->getPlayer(21)->getChipData()->getColor(), Color::Brown);
    EXPECT_EQ(seatOf(22), nullptr);
}

TEST_F(RouletteSceneTest, ARoundRecordWithoutASeatShowsNoChipsAndTakesNoOnesColour) {
    // Player 99 comes first in the round, so his record is met before the one of player 7, with
    // whom he shares the colour blue.
    ASSERT_NE(open(), nullptr);
    // 99 plays the round but has no seat; his record was made blue like every new record.
    const json chips = {{"99", {{"5000", {"red"}}}}, {"7", {{"1000", {"17"}}}}};
    session("start", betting({99, 7}, chips));
    const engine::Vector<ZQRouletteChipView*>& blue = table->getTableView()->getChips(Color::Blue);
    // One blue chip, on 17, means that the 5000 on red was left out. Choosing chips by colour
    // alone would have drawn both.
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_EQ(blue.at(0)->numbers, std::set<std::string>{"17"});
    for (int color = 0; color < ZQRouletteBettingTable::kColorCount; ++color) {
        // The skipped value is blue, whose list was checked above.
        if (color == 1) continue;
        EXPECT_TRUE(table->getTableView()->getChips(static_cast<Color>(color)).empty()) << color;
    }
    // The total leaves out the 5000 as well; the dot separates thousands.
    EXPECT_EQ(table->getTotalBetView()->getAmountLbl()->getString(), "1.000");
}

// The states follow one another on the same table, so each update also has to undo what the one
// before it showed.
TEST_F(RouletteSceneTest, PlayButtonsFollowTheRoundAndTheBankerGetsHisOwnControls) {
    ASSERT_NE(open(), nullptr);
    session("start", betting({7}));
    EXPECT_TRUE(table->getReuseBtn()->isVisible());
    EXPECT_TRUE(table->getIsPlaying());
    EXPECT_FALSE(table->getRoundTipLbl()->isVisible());

    // The same round with -1 as its last argument takes the repeat buttons away and shows the
    // waiting line instead.
    json late = betting({7}, json::object(), -1);
    session("change", late);
    EXPECT_FALSE(table->getReuseBtn()->isVisible());
    EXPECT_TRUE(table->getRoundTipLbl()->isVisible());
    EXPECT_EQ(table->getRoundTipLbl()->getString(), "XIN CHỜ VÁN MỚI");

    // Being marked ready ends play for this player although the round goes on, and his own view
    // says so.
    json ready = betting({7});
    ready["ready_data"] = {{"7", true}};
    session("change", ready);
    EXPECT_FALSE(table->getDoubleReuseBtn()->isVisible());
    EXPECT_FALSE(table->getIsPlaying());
    EXPECT_TRUE(table->getCurrentPlayerView()->getAdditionalTextLbl()->isVisible());
    EXPECT_EQ(table->getCurrentPlayerView()->getAdditionalTextLbl()->getString(), "Đã Xong");

    // The second argument names the banker. Once it is player 7, he moves from the own view, which
    // is emptied and hidden, to the banker's view, and the controls for betting give way to the
    // button for stepping down.
    moveSeats({{0, 7}, {3, 40}}, 7);
    EXPECT_FALSE(table->getCurrentPlayerView()->isVisible());
    EXPECT_EQ(table->getCurrentPlayerView()->getPlayer(), nullptr);
    EXPECT_FALSE(table->getBigChipViews().at(0)->isVisible());
    EXPECT_FALSE(table->getSelectedChipOutline()->isVisible());
    EXPECT_TRUE(table->getRetireOwnerBtn()->isVisible());
    EXPECT_TRUE(table->getIsOwner());
    EXPECT_FALSE(table->getIsPlaying());
    EXPECT_EQ(table->getOwnerPlayerView()->getPlayer()->getIdObject(), 7);

    // With the flag set he is still the banker, but the button for stepping down goes and the tip
    // line returns.
    moveSeats({{0, 7}}, 7, true);
    EXPECT_FALSE(table->getRetireOwnerBtn()->isVisible());
    EXPECT_TRUE(table->getRoundTipLbl()->isVisible());
}

// Player 7 has a seat but no record in the round, so he stands by without repeat buttons, while
// 21, who has a record, does not.
TEST_F(RouletteSceneTest, PlayersWithoutARoundRecordStandByWhileTheRoomPlays) {
    room->updateWithData(roomData({{0, 7}, {2, 21}}));
    ASSERT_NE(open(), nullptr);
    session("start", betting({21}));
    EXPECT_TRUE(table->getCurrentPlayerView()->getIsStandBy());
    EXPECT_FALSE(table->getReuseBtn()->isVisible());
    EXPECT_FALSE(table->getIsPlaying());
    EXPECT_FALSE(seatOf(21)->getIsStandBy());
}

TEST_F(RouletteSceneTest, TheLastRollsAreCentredColouredAndKeptInsideTheBar) {
    ASSERT_NE(open(), nullptr);
    json state = betting({7});
    state["last_rolls"] = {"0", "17", "32", "00"};
    session("change", state);
    const engine::Vector<YWLabel*>& labels = table->getHistoryLbls();
    // The twenty labels exist from the start and are only filled, moved or hidden. That is why
    // this reference can be used again after the second update.
    ASSERT_EQ(labels.size(), 20u);
    struct Shown { const char* text; engine::Color4B color; float x; };
    // Four results at a step of 32 take 128 of the bar's 598, so the first starts at (598 - 128) /
    // 2 = 235 and the others follow at 267, 299 and 331. Both zeros share one green; black 17 is
    // written in yellow and red 32 in red.
    const Shown shown[] = {{"0", {79, 224, 145, 255}, 235},
                           {"17", {248, 231, 28, 255}, 267},
                           {"32", {255, 0, 31, 255}, 299},
                           {"00", {79, 224, 145, 255}, 331}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(labels.at(i)->isVisible());
        EXPECT_EQ(labels.at(i)->getString(), shown[i].text);
        EXPECT_EQ(labels.at(i)->getLabel()->getTextColor(), shown[i].color);
        EXPECT_FLOAT_EQ(ZQUtils::getX(labels.at(i)), shown[i].x);
    }
    for (size_t i = 4; i < 20; ++i) EXPECT_FALSE(labels.at(i)->isVisible()) << i;

    json many = betting({7});
    // push_back turns a missing or null member into a list, so none has to be made first. With 25
    // results for 20 labels, the first twenty are shown and the rest dropped. At a step of 32 they
    // would need 640, more than the 598 there is, so they have to be set closer.
    for (int i = 0; i < 25; ++i) many["last_rolls"].push_back(std::to_string(i));
    session("change", many);
    for (size_t i = 0; i < 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels.at(i)->getString(), std::to_string(i));
        EXPECT_GE(ZQUtils::getX(labels.at(i)), 0);
        EXPECT_LE(ZQUtils::getMaxX(labels.at(i)), 598);
    }
}

TEST_F(RouletteSceneTest, AnUpdateThatFindsThePlayerInNoSeatLeavesOnce) {
    ASSERT_NE(open(), nullptr);
    // The scene and the layer are held here because leaving drops the scene from the director;
    // without these references the late updateView below would run on a freed object.
    const engine::RefPtr<engine::Scene> tableScene = engine::Director::getInstance()->getNextScene();
    const engine::RefPtr<ZQRouletteGameScene> layer(table);
    // Only 21 is seated now, so player 7 no longer has a place at the table. The scene change
    // shows after the next step.
    moveSeats({{1, 21}});
    step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), stage);
    // A late notice to the table that has left must not pop the lobby as well.
    layer->updateView();
    step();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), stage);
}

// Pressing a repeat button starts its loading state and sets a one-time flag on the table view,
// and the next chip update uses that flag to let the own chips fly in. The answer ends the loading
// state and clears a flag that was not used, so a later unrelated update is not animated.
TEST_F(RouletteSceneTest, TheRepeatButtonsAnimateTheOwnChipsOfTheNextUpdate) {
    ASSERT_NE(open(), nullptr);
    session("start", betting({7}));
    testsupport::tapAtScreenPoint(centreOf(table->getReuseBtn()));
    ASSERT_EQ(sent("roulette_reuse").size(), 1u);
    EXPECT_TRUE(table->getReuseBtn()->getIsLoading());
    EXPECT_TRUE(table->getTableView()->animateOwnChipsOnce);
    answer(lastRequestId("roulette_reuse"), json::object());
    EXPECT_FALSE(table->getReuseBtn()->getIsLoading());
    EXPECT_FALSE(table->getTableView()->animateOwnChipsOnce) << "no chips came back: nothing to animate";

    testsupport::tapAtScreenPoint(centreOf(table->getDoubleReuseBtn()));
    ASSERT_EQ(sent("roulette_double_reuse").size(), 1u);
    // The update comes before the answer on purpose: the other way round the answer would clear
    // the flag and the chip would appear without its flight.
    session("change", betting({7}, {{"7", {{"2000", {"17"}}}}}));
    answer(lastRequestId("roulette_double_reuse"), json::object());
    EXPECT_FALSE(table->getDoubleReuseBtn()->getIsLoading());
    ZQRouletteChipView* chip = table->getTableView()->getChips(Color::Blue).at(0);
    // Read before time moves, while the chip is still partly transparent; half a second later the
    // flight is over and it is opaque.
    EXPECT_LT(chip->getPicture()->getOpacity(), 255) << "flying in from the own seat";
    testsupport::advance(0.5);
    EXPECT_EQ(chip->getPicture()->getOpacity(), 255);
}

TEST_F(RouletteSceneTest, TheBankerQueueOpensWithThePlayersOfTheAnswer) {
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(table->handleOwnerListPressed());
    ASSERT_EQ(sent("get_owner_list").size(), 1u);
    // Only the first of the three results is well formed. One has text for an id and one is a bare
    // number, and neither may keep the list from opening with the good entry.
    answer(lastRequestId("get_owner_list"),
           {{"results", {{{"id", 21}, {"username", "minh"}}, {{"id", "x"}}, 5}},
            {"will_not_be_owner_next_round", true}});
    // The list can be looked up in the current scene only after a step has passed.
    step();
    ZQOwnerListView* list = testsupport::findFirst<ZQOwnerListView>(testsupport::currentScene());
    ASSERT_NE(list, nullptr);
    EXPECT_NE(testsupport::findByText(list, "minh"), nullptr);

    // The handler is called directly and needs neither of its arguments.
    list->registerPressed(nullptr, nullptr);
    ASSERT_EQ(sent("register_owner").size(), 1u);
    // A refused request ends in the same error display as a refused bet, with the server's text
    // unchanged.
    answer(lastRequestId("register_owner"), nullptr, {{"message", "Không đủ tiền"}});
    EXPECT_EQ(journal.back(), "displayError Không đủ tiền");
}
