/*
 * Plays the results of a finished round at a four-player table and checks what the seats show at
 * each step. Results go into the game model as JSON, a results view is built over the four seats,
 * and then either the timed animation or a single show method is run. Steps last four seconds, so
 * the tests move the clock with settle and read the banner, the result words, the figures beside
 * the rows and the money. The table has to be open before a results view is made, because the view
 * is built from its seats, game and room.
 */
#include "games/maubinh/MauBinhTableFixture.h"

#include "games/maubinh/ZQMauBinhCardsDataView.h"
#include "games/maubinh/ZQMauBinhPlayer.h"
#include "games/maubinh/ZQMauBinhResultsView.h"
#include "games/maubinh/ZQMauBinhRowFigures.h"
#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "table/ZQCardSprite.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQReadyBetView.h"
#include "table/ZQResultView.h"

#include <algorithm>
#include <limits>

namespace {

// Adds to the table fixture a way to build the results view without the table's own handling of
// the results, and helpers that read back what is on show.
class MauBinhResultsViewTest : public MauBinhTableFixture {
protected:
    // The round's results applied to the model only (the table hears nothing of them).
    ZQMauBinhResultsView* resultsOf(const json& results) {
        // The session lists four players even when a test supplies results for two of them.
        game->updateSession({{"players_data", playersData({kMe, kA, kB, kC})}, {"results", results}});
        std::vector<ZQPlayerView*> seats;
        // This order fixes the side numbers used with getCardsDataView: 0 left, 1 top, 2 right, 3
        // bottom.
        for (ZQPlayerCardsView* seat : {table->getLeftSeat(), table->getTopSeat(), table->getRightSeat(),
                                        table->getBottomSeat()}) {
            seats.push_back(seat->seatView);
        }
        ZQMauBinhResultsView* view = ZQMauBinhResultsView::create(engine::Director::getInstance()->getVisibleSize(),
                                                                  game, room.get(), seats);
        // Once added, the view is kept alive by the overlay, so the returned pointer holds until
        // the view is removed from its parent.
        table->getOverlayNode()->addChild(view);
        return view;
    }
    // The banner text at each moment until the display ends (checked every second).
    std::vector<std::string> bannerEverySecond(ZQMauBinhResultsView* view, float seconds) {
        std::vector<std::string> texts;
        // The text is read before each second passes, so 16 seconds give readings at 0 to 15 and
        // none after the last step has ended. Call it straight after starting the animation, or
        // the readings shift.
        for (float t = 0; t < seconds; t += 1) {
            texts.push_back(view->getTipLbl()->getString());
            settle(1);
        }
        return texts;
    }
    static std::string resultWordOf(ZQPlayerCardsView* seat) {
        return seat->seatView->resultView->getResult().asString();
    }
    // The last list gives the multipliers of the three rows in the order they are shown. The total
    // is a figure of its own and need not be their sum: kC wins its first row and still totals 0.
    // The ace fields go into kMe's result alone.
    json plainResults(const json& aces = json::object()) {
        json first = result(kMe, 3, 3000, {1, 1, 1});
        first.update(aces);
        return {first, result(kA, -1, -1000, {-1, 0, -1}), result(kB, -2, -2000, {-1, -1, 0}),
                result(kC, 0, 0, {1, 0, 0})};
    }
};

// A player's figures as the player sees them: "<chi> <money> <background> <side>", the side being
// "right" or "left" of the player's rows; "none" while none stand beside them.
std::string figuresBeside(ZQMauBinhCardsDataView* rows) {
    ZQMauBinhRowFigures* figures = rows ? rows->getFigures() : nullptr;
    // Figures that exist but have been taken off their parent count as not shown.
    if (!figures || !figures->getParent()) return "none";
    // The bounding box is in the parent's coordinates, so it is converted through the parent; the
    // rows' corners below are in their own space and converted through the rows.
    const engine::Rect box = figures->getBoundingBox();
    const engine::Vec2 lowerLeft = figures->getParent()->convertToWorldSpace(box.origin);
    const engine::Vec2 upperRight = figures->getParent()->convertToWorldSpace(engine::Vec2(box.getMaxX(), box.getMaxY()));
    const engine::Vec2 rowsLeft = rows->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Vec2 rowsRight = rows->convertToWorldSpace(engine::Vec2(rows->getContentSize().width, 0));
    // Touching edges still count as beside. If the boxes overlap horizontally the text says so,
    // and the comparison fails with a readable reason.
    const char* side = lowerLeft.x >= rowsRight.x ? "right" : upperRight.x <= rowsLeft.x ? "left" : "over the rows";
    // The name is cut after the last slash, leaving the file name without its folder; with no
    // slash, rfind + 1 wraps to 0 and the name is kept whole.
    const std::string& background = figures->getBackgroundFile();
    return figures->getChiLbl()->getString() + " " + figures->getMoneyLbl()->getString() + " " +
           background.substr(background.rfind('/') + 1) + " " + side;
}

// Expands runs into one entry per second: {"SO CHI 1", 4} becomes four equal texts, matching the
// readings of bannerEverySecond.
std::vector<std::string> repeated(std::initializer_list<std::pair<const char*, int>> runs) {
    std::vector<std::string> texts;
    for (const auto& run : runs) texts.insert(texts.end(), static_cast<size_t>(run.second), run.first);
    return texts;
}

}  // namespace

