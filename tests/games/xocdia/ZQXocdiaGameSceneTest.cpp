/*
 * Tests the whole table screen: seats, cells, disc, clock, chip bar and buttons working together.
 * A test opens the table on a room and then pushes rounds as events, so the data passes through
 * the manager and the game before the table redraws. The seat and cell lookups read the table that
 * openTable stores, so it has to run before them. Requests are checked at the test peer and
 * answered by hand, which lets a test look at the table while one is still open. The layout test
 * repeats the setup on two screen sizes.
 */
#include "games/common/ChipTableFixture.h"

#include "games/xocdia/ZQXDBetView.h"
#include "games/xocdia/ZQXDDiscView.h"
#include "games/xocdia/ZQXDResultView.h"
#include "games/xocdia/ZQXocdiaGame.h"
#include "games/xocdia/ZQXocdiaGameScene.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "table/ZQOwnerListView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQTableLinks.h"
#include "table/ZQTotalBetView.h"
#include "table/ZQXDTimeView.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQModalView.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <algorithm>

namespace {

// The banker is not among the players that openTable seats; he comes into the room through its
// owner data.
constexpr int32_t kBanker = 20;

json seated(std::initializer_list<int32_t> ids) {
    json seats = json::object();
    int index = 0;
    // Seats are keyed by their index as text, so the ids 7 and 8 become "0" with player 7 and "1"
    // with player 8.
    for (int32_t id : ids) seats[std::to_string(index++)] = {{"id", id}, {"username", "p" + std::to_string(id)}};
    return seats;
}

json bankerData(int32_t id) { return {{"owner_id", id}, {"owner", {{"id", id}, {"username", "cai"}}}}; }

class XocdiaGameSceneTest : public ChipTableFixture {
protected:
    void SetUp() override {
        ChipTableFixture::SetUp();
        game = static_cast<ZQXocdiaGame*>(tableGame("xocdia"));
    }

    // The table of a room with the signed-in player, players 8 to 10 and banker 20, pushed and entered.
    ZQXocdiaGameScene* openTable(const json& roomData = json::object()) {
        json data = {{"players", seated({kMe, 8, 9, 10})}};
        data.update(bankerData(kBanker));
        // The test's own data goes in last, so its banker or players replace the defaults.
        data.update(roomData);
        openRoom(game, data);
        engine::Director::getInstance()->pushScene(ZQXocdiaGameScene::createScene(game, room.get()));
        // A frame has to pass before the pushed scene is the running one, which the next line
        // looks up.
        step();
        // The cast gives null if another kind of screen is on top, which tests can assert on.
        table = dynamic_cast<ZQXocdiaGameScene*>(tableOf(engine::Director::getInstance()->getRunningScene()));
        return table;
    }

    void pushRound(const std::string& phase, const json& betData = json::object(), const json& extra = json::object(),
                   const json& playerIds = {kMe, 8, 9, kBanker}) {
        // The event's name carries the game's code and its currency, which is how it finds this
        // game in the manager.
        push("xocdia_money_change_game_session", session(phase, playerIds, betData, extra));
    }

    ZQPlayerView* seatOf(int32_t playerId) const {
        // The own seat and the banker's are not searched, so a null here can also mean that the
        // player sits in one of those. Empty seats have no player and are passed over.
        for (ZQPlayerView* seat : table->getOtherSeats()) {
            if (seat->getPlayer() && seat->getPlayer()->getIdObject() == playerId) return seat;
        }
        return nullptr;
    }

    ZQXDBetView* cell(const std::string& code) const {
        for (ZQChipTableBetView* cell : table->getBetCells()) {
            if (cell->getBetCode() == code) return static_cast<ZQXDBetView*>(cell);
        }
        return nullptr;
    }

