/*
 * Checks the zoomed roulette table by building it on a 1136x640 screen and reading back its
 * layout, highlights, chips and time bar. Most expectations are pixel rectangles worked out from
 * the content area's origin and the 72 pixel grid pitch, so a change to either shifts many numbers
 * at once. Highlights are driven by rectangles in the view's coordinates, the back button by
 * injected taps at screen points, and chips through setData or createTempChip.
 */
#include "RouletteViewFixture.h"

#include "games/roulette/ZQRouletteChipView.h"
#include "games/roulette/ZQRouletteNumberView.h"
#include "games/roulette/ZQRouletteScaleImageView.h"
#include "games/roulette/ZQRouletteZoomTableView.h"
#include "games/roulette/ZQRouletteZoomTableViewDelegate.h"
#include "kit/YWSprite.h"
#include "table/ZQHTurnTimeDisplayView.h"
#include "widgets/ZQBtn.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

namespace {

using Color = ZQRouletteChipColor;
using Field = ZQRouletteBettingTable::Field;
using engine::Rect;
using engine::Vec2;

class CountingDelegate : public ZQRouletteZoomTableViewDelegate {
public:
    void zoomTableViewDidClose(ZQRouletteZoomTableView*) override { ++closed; }
    int closed = 0;
};

// On the 1136x640 screen the content area lies at (43, 126) and its grid's column c begins at
// 22 + 72 c, row r at 72 r; the tests give points in the view's coordinates.
class RouletteZoomTableTest : public RouletteViewTest {
protected:
    // The base SetUp must come first, because the game and the stage used here are inherited. If
    // create returns null, the fatal assertion ends SetUp and gtest skips the test body, so the
    // tests can use zoom without a check.
    void SetUp() override {
        RouletteViewTest::SetUp();
        zoom = ZQRouletteZoomTableView::create({1136, 640}, 1000, game);
        ASSERT_NE(zoom, nullptr);
        stage->addChild(zoom);
    }

    // Turns a point of the content area into a 40x40 square centred on it in the view's
    // coordinates. For (993, 179) the result is Rect(1016, 285, 40, 40).
    static Rect pickSquare(float contentX, float contentY) {
        return Rect(43 + contentX - 20, 126 + contentY - 20, 40, 40);
    }

    // Collects fields in enum order, so an expected vector with several fields has to follow that
    // order too.
    std::vector<Field> litFields() const {
        std::vector<Field> lit;
        for (int f = 0; f < ZQRouletteBettingTable::kFieldCount; ++f) {
            if (zoom->getField(static_cast<Field>(f))->getIsHighlight()) lit.push_back(static_cast<Field>(f));
        }
        return lit;
    }
    std::set<int> litNumbers() const {
        std::set<int> lit;
        // Zero has a cell of its own, so it is read apart from the loop over 1 to 36.
        if (zoom->getZeroCell()->getIsHighlight()) lit.insert(0);
        for (int n = 1; n <= 36; ++n) {
            if (zoom->getNumberCell(n)->getIsHighlight()) lit.insert(n);
        }
        return lit;
    }

    ZQRouletteZoomTableView* zoom = nullptr;
};

}  // namespace

TEST_F(RouletteZoomTableTest, TheLargerGridSitsInTheContentAreaAboveTheTimeBar) {
    EXPECT_EQ(zoom->getContentArea()->getPosition(), Vec2(43, 126));
    EXPECT_EQ(zoom->getContentArea()->getContentSize(), engine::Size(1050, 448));
    EXPECT_EQ(zoom->getZeroCell()->getParent(), zoom->getContentArea());
    // Cells are 2 short of the 72 pitch, which leaves a gap between neighbours. Zero spans rows 2
    // to 4, so it is 3 * 72 - 2 = 214 high. 36 is in column 12 and row 4, at 22 + 864 = 886 and
    // 288. Low spans six columns, 6 * 72 - 2 = 430.
    EXPECT_EQ(ZQUtils::getRect(zoom->getZeroCell()), Rect(22, 144, 70, 214));
    EXPECT_EQ(ZQUtils::getRect(zoom->getNumberCell(36)), Rect(886, 288, 70, 70));
    EXPECT_EQ(ZQUtils::getRect(zoom->getField(Field::Low)), Rect(94, 360, 430, 70));
    EXPECT_EQ(ZQUtils::getRect(zoom->getTurnTimeView()), Rect(0, 0, 1136, 6));
    EXPECT_DOUBLE_EQ(zoom->getTurnTimeView()->getSecondsForEachTurn(), 20);
    EXPECT_EQ(ZQUtils::getRect(zoom->getBackBtn()), Rect(20, 565, 60, 60));
}