TEST_F(MauBinhResultsViewTest, RowsFollowEachOtherEveryFourSecondsAndTheAcesWhenAnyoneHasThem) {
    ASSERT_NE(openTable(), nullptr);
    ZQMauBinhResultsView* plain = resultsOf(plainResults());
    // The return value is the length in seconds: three rows and the total, 4 steps of 4, make 16.
    EXPECT_FLOAT_EQ(plain->runAnimation(), 16);
    EXPECT_EQ(bannerEverySecond(plain, 16),
              repeated({{"SO CHI 1", 4}, {"SO CHI 2", 4}, {"SO CHI 3", 4}, {"KẾT QUẢ TỔNG", 4}}));
    // The seats are shared by both views, so the first one clears its display before the second
    // starts.
    plain->cleanupResultAnimation();
    plain->removeFromParent();

    // One player with aces is enough to add the step for the whole table: 5 steps of 4 seconds
    // make 20.
    ZQMauBinhResultsView* aces = resultsOf(plainResults({{"ace_multiplier", 2.0}, {"ace_change", 2000}}));
    EXPECT_TRUE(aces->getHasAces());
    EXPECT_FLOAT_EQ(aces->runAnimation(), 20);
    EXPECT_EQ(bannerEverySecond(aces, 20), repeated({{"SO CHI 1", 4}, {"SO CHI 2", 4}, {"SO CHI 3", 4},
                                                     {"ĐẾM ÁT", 4}, {"KẾT QUẢ TỔNG", 4}}));
}

TEST_F(MauBinhResultsViewTest, AWhiteWinShowsTheAcesAndTheTotalOnly) {
    ASSERT_NE(openTable(), nullptr);
    const json white = {{"white_win_type", "6_pair"}};
    // The empty list means no row comparisons, and a white win skips those steps: the total alone
    // takes 4 seconds, and the ace step below brings it to 8.
    ZQMauBinhResultsView* plain = resultsOf({result(kMe, 6, 6000, {}, white), result(kA, -6, -6000, {})});
    EXPECT_FLOAT_EQ(plain->runAcesAnimationForWhiteWin(), 4);
    EXPECT_EQ(plain->getTipLbl()->getString(), "KẾT QUẢ TỔNG");
    plain->cleanupResultAnimation();
    plain->removeFromParent();

    // Copied first, so the white win type stays beside the ace fields.
    json withAces = white;
    withAces.update({{"ace_multiplier", 1.0}, {"ace_change", 1000}});
    ZQMauBinhResultsView* aces = resultsOf({result(kMe, 6, 6000, {}, withAces), result(kA, -6, -6000, {})});
    EXPECT_FLOAT_EQ(aces->runAcesAnimationForWhiteWin(), 8);
    EXPECT_EQ(bannerEverySecond(aces, 8), repeated({{"ĐẾM ÁT", 4}, {"KẾT QUẢ TỔNG", 4}}));
}