    ZQXocdiaGame* game = nullptr;
    ZQXocdiaGameScene* table = nullptr;
};

TEST_F(XocdiaGameSceneTest, ARoundPhaseByPhaseAsAPlayer) {
    ASSERT_NE(openTable(), nullptr);
    EXPECT_EQ(table->getPhaseLbl()->getString(), "SẴN SÀNG?");
    struct Step {
        const char* phase;
        const char* title;
        bool tip;
        bool bar;
        bool dim;
        bool shaking;
        bool open;
    };
    // One table goes through the rows in order, so a row also proves that the state of the phase
    // before is undone. The second start_phase at the end shows that the open disc closes for a
    // new round. The dim layer belongs to the buy phase, when a player may buy.
    const Step steps[] = {
        {"start_phase", "", true, false, false, false, false},  {"shake_phase", "XÓC ĐĨA", false, true, false, true, false},
        {"bet_phase", "ĐẶT CỬA", false, true, false, false, false}, {"owner_phase", "CÁI XỬ LÝ", false, true, false, false, false},
        {"buy_phase", "MUA CỬA?", false, true, true, false, false}, {"return_money_phase", "CÂN CỬA", false, true, false, false, false},
        {"calculation_phase", "KẾT QUẢ", false, true, false, false, true}, {"result_phase", "KẾT QUẢ", false, false, false, false, true},
        {"start_phase", "", true, false, false, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.phase);
        // The roll is sent in each phase, also before the bowl may open, so the open column shows
        // that the phase decides and not the presence of a roll.
        pushRound(step.phase, json::object(), {{"binary_roll", "1_0_0_1"}, {"seconds_until_next_phase", 12}});
        EXPECT_EQ(table->getPhaseLbl()->getString(), step.title);
        // The label stays visible in the start phase too, where its text is empty.
        EXPECT_TRUE(table->getPhaseLbl()->isVisible());
        EXPECT_EQ(table->getRoundTipLbl()->isVisible(), step.tip);
        if (step.tip) {
            EXPECT_EQ(table->getRoundTipLbl()->getString(), "XIN CHỜ VÁN MỚI");
        }
        EXPECT_EQ(table->getBottomBar()->isVisible(), step.bar);
        EXPECT_EQ(table->getDimSprite()->isVisible(), step.dim);
        EXPECT_EQ(table->getDiscView()->getIsShaking(), step.shaking);
        EXPECT_EQ(table->getDiscView()->getIsOpen(), step.open);
        EXPECT_FLOAT_EQ(table->getTimeView()->getRemainingSeconds(), 12);
        EXPECT_TRUE(table->getOwnSeat()->isVisible());
        // These two depend on the role and not on the phase: a player who is not the banker can
        // repeat bets but has no role to give up.
        EXPECT_FALSE(table->getRetireBtn()->isVisible());
        EXPECT_TRUE(table->getDoubleBtn()->isVisible());
    }
}

TEST_F(XocdiaGameSceneTest, SeatsGoToTheRoundsPlayersInOrderButTheBankerTheSignedInAndTheUnseated) {
    openTable({{"players", seated({kMe, 8, 9, 10, 11, 12, 13, 14, 15})}});
    // The round lists eleven players. Player 7 has his own seat, 20 is the banker and 30 is not in
    // the room, which leaves 8 to 15, eight players for seven seats.
    pushRound("bet_phase", {{"player_data", {{"15", {{"e", "100:1"}}}}}}, json::object(),
              {kMe, kBanker, 30, 8, 9, 10, 11, 12, 13, 14, 15});
    std::vector<int32_t> shown;
    // An empty seat reads as -1, so a gap would show up in the comparison.
    for (ZQPlayerView* seat : table->getOtherSeats()) shown.push_back(seat->getPlayer() ? seat->getPlayer()->getIdObject() : -1);
    EXPECT_EQ(shown, (std::vector<int32_t>{8, 9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(table->getOwnSeat()->getPlayer()->getIdObject(), kMe);
    EXPECT_EQ(table->getBankerSeat()->getPlayer()->getIdObject(), kBanker);

    const ZQChipTableBetView::SeatPoints& points = cell("e")->getSeatPoints();
    EXPECT_EQ(points.at(kMe), ZQUtils::getCenter(table->getOwnSeat()));
    EXPECT_EQ(points.at(kBanker), ZQUtils::getCenter(table->getBankerSeat()));
    EXPECT_EQ(points.at(8), ZQUtils::getCenter(table->getOtherSeats().at(0)));
    EXPECT_EQ(points.at(0), ZQUtils::getCenter(table->getMorePlayersBtn()));
    // The button is hidden, yet its centre still serves as the start for the others' chips.
    EXPECT_FALSE(table->getMorePlayersBtn()->isVisible());
    // Reading with at throws for an id without an entry, so these checks also prove that the table
    // gave both players a point.
    EXPECT_EQ(points.at(30), engine::Vec2(0, 0)) << "a round player without a seat in the room";
    EXPECT_EQ(points.at(15), engine::Vec2(0, 0)) << "the eighth other player has no seat and flies from the origin";
}

TEST_F(XocdiaGameSceneTest, TheBankerSellsFromHisOwnPartAndWaitsWhenSteppingDown) {
    // With the signed-in player as banker the same phases get other titles: a player sees "CÁI XỬ
    // LÝ" where the banker is asked "BÁN CỬA?", and in the buy phase the banker's title has no
    // question mark.
    openTable(bankerData(kMe));
    pushRound("owner_phase", {{"player_data", {{"8", {{"e", "100:1"}}}}}}, json::object(), {kMe, 8});
    EXPECT_EQ(table->getPhaseLbl()->getString(), "BÁN CỬA?");
    EXPECT_TRUE(table->getRetireBtn()->isVisible());
    EXPECT_FALSE(table->getDoubleBtn()->isVisible());
    EXPECT_FALSE(table->getReuseBtn()->isVisible());
    EXPECT_FALSE(table->getChipBtns().at(0)->isVisible());
    // The banker appears once, in the banker's seat: his own seat is hidden, and the other seats
    // skip him as well.
    EXPECT_FALSE(table->getOwnSeat()->isVisible());
    EXPECT_EQ(table->getBankerSeat()->getPlayer()->getIdObject(), kMe);
    EXPECT_EQ(seatOf(kMe), nullptr);
    EXPECT_TRUE(cell("e")->getSellBtn()->getParent() != nullptr);
    pushRound("buy_phase", json::object(), json::object(), {kMe, 8});
    EXPECT_EQ(table->getPhaseLbl()->getString(), "MUA CỬA");

    json stepsDown = bankerData(kMe);
    // A banker who steps down still holds the role in this round. The flag alone takes away his
    // bottom bar and brings up the waiting tip in a phase where the bar is otherwise shown.
    stepsDown["will_not_be_owner_next_round"] = true;
    room->updateWithData(stepsDown);
    pushRound("bet_phase", json::object(), json::object(), {kMe, 8});
    EXPECT_FALSE(table->getBottomBar()->isVisible());
    EXPECT_TRUE(table->getRoundTipLbl()->isVisible());
    EXPECT_EQ(table->getRoundTipLbl()->getString(), "XIN CHỜ VÁN MỚI");

    // Called directly, so the check does not depend on where the button stands. A refusal has to
    // end the spinner, or the button would stay blocked with its request already answered.
    table->retireOwnerPressed(nullptr, nullptr);
    EXPECT_TRUE(table->getRetireBtn()->getIsLoading());
    answer(lastRequestId("unregister_owner"), nullptr, {{"message", "err:owner"}});
    EXPECT_FALSE(table->getRetireBtn()->getIsLoading());
    EXPECT_EQ(journal.back().rfind("displayError", 0), 0u);
}

TEST_F(XocdiaGameSceneTest, WinnersShowTheirResultAndTheirMoneyStartsAgainAtEveryRedrawOfTheResult) {
    openTable();
    pushRound("bet_phase", {{"player_data", {{"7", {{"e", "500:2"}}}}}});
    EXPECT_TRUE(table->getTotalBetView()->isVisible());
    EXPECT_EQ(table->getTotalBetView()->getAmountLbl()->getString(), "1.000");
    // Player 8 has a change of 300 and a total gain of 600. The call-out must read +600, so the
    // two differ on purpose. Player 9 lost and shows no result.
    const json results = {{"result_data",
                           {{"7", {{"result", "win"}, {"change", 1000}, {"total_gain", 2000}}},
                            {"8", {{"result", "win"}, {"change", 300}, {"total_gain", 600}}},
                            {"9", {{"result", "lose"}, {"change", -500}, {"total_gain", 0}}}}}};
    pushRound("result_phase", {{"player_data", {{"7", {{"e", "500:2"}}}}}}, results);
    EXPECT_TRUE(table->getOwnSeat()->getIsResultDisplayed());
    EXPECT_TRUE(seatOf(8)->getIsResultDisplayed());
    EXPECT_FALSE(seatOf(9)->getIsResultDisplayed());
    // The label is kept across later rounds. That works because the list of players stays the
    // same, so player 8 gets the same seat again.
    YWLabel* money = seatOf(8)->getChangeMoneyLbl();
    EXPECT_EQ(money->getString(), "+600");
    settle(1.0);
    // The call-out has to be fully visible here, or the opacity of 0 after the next redraw would
    // prove nothing.
    ASSERT_EQ(money->getOpacity(), 255);
    pushRound("result_phase", json::object(), results);
    EXPECT_EQ(money->getOpacity(), 0) << "a second redraw of the result starts the call-out again";
    EXPECT_EQ(money->getString(), "+600");
    settle(1.0);

    // The start phase takes the results down, and the same result data then counts as new in the
    // following round.
    pushRound("start_phase");
    EXPECT_FALSE(seatOf(8)->getIsResultDisplayed());
    EXPECT_FALSE(table->getTotalBetView()->isVisible());
    pushRound("result_phase", json::object(), results);
    EXPECT_EQ(money->getOpacity(), 0) << "the next round's result shows it again";
}

TEST_F(XocdiaGameSceneTest, TheTaixiuRoomIsNotTheTablesRoom) {
    ASSERT_NE(openTable(), nullptr);
    auto* taixiu = manager->getGame("taixiu", "money");
    engine::RefPtr<ZQRoom> other(ZQRoom::create(taixiu));
    // The signed-in player sits in this room as well, so his presence in it cannot be what makes
    // the table take a room over.
    other->updateWithData({{"id", 99}, {"game_code", "taixiu"}, {"players", seated({kMe})}});
    table->gameManagerRoomStateChange(taixiu, other.get());
    EXPECT_EQ(table->getRoom(), room.get());
}

TEST_F(XocdiaGameSceneTest, TheChosenChipIsWhatACellTapBets) {
    openTable();
    pushRound("bet_phase");
    ASSERT_EQ(table->getChipBtns().size(), 5u);
    // The first chip is chosen before a tap.
    EXPECT_EQ(table->getSelectedChipAmount(), 100);
    ZQRouletteBigChipView* third = table->getChipBtns().at(2);
    testsupport::tapNode(third);
    EXPECT_EQ(table->getSelectedChipAmount(), 1000);
    EXPECT_EQ(ZQUtils::getCenter(table->getChipOutline()), ZQUtils::getCenter(third));
    // The cells get the amount at the tap, without waiting for the next round's redraw.
    for (ZQChipTableBetView* betCell : table->getBetCells()) EXPECT_EQ(betCell->betAmount, 1000);
    testsupport::tapNode(cell("4t"));
    EXPECT_EQ(lastParams("xocdia_add_bet"), (json{{"bet_code", "4t"}, {"bet", 1000}}));
    pushRound("bet_phase");
    EXPECT_EQ(cell("4t")->betAmount, 1000) << "a redraw hands the cells the chosen amount again";
}

TEST_F(XocdiaGameSceneTest, EveryChipValueOfTheLevelIsOnTheBarInTheColourOfItsLastPlace) {
    ZQSoundUtils::getInstance()->setGeoTarget("VN");
    const std::vector<int64_t> values = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000, 200000, 100};
    // The game already has entries from SetUp. The longer list replaces them before the table
    // opens, so the bar is built from it.
    game->updateData({{"bet_data", {{{"min_bet", 100}, {"chip_values", values}}}}});
    openTable();
    const engine::Vector<ZQRouletteBigChipView*>& chips = table->getChipBtns();
    ASSERT_EQ(chips.size(), values.size());
    // The picture goes by the place on the bar and not by the amount. Places 0 to 4 have their
    // own, and from place 5 on the last one is used: 2000 in place 4 is purple, while 5000 in
    // place 5 and the second 100 in place 11 are both black.
    const char* const pictures[] = {"black", "blue", "yellow", "green", "purple", "black"};
    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(chips.at(i)->getAmount(), values[i]);
        EXPECT_EQ(chips.at(i)->getPicturePath(),
                  std::string("icon/game/player_chip_") + pictures[std::min<size_t>(i, 5)] + ".png");
    }
}

TEST_F(XocdiaGameSceneTest, AnEmptyChipBarBetsNothing) {
    openTable({{"requirement", 7}});
    // The entries are cleared while a first table stands, which is then closed and opened again so
    // that the new table finds none for its bar.
    game->betEntries.clear();
    engine::Director::getInstance()->popScene();
    step();
    openTable({{"requirement", 7}});
    pushRound("bet_phase");
    EXPECT_TRUE(table->getChipBtns().empty());
    // An empty bar gives an amount of 0, which the cell refuses although the phase allows bets.
    EXPECT_EQ(table->getSelectedChipAmount(), 0);
    testsupport::tapNode(cell("e"));
    EXPECT_EQ(sentCount("xocdia_add_bet"), 0);
}

TEST_F(XocdiaGameSceneTest, RepeatsWaitForTheirAnswer) {
    openTable();
    // Both repeats behave alike, so one loop pairs each button with the request it must send.
    for (auto [button, request] : {std::pair<ZQBtn*, const char*>{table->getReuseBtn(), "xocdia_reuse"},
                                   {table->getDoubleBtn(), "xocdia_double_reuse"}}) {
        SCOPED_TRACE(request);
        testsupport::tapNode(button);
        EXPECT_TRUE(button->getIsLoading());
        // A count of one makes sure that the answer below goes to the request of this tap.
        ASSERT_EQ(sentCount(request), 1);
        answer(lastRequestId(request), nullptr, {{"message", "err:no_old_bet"}});
        EXPECT_FALSE(button->getIsLoading());
        EXPECT_EQ(journal.back().rfind("displayError", 0), 0u);
    }
}

TEST_F(XocdiaGameSceneTest, TheEmptyBankerSeatOpensTheQueueWhoseAnswersSurviveItsClosing) {
    // The default owner record stays in the data, so the null id alone has to make the banker's
    // seat empty.
    openTable({{"owner_id", nullptr}});
    pushRound("bet_phase", json::object(), json::object(), {kMe, 8});
    EXPECT_EQ(table->getBankerSeat()->getPlayer(), nullptr);
    ZQBtn* becomeBanker = table->getBankerSeat()->getOwnerBtn();
    ASSERT_NE(becomeBanker, nullptr);
    ASSERT_TRUE(becomeBanker->isVisible());
    testsupport::tapNode(becomeBanker);
    ASSERT_EQ(sentCount("get_owner_list"), 1);
    // The list opens with the answer, not with the tap, so it is looked for afterwards.
    answer(lastRequestId("get_owner_list"), {{"results", {{{"id", 50}, {"username", "cho"}}}},
                                             {"will_not_be_owner_next_round", false}});
    auto lists = testsupport::findAll<ZQOwnerListView>(testsupport::currentScene());
    ASSERT_EQ(lists.size(), 1u);
    ZQOwnerListView* list = lists.front();

    list->registerPressed(nullptr, nullptr);
    answer(lastRequestId("register_owner"), nullptr, {{"message", "err:not_enough_money"}});
    EXPECT_FALSE(list->getRegisterBtn()->getIsLoading()) << "an error ends the list's spinners";

    // A second request is left open while the list is closed. Its answer then arrives with no list
    // to show it, and must neither fail nor bring a list back. The list pointer is not used from
    // here on.
    list->registerPressed(nullptr, nullptr);
    ZQModalView::dismissAllModalViews();
    step();
    answer(lastRequestId("register_owner"), {{"results", json::array()}, {"will_not_be_owner_next_round", false}});
    EXPECT_TRUE(testsupport::findAll<ZQOwnerListView>(testsupport::currentScene()).empty());
}

TEST_F(XocdiaGameSceneTest, TheTableLeavesOnceAndOnlyFromTheTop) {
    runLobby();
    openTable();
    const size_t depth = engine::Director::getInstance()->getSceneCount();
    // Leaving is reported twice, with a redraw without a room in between, all before a frame
    // passes. The depth may still fall by just one, or the screen below the table would go too.
    table->gameManagerDidLeaveRoom(game, room.get());
    manager->setCurrentRoom(nullptr);
    table->updateView();
    table->gameManagerDidLeaveRoom(game, room.get());
    step();
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), depth - 1);