TEST_F(RouletteZoomTableTest, AHighlightLightsItsNumbersAndTheFieldUnderItsCentre) {
    struct Case { const char* name; float x, y; std::set<int> numbers; std::vector<Field> fields; };
    std::set<int> firstColumn;
    for (int n = 1; n <= 34; n += 3) firstColumn.insert(n);
    // The second and third cases differ only in y. Row 1 covers 72 to 142 and row 2 starts at 144,
    // so a centre at 143 falls in the gap and lights no field, while 130 lies inside the dozen.
    // The square touches the same numbers both times.
    const Case cases[] = {
        {"centre in 1ST", 993, 179, firstColumn, {Field::FirstColumn}},
        {"line between 4 and the dozens, centre in the gap", 201, 143, {4, 5, 6}, {}},
        {"line between 4 and the dozens, centre in 1 - 12", 201, 130, {4, 5, 6}, {Field::FirstDozen}},
        {"on 17", 489, 251, {17}, {}},
        {"outside the grid", 1040, 440, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // There is no reset between cases, so each call has to replace the previous highlight. The
        // last case follows 17 and expects nothing lit.
        zoom->highlightByRect(pickSquare(c.x, c.y));
        EXPECT_EQ(litNumbers(), c.numbers);
        EXPECT_EQ(litFields(), c.fields);
        EXPECT_EQ(zoom->getHighlightMask().count(), static_cast<int>(c.numbers.size()));
    }
    // The loop ended with nothing lit, so a column is lit again first to give the reset something
    // to clear.
    zoom->highlightByRect(pickSquare(993, 179));
    zoom->resetAllHighlight();
    EXPECT_TRUE(litNumbers().empty());
    EXPECT_TRUE(litFields().empty());
    zoom->highlightByRect(pickSquare(201, 130));
    EXPECT_EQ(litFields(), std::vector<Field>{Field::FirstDozen}) << "lit again after a reset";
}

TEST_F(RouletteZoomTableTest, TheBackButtonClosesTheViewAndTakesNoTapsWhileHidden) {
    // The button is 60x60, so (30, 30) is its centre. The screen point is worked out once and
    // reused, so the later taps land on the same spot whether the view is shown or hidden.
    const Vec2 button = zoom->getBackBtn()->convertToWorldSpace(Vec2(30, 30));
    testsupport::tapAtScreenPoint(button);
    EXPECT_FALSE(zoom->isVisible()) << "no delegate: only hidden";
    EXPECT_FALSE(zoom->getBackBtn()->isVisible());

    CountingDelegate delegate;
    zoom->setDelegate(&delegate);
    testsupport::tapAtScreenPoint(button);
    EXPECT_EQ(delegate.closed, 0);
    zoom->setVisible(true);
    testsupport::tapAtScreenPoint(button);
    EXPECT_EQ(delegate.closed, 1);
    EXPECT_FALSE(zoom->isVisible());
    // The delegate is a local of this test while the view stays on the stage after the body ends,
    // so the pointer is cleared before the delegate goes away.
    zoom->setDelegate(nullptr);
}

TEST_F(RouletteZoomTableTest, OnlyTheOwnChipsShowAndTheBarFollowsTheSeconds) {
    // Both players bet on 17, but only the blue one is flagged as the own player, so one chip is
    // expected and no green chip data.
    engine::Vector<ZQRouletteChipData*> players;
    players.pushBack(chips(Color::Green, {{500, "17"}}).get());
    players.pushBack(chips(Color::Blue, {{1000, "17"}}, true).get());
    zoom->setData(players, 12);
    EXPECT_TRUE(zoom->getTurnTimeView()->getIsRunning());
    EXPECT_DOUBLE_EQ(zoom->getTurnTimeView()->getSeconds(), 12);
    const std::vector<ZQRouletteChipView*> shown = testsupport::findAll<ZQRouletteChipView>(zoom);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getChipColor(), Color::Blue);
    EXPECT_EQ(shown[0]->getParent(), zoom->getContentArea());
    EXPECT_EQ(ZQUtils::getRect(shown[0]), Rect(489 - 32, 251 - 32, 64, 64)) << "centred on 17, no stacking";
    EXPECT_EQ(zoom->getShownChipData(Color::Green), nullptr);

    zoom->setData(players, 0);
    EXPECT_FALSE(zoom->getTurnTimeView()->getIsRunning());
}

TEST_F(RouletteZoomTableTest, APendingBetShowsAHalfTransparentChipWhereItWasDropped) {
    ZQRouletteChipView* pending = zoom->createTempChip(Color::Red, Vec2(500, 400));
    ASSERT_NE(pending, nullptr);
    EXPECT_EQ(pending->getParent(), zoom->getContentArea());
    // The drop point is in the view's coordinates and the chip is a child of the content area, so
    // the area's origin is taken off first: (500, 400) becomes (457, 274), and half the chip's 64
    // gives the corner (425, 242).
    EXPECT_EQ(ZQUtils::getRect(pending), Rect(500 - 43 - 32, 400 - 126 - 32, 64, 64));
    EXPECT_EQ(pending->getPicture()->getOpacity(), 127);
    EXPECT_EQ(pending->getPicture()->getImageUrl(), YWSprite::getImageBaseUrl() + "/icon/game/player_chip_red.png");
}