TEST_F(MauBinhResultsViewTest, SeatsShowEachRowsOutcomeAndTheTotalWithItsMoney) {
    ASSERT_NE(openTable(), nullptr);
    json results = plainResults();
    // Index 2 is kB, whose row multipliers are -1, -1 and 0. The white win overrides them for the
    // row words, but not for the total.
    results[2]["white_win_type"] = "6_pair";
    ZQMauBinhResultsView* view = resultsOf(results);
    view->runAnimation();
    ZQPlayerCardsView* me = table->getBottomSeat();
    ZQPlayerCardsView* a = table->getRightSeat();
    ZQPlayerCardsView* b = table->getTopSeat();
    ZQPlayerCardsView* c = table->getLeftSeat();
    EXPECT_EQ(view->getRowChange("bottom", kMe), 1000);
    struct Step {
        const char* me;
        const char* a;
        const char* b;
        const char* c;
    };
    // Without a white win the word follows the sign of the row's multiplier: kC's 1, 0, 0 reads
    // win, draw, draw.
    const Step rows[] = {{"win", "lose", "win", "win"}, {"win", "draw", "win", "draw"}, {"win", "lose", "win", "draw"}};
    for (const Step& row : rows) {
        EXPECT_EQ(resultWordOf(me), row.me);
        EXPECT_EQ(resultWordOf(a), row.a);
        EXPECT_EQ(resultWordOf(b), row.b) << "a white win wins every row";
        EXPECT_EQ(resultWordOf(c), row.c);
        EXPECT_FALSE(me->seatView->readyBetView->isVisible());
        // Moves on to the next step, so after the third pass the total is on show.
        settle(4);
    }
    // The total: the word follows the total multiplier, the money floats with its chi count.
    EXPECT_EQ(resultWordOf(me), "win");
    // The total for kB is -2, so the word turns to lose after three winning rows.
    EXPECT_EQ(resultWordOf(b), "lose");
    EXPECT_EQ(resultWordOf(c), "draw");
    EXPECT_EQ(me->seatView->getChangeMoneyLbl()->getString(), "+3.000");
    EXPECT_EQ(me->seatView->getChangeMoneyMessageLbl()->getString(), "Thắng 3 chi");
    // The caption gives the count without its sign, since the word already tells a loss.
    EXPECT_EQ(b->seatView->getChangeMoneyMessageLbl()->getString(), "Thua 2 chi");
    EXPECT_EQ(c->seatView->getChangeMoneyLbl()->getString(), "") << "a total of 0 floats no money";
}

TEST_F(MauBinhResultsViewTest, EverySeatGetsItsRowsAndAHandWithoutRowsIsDealtOutAtTheAces) {
    ASSERT_NE(openTable(), nullptr);
    json results = plainResults({{"ace_multiplier", 1.0}, {"ace_change", 500}});
    // Without organized rows kA has just the 13 loose cards set below. They hold each rank once;
    // sorted ascending and cut into 3, 5 and 5, they start with s 2 on top and end with h a at the
    // bottom.
    results[1].erase("organized_cards_data");
    results[1]["cards"] = {"h k", "s 2", "d 9", "c 3", "h 4", "s 5", "d 6", "c 7", "h 8", "s j", "d q", "c 10", "h a"};
    ZQMauBinhResultsView* view = resultsOf(results);
    for (int side = 0; side < 4; ++side) {
        ASSERT_NE(view->getCardsDataView(side), nullptr) << side;
    }
    ZQMauBinhCardsDataView* mine = view->getCardsDataView(3);
    EXPECT_EQ(mine->getParent(), table->getBottomSeat());
    EXPECT_EQ(mine->getPlayerId(), kMe);
    ZQMauBinhCardsDataView* before = view->getCardsDataView(2);
    // The seat has a rows view from the start, but no cards in it until the ace step deals them.
    EXPECT_TRUE(before->getCardSprites("top").empty());
    view->showTopPart();
    ASSERT_NE(before->getFigures(), nullptr);
    // Holds a reference so the figures can still be asked for their parent after their rows have
    // been replaced.
    engine::RefPtr<ZQMauBinhRowFigures> topFigures(before->getFigures());
    // The hand is dealt at this point: a new rows view takes the old one's place on side 2, so a
    // pointer fetched earlier no longer refers to what is on show.
    view->showAceResult();
    EXPECT_EQ(topFigures->getParent(), nullptr) << "the replaced rows take their figures with them";
    ZQMauBinhCardsDataView* dealt = view->getCardsDataView(2);
    EXPECT_NE(dealt, before);
    EXPECT_EQ(before->getParent(), nullptr);
    ASSERT_EQ(dealt->getCardSprites("top").size(), 3u);
    EXPECT_EQ(dealt->getCardSprites("top").at(0)->getCard()->getCardString(), "s 2");
    EXPECT_EQ(dealt->getCardSprites("bottom").at(4)->getCard()->getCardString(), "h a");
    EXPECT_EQ(dealt->getCardSprites("middle").size(), 5u);

    view->cleanupResultAnimation();
    // After cleanup a side has no rows view, so the getter returns null.
    for (int side = 0; side < 4; ++side) EXPECT_EQ(view->getCardsDataView(side), nullptr);
    EXPECT_EQ(dealt->getParent(), nullptr);
}