    openTable();
    // The table is now covered. The depth went down by one, then up by the new table and by this
    // screen, so depth + 1 means that the leave popped nothing.
    engine::Director::getInstance()->pushScene(ZQScene::createWithMainLayer(ZQLayer::create()));
    step();
    table->gameManagerDidLeaveRoom(game, room.get());
    step();
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), depth + 1) << "another screen on top stays";
}

engine::Rect screenBoxOf(engine::Node* node) {
    // Both corners go through world space, so the scale and place of the parents count. Two
    // corners are enough for a node that is not turned.
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Vec2 high =
        node->convertToWorldSpace(engine::Vec2(node->getContentSize().width, node->getContentSize().height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so boxes that merely share an edge, one ending at x = 100 and
    // the next starting there, do not overlap.
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// The cells take their sizes from the screen's width and their places from the smaller ratio: on
// the design screen they stand apart, on a wider one their edges meet the neighbours' and the seats'.
struct TableScreen {
    engine::Size size;
    bool cellsApart;
};

// Runs the scene fixture with a screen as parameter, so openTable and the lookups work the same on
// each size.
class XocdiaTableLayoutTest : public XocdiaGameSceneTest, public ::testing::WithParamInterface<TableScreen> {};

TEST_P(XocdiaTableLayoutTest, TheTableFitsTheScreenAndEveryCellAndSeatCanBeTapped) {
    const engine::Size size = GetParam().size;
    // The screen changes before the table is built, because its parts take their lengths from the
    // screen.
    useScreen(size.width, size.height);
    openTable();
    const json chips = {{"7", {{"1h3t", "100:3;500:2"}, {"4h", "1000:2"}, {"e", "5000:1"}}}, {"0", {{"4t", "100:4"}}}};
    pushRound("bet_phase", {{"player_data", chips}, {"total", {{"1h3t", 1300}}}});
    // The chips have to land first, since their places on the cells are checked at the end.
    settle(0.4);
    // 3 chips of 100 and 2 of 500 make the five.
    EXPECT_EQ(cell("1h3t")->getChipViews().size(), 5u);
    const engine::Rect screen(0, 0, size.width, size.height);
    std::vector<engine::Node*> parts{table->getOwnSeat(), table->getPhaseLbl(),
                                     table->getDiscView(), table->getTimeView(), table->getResultView(),
                                     table->getReuseBtn(), table->getDoubleBtn()};
    // The own seat's box touches a corner of the first ratio cell by design; its avatar is round.
    std::vector<engine::Node*> seats{table->getBankerSeat()};
    for (ZQPlayerView* seat : table->getOtherSeats()) seats.push_back(seat);
    // The seats have to lie on the screen like the other parts, but they are also kept in a list
    // of their own for the check against the cells.
    parts.insert(parts.end(), seats.begin(), seats.end());
    for (engine::Node* part : parts) {
        const engine::Rect box = screenBoxOf(part);
        // A box lies on the screen when its lower left and upper right corners do.
        EXPECT_TRUE(screen.containsPoint(box.origin) && screen.containsPoint({box.getMaxX(), box.getMaxY()}))
            << part->getName() << " leaves the screen";
    }
    const engine::Vector<ZQChipTableBetView*>& cells = table->getBetCells();
    for (size_t i = 0; i < cells.size(); ++i) {
        const engine::Rect box = screenBoxOf(cells.at(i));
        EXPECT_TRUE(screen.containsPoint(box.origin) && screen.containsPoint({box.getMaxX(), box.getMaxY()}));
        // The loop takes both orders of a pair, since one cell's middle can lie under the other
        // without the reverse. Overlap is the same both ways, so it is checked once, for j above
        // i.
        for (size_t j = 0; j < cells.size(); ++j) {
            if (j == i) continue;
            const engine::Rect other = screenBoxOf(cells.at(j));
            EXPECT_FALSE(other.containsPoint({box.getMidX(), box.getMidY()}))
                << cells.at(i)->getName() << " lies under " << cells.at(j)->getName();
            if (GetParam().cellsApart && j > i) {
                EXPECT_FALSE(overlap(box, other)) << cells.at(i)->getName() << " / " << cells.at(j)->getName();
            }
        }
        for (ZQPlayerView* seat : table->getOtherSeats()) {
            const engine::Rect avatar = screenBoxOf(seat->avatarView);
            // The middle of the avatar has to be free of the cell, so that a tap there reaches the
            // seat even where the boxes touch.
            EXPECT_FALSE(box.containsPoint({avatar.getMidX(), avatar.getMidY()}))
                << seat->getName() << "'s avatar lies under " << cells.at(i)->getName();
        }
        for (engine::Node* seat : seats) {
            if (GetParam().cellsApart) {
                EXPECT_FALSE(overlap(box, screenBoxOf(seat))) << cells.at(i)->getName() << " / " << seat->getName();
            }
        }
        for (ZQXDChipView* chip : cells.at(i)->getChipViews()) {
            const engine::Rect chipBox = screenBoxOf(chip);
            EXPECT_TRUE(box.containsPoint({chipBox.getMidX(), chipBox.getMidY()})) << "a chip off its cell";
        }
    }
}

// On the second screen the cells grow by 2340 / 1136, about 2.06, but the gaps between them by
// 1080 / 640, about 1.69, so they can no longer stand apart. There the looser rule applies:
// middles stay free.
INSTANTIATE_TEST_SUITE_P(Screens, XocdiaTableLayoutTest,
                         ::testing::Values(TableScreen{{1136, 640}, true}, TableScreen{{2340, 1080}, false}),
                         [](const ::testing::TestParamInfo<TableScreen>& info) {
                             // Test names cannot hold a decimal point, so the sizes are cut to
                             // whole numbers, as in 1136x640.
                             return std::to_string(static_cast<int>(info.param.size.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.size.height));
                         });

TEST_F(XocdiaGameSceneTest, ABadgeSentSecondsPastEveryIntegerRangeCountsThemInAllTheirDigits) {
    ASSERT_NE(openTable(), nullptr);
    // The float nearest to 1e30 is 1000000015047466219876688855040. The digits expected below are
    // that value, far past what a 64-bit integer can hold, so the label must not go through an
    // integer.
    push("xocdia_money_start_game_session", {{"phase", "start_phase"}, {"seconds_until_next_phase", 1e30}});
    testsupport::advanceFrames(4);
    EXPECT_EQ(table->getTimeView()->getSecondsLbl()->getString(), "1000000015047466219876688855040");
    // The largest float is about 3.4e38, so 1e39 becomes infinity when it is stored as one.
    pushRound("bet_phase", json::object(), {{"seconds_until_next_phase", 1e39}});
    testsupport::advanceFrames(4);
    EXPECT_EQ(table->getTimeView()->getSecondsLbl()->getString(), "inf") << "a float past its range";
}

TEST_F(XocdiaGameSceneTest, ASeatOpensItsPlayersProfileOrTheFriendList) {
    std::vector<std::string> opened;
    // The links are shared by the whole program, and these functions refer to the local list. They
    // are cleared before the test ends, or a later call would write to a list that is gone.
    ZQTableLinks::shared().seats = {[&](const engine::Size&, ZQPlayer* player) {
                                        opened.push_back("profile " + std::to_string(player->getIdObject()));
                                    },
                                    [&](engine::Node*, const engine::Size&) { opened.push_back("friends"); }};
    openTable();
    pushRound("bet_phase");
    table->didPressInfo(seatOf(8));
    // The round seats just players 8 and 9 among the others, so the seat at index 6 is empty and
    // leads to the friend list.
    table->didPressInfo(table->getOtherSeats().at(6));
    ZQTableLinks::shared().seats = {};
    EXPECT_EQ(opened, (std::vector<std::string>{"profile 8", "friends"}));
}

}  // namespace