TEST_F(MauBinhResultsViewTest, WrongTypedFiguresCountAsZero) {
    ASSERT_NE(openTable(), nullptr);
    // A string and an object stand where numbers belong. Both read as 0, so no ace step is added
    // and the animation keeps its 16 seconds.
    json results = plainResults({{"ace_multiplier", "two"}, {"ace_change", json::object()}});
    // compare_data is keyed by row, then by opponent id as text; here both figures under one
    // opponent have the wrong type.
    results[1]["compare_data"] = {{"top", {{"7", {{"multiplier", "x"}, {"change", nullptr}}}}}};
    ZQMauBinhResultsView* view = resultsOf(results);
    EXPECT_FALSE(view->getHasAces());
    EXPECT_FLOAT_EQ(view->getRowMultiplier("top", kA), 0);
    EXPECT_EQ(view->getRowChange("top", kA), 0);
    EXPECT_FLOAT_EQ(view->runAnimation(), 16);
}

TEST_F(MauBinhResultsViewTest, EachStepShowsWhatEveryPlayerWonOrLostBesideTheirRowsUntilTheTotal) {
    ASSERT_NE(openTable(), nullptr);
    json results = plainResults({{"ace_multiplier", 2.0}, {"ace_change", 2000}});
    // kB and kC get no ace fields, so at the ace step they show a draw with 0 rather than nothing.
    results[1].update({{"ace_multiplier", -2.0}, {"ace_change", -2000}});
    ZQMauBinhResultsView* view = resultsOf(results);
    // Every seat's figures stand right of its rows but the right seat's, which stand left of them.
    ZQMauBinhCardsDataView* me = view->getCardsDataView(3);
    ZQMauBinhCardsDataView* a = view->getCardsDataView(2);
    ZQMauBinhCardsDataView* b = view->getCardsDataView(1);
    ZQMauBinhCardsDataView* c = view->getCardsDataView(0);
    // The first step is on show as soon as this returns, so the loop checks before it lets time
    // pass.
    view->runAnimation();
    struct Step {
        const char* banner;
        std::string me, a, b, c;
    };
    // The background follows the outcome: yellow for a gain, pink for a loss, gray for a draw,
    // which also drops the count. At the total the figures go away, as the money then floats at
    // the seats.
    const Step steps[] = {
        {"SO CHI 1", "+1 Chi +1.000 yellow_text_bg.png right", "-1 Chi -1.000 pink_text_bg.png left",
         "-1 Chi -1.000 pink_text_bg.png right", "+1 Chi +1.000 yellow_text_bg.png right"},
        {"SO CHI 2", "+1 Chi +1.000 yellow_text_bg.png right", "Hoà 0 gray_text_bg.png left",
         "-1 Chi -1.000 pink_text_bg.png right", "Hoà 0 gray_text_bg.png right"},
        {"SO CHI 3", "+1 Chi +1.000 yellow_text_bg.png right", "-1 Chi -1.000 pink_text_bg.png left",
         "Hoà 0 gray_text_bg.png right", "Hoà 0 gray_text_bg.png right"},
        {"ĐẾM ÁT", "+2 Chi +2.000 yellow_text_bg.png right", "-2 Chi -2.000 pink_text_bg.png left",
         "Hoà 0 gray_text_bg.png right", "Hoà 0 gray_text_bg.png right"},
        {"KẾT QUẢ TỔNG", "none", "none", "none", "none"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.banner);
        EXPECT_EQ(view->getTipLbl()->getString(), step.banner);
        EXPECT_EQ(figuresBeside(me), step.me);
        EXPECT_EQ(figuresBeside(a), step.a);
        EXPECT_EQ(figuresBeside(b), step.b);
        EXPECT_EQ(figuresBeside(c), step.c);
        // The figures hang on the view's overlay, not on the rows they describe; the guard covers
        // the total, when there may be none.
        if (me->getFigures()) {
            EXPECT_EQ(me->getFigures()->getParent(), view->getResultOverlay());
        }
        settle(4);
    }
}

TEST_F(MauBinhResultsViewTest, AnotherPlayersFiguresStandLevelWithTheRowOnShowAndMineWithMyBottomRow) {
    ASSERT_NE(openTable(), nullptr);
    ZQMauBinhResultsView* view = resultsOf(plainResults());
    ZQMauBinhCardsDataView* me = view->getCardsDataView(3);
    ZQMauBinhCardsDataView* c = view->getCardsDataView(0);
    // Measures the top edge in world coordinates, so nodes of different heights under different
    // parents can be compared.
    auto topOf = [](engine::Node* node) { return node->convertToWorldSpace(engine::Vec2(0, node->getContentSize().height)).y; };
    // Each step is called directly through a member pointer, so the check needs no waiting between
    // rows.
    const std::pair<const char*, void (ZQMauBinhResultsView::*)()> steps[] = {
        {"bottom", &ZQMauBinhResultsView::showBottomPart},
        {"middle", &ZQMauBinhResultsView::showMiddlePart},
        {"top", &ZQMauBinhResultsView::showTopPart}};
    for (const auto& [row, show] : steps) {
        SCOPED_TRACE(row);
        (view->*show)();
        ASSERT_NE(c->getFigures(), nullptr);
        // Another player's figures move from row to row, while mine keep to the bottom row
        // whichever row is on show.
        EXPECT_NEAR(topOf(c->getFigures()), topOf(c->getRow(row)), 0.01);
        EXPECT_NEAR(topOf(me->getFigures()), topOf(me->getRow("bottom")), 0.01);
    }
}

TEST_F(MauBinhResultsViewTest, ARowsChangesSumToTheMoneyLimitInsteadOfWrappingAround) {
    ASSERT_NE(openTable(), nullptr);
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    json results = plainResults();
    // The row's change is summed over the opponents and held at the 64-bit limits. Two changes of
    // kMax would wrap to -2 in two's complement and turn a gain into a loss; kMin with -1 added
    // would wrap to kMax.
    results[0]["compare_data"]["bottom"] = {{"11", {{"multiplier", 1}, {"change", kMax}}},
                                            {"12", {{"multiplier", 1}, {"change", kMax}}}};
    results[1]["compare_data"]["bottom"] = {{"10", {{"multiplier", -1}, {"change", kMin}}},
                                            {"12", {{"multiplier", -1}, {"change", -1}}}};
    ZQMauBinhResultsView* view = resultsOf(results);
    EXPECT_EQ(view->getRowChange("bottom", kMe), kMax);
    EXPECT_EQ(view->getRowChange("bottom", kA), kMin);
    // The limit values also have to get through the display itself.
    EXPECT_FLOAT_EQ(view->runAnimation(), 16);
}

TEST_F(MauBinhResultsViewTest, MultipliersBeyondWhatAnIntShowsAreHeldAtItsReach) {
    ASSERT_NE(openTable(), nullptr);
    struct Case {
        double multiplier;
        const char* chi;
        const char* caption;
    };
    // Counts are held at one thousand million either way, because converting a double beyond an
    // int's range is undefined in C++. 1e20 therefore shows 1000000000, and 2.5 shows 2, not 3.
    // The caption again leaves out the sign.
    const Case cases[] = {
        {1e20, "+1000000000 Chi", "Thắng 1000000000 chi"},
        {-1e300, "-1000000000 Chi", "Thua 1000000000 chi"},
        {2.5, "+2 Chi", "Thắng 2 chi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        // The same multiplier goes in as the total, the aces and, below, one row, so each of the
        // three displays has to limit it.
        json mine = result(kMe, c.multiplier, 1000, {}, {{"ace_multiplier", c.multiplier}, {"ace_change", 1000}});
        mine["compare_data"] = {{"bottom", {{"8", {{"multiplier", c.multiplier}, {"change", 1000}}}}}};
        ZQMauBinhResultsView* view = resultsOf({mine, result(kA, 0, 0, {})});
        ZQMauBinhCardsDataView* rows = view->getCardsDataView(3);
        view->showBottomPart();
        ASSERT_NE(rows->getFigures(), nullptr);
        EXPECT_EQ(rows->getFigures()->getChiLbl()->getString(), c.chi);
        view->showAceResult();
        ASSERT_NE(rows->getFigures(), nullptr);
        EXPECT_EQ(rows->getFigures()->getChiLbl()->getString(), c.chi);
        view->showFullResult();
        EXPECT_EQ(table->getBottomSeat()->seatView->getChangeMoneyMessageLbl()->getString(), c.caption);
        // Clears the seats, so the next case cannot read a text left over from this one.
        view->cleanupResultAnimation();
        view->removeFromParent();
    }
}

// Every seat's rows stand beside its avatar on both screens, in lengths of the larger ratio: the top
// and right seats' 235 left of the avatar's left edge, the left and own seats' 10 right of its right
// edge; vertically the top seat's centre a quarter avatar up, the right seat's centre on the
// avatar's lower edge, the left seat's lower edge on it and the own seat's centre on the avatar's.
TEST_F(MauBinhResultsViewTest, OnBothScreensEachSeatsRowsStandBesideItsAvatar) {
    enum Edge { kAvatarLeft, kAvatarRight };
    struct Case {
        float width;
        float height;
        int side;
        Edge from;
        float units;
        float rowsFraction;    // the point of the rows' height set level with...
        float avatarFraction;  // ...this point of the avatar's height
    };
    // These are the side numbers set by the seat order in resultsOf.
    const int top = 1, right = 2, left = 0, own = 3;
    const Case cases[] = {
        {1136, 640, top, kAvatarLeft, -235, 0.5f, 0.25f},  {1136, 640, right, kAvatarLeft, -235, 0.5f, 0},
        {1136, 640, left, kAvatarRight, 10, 0, 0},         {1136, 640, own, kAvatarRight, 10, 0.5f, 0.5f},
        {2340, 1080, top, kAvatarLeft, -235, 0.5f, 0.25f}, {2340, 1080, right, kAvatarLeft, -235, 0.5f, 0},
        {2340, 1080, left, kAvatarRight, 10, 0, 0},        {2340, 1080, own, kAvatarRight, 10, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.width)) + " side " + std::to_string(c.side));
        // The size has to be set before the table opens, since the table and the results view are
        // laid out for it.
        useScreen(c.width, c.height);
        ASSERT_NE(openTable(), nullptr);
        ZQMauBinhResultsView* view = resultsOf(plainResults());
        ZQPlayerCardsView* seats[] = {table->getLeftSeat(), table->getTopSeat(), table->getRightSeat(),
                                      table->getBottomSeat()};
        ZQPlayerView* seat = seats[c.side]->seatView;
        ZQMauBinhCardsDataView* rows = view->getCardsDataView(c.side);
        ASSERT_NE(rows, nullptr);
        const engine::Node* avatar = seat->avatarView;
        // The avatar's position is taken as its lower left corner, which the edge and height sums
        // below build on.
        const engine::Vec2 avatarCorner = seat->convertToWorldSpace(avatar->getPosition());
        const engine::Vec2 rowsCorner = rows->convertToWorldSpace(engine::Vec2::ZERO);
        // On 2340 by 1080 the ratios are about 2.06 and 1.69, so the width decides: 235 units
        // become about 484 and 10 become about 20.6.
        const float larger = std::max(c.width / 1136, c.height / 640);
        const float edge = avatarCorner.x + (c.from == kAvatarRight ? avatar->getContentSize().width : 0);
        EXPECT_NEAR(rowsCorner.x, edge + c.units * larger, 0.01f);
        // Compares one point of the rows' height with one of the avatar's: fractions 0.5 and 0.25
        // put the rows' centre a quarter of the way up the avatar.
        EXPECT_NEAR(rowsCorner.y + rows->getContentSize().height * c.rowsFraction,
                    avatarCorner.y + avatar->getContentSize().height * c.avatarFraction, 0.01f);
        view->cleanupResultAnimation();
        // The scene change takes effect on the next frame, so one step is run before the next case
        // opens its own table.
        engine::Director::getInstance()->popScene();
        step();
    }
}
