/*
 * Measures the spinning wheel: where the ball comes to rest, when the number appears and when the
 * delegate is told. A spin runs on stepped time, with the number visible after about six seconds
 * and the delegate called after eight, while the wheel keeps turning. The ball's place is worked
 * out in the wheel picture's own coordinates and compared with the pocket expected from the number
 * order.
 */
#include "RouletteViewFixture.h"

#include "games/roulette/ZQRouletteLogic.h"
#include "games/roulette/ZQRouletteSpinView.h"
#include "games/roulette/ZQRouletteSpinViewDelegate.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"

#include "support/FrameStepping.h"

#include <cmath>

namespace {

using engine::Vec2;

class RecordingWheelDelegate : public ZQRouletteSpinViewDelegate {
public:
    void didFinishSpinning(ZQRouletteSpinView* wheel) override { numbers.push_back(wheel->getToNumber().asString()); }
    std::vector<std::string> numbers;
};

class RouletteSpinViewTest : public RouletteViewTest {
protected:
    void SetUp() override {
        RouletteViewTest::SetUp();
        wheel = ZQRouletteSpinView::create({525, 523});
        ASSERT_NE(wheel, nullptr);
        wheel->setDelegate(&delegate);
        stage->addChild(wheel);
    }
    void TearDown() override {
        // The recorder is a member of the test, so the wheel lets go of it before the scene is
        // taken down.
        wheel->setDelegate(nullptr);
        RouletteViewTest::TearDown();
    }

    // Where the ball's centre lies on the wheel picture: degrees anticlockwise from the picture's
    // bottom, and the distance from its centre.
    std::pair<double, double> ballOnWheel() const {
        YWSprite* ball = wheel->getBall();
        const engine::Size& ballSize = ball->getContentSize();
        // Going through world space into the picture's space takes out the wheel's rotation, so a
        // ball that turns with the wheel keeps the same result.
        const Vec2 centre = ball->convertToWorldSpace(Vec2(ballSize.width / 2, ballSize.height / 2));
        const Vec2 local = wheel->getWheel()->convertToNodeSpace(centre);
        const engine::Size& size = wheel->getWheel()->getContentSize();
        const double dx = local.x - size.width / 2;
        const double dy = local.y - size.height / 2;
        // Straight below the centre dx is 0 and -dy positive, which gives 0; to the right dx is
        // positive and dy 0, which gives 90.
        double degrees = std::atan2(dx, -dy) * 180 / M_PI;  // 0 at the bottom, growing anticlockwise
        if (degrees < 0) degrees += 360;
        return {degrees, std::hypot(dx, dy)};
    }

    ZQRouletteSpinView* wheel = nullptr;
    RecordingWheelDelegate delegate;
};

// The shorter way round: 359 and 1 differ by 358, so the result is 2.
double angleBetween(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

}  // namespace

TEST_F(RouletteSpinViewTest, PocketAnglesCountFromOneNumberToTheNextAnticlockwise) {
    struct Case { const char* from; const char* to; float degrees; };
    // A pocket is 360 / 37, about 9.73 degrees, and the angle aims at its middle, hence the extra
    // 4.865. From 20 to 0 is 24 pockets: 24 * 9.73 + 4.865 = 238.385. The unknown "00" has index
    // -1 and lands one pocket earlier.
    const Case cases[] = {
        {"20", "20", 4.865f}, {"20", "1", 14.595f}, {"20", "14", 355.145f},
        {"20", "0", 238.385f}, {"0", "26", 14.595f}, {"20", "00", 23 * 9.73f + 4.865f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        EXPECT_NEAR(ZQRouletteSpinView::rotateOffsetForNumber(engine::Value(c.from), engine::Value(c.to)), c.degrees,
                    1e-3);
    }
}

TEST_F(RouletteSpinViewTest, TheBallComesToRestInThePocketOfEveryNumber) {
    const std::vector<std::string>& order = ZQRouletteLogic::numberOrder();
    const int start = ZQRouletteLogic::indexOfNumber("20");
    for (int position = 0; position < static_cast<int>(order.size()); ++position) {
        const std::string& number = order[static_cast<size_t>(position)];
        SCOPED_TRACE(number);
        // The same wheel is used for all numbers, so each spin must also undo where the last one
        // stopped.
        wheel->runAnimation(engine::Value(number));
        testsupport::advance(ZQRouletteSpinView::kSpinSeconds);
        EXPECT_EQ(wheel->getToNumber().asString(), number);
        // Adding 37 keeps the remainder from going negative: 0 is at position 0 and 20 at 13,
        // which gives 24.
        const int pockets = (position - start + 37) % 37;
        const auto [degrees, distance] = ballOnWheel();
        // 20 rests at 82.58 degrees and each further pocket adds 9.73.
        EXPECT_LT(angleBetween(degrees, 82.58 + 9.73 * pockets), 0.5) << "at " << degrees;
        EXPECT_NEAR(distance, 130.65, 1);
        const double before = degrees;
        testsupport::advance(1.0);
        EXPECT_LT(angleBetween(ballOnWheel().first, before), 0.5) << "the ball turns with the wheel";
    }
}

TEST_F(RouletteSpinViewTest, TheNumberShowsWhenTheBallRestsAndTheDelegateHearsOnceAfterEightSeconds) {
    wheel->runAnimation(engine::Value("17"));
    EXPECT_FALSE(wheel->getCentre()->isVisible());
    // 5.9 and 6.1 seconds enclose the moment the ball rests; 1.9 more reach the eight seconds of
    // the delegate call.
    testsupport::advance(5.9);
    EXPECT_FALSE(wheel->getCentre()->isVisible());
    testsupport::advance(0.2);
    EXPECT_TRUE(wheel->getCentre()->isVisible());
    EXPECT_EQ(wheel->getNumberLbl()->getString(), "17");
    EXPECT_TRUE(delegate.numbers.empty());
    testsupport::advance(1.9);
    EXPECT_EQ(delegate.numbers, std::vector<std::string>{"17"});
    testsupport::advance(10);
    EXPECT_EQ(delegate.numbers.size(), 1u);
    EXPECT_GT(wheel->getWheel()->getNumberOfRunningActions(), 0u) << "the wheel keeps turning";

    wheel->runAnimation(engine::Value("5"));
    EXPECT_FALSE(wheel->getCentre()->isVisible());
    // A restart sets the rotation and the carrier's scale back at once. From there the wheel turns
    // 72 degrees in the first second.
    EXPECT_EQ(wheel->getWheel()->getRotation(), 0);
    EXPECT_EQ(wheel->getBallCarrier()->getScale(), 1);
    testsupport::advance(1);
    EXPECT_NEAR(wheel->getWheel()->getRotation(), 72, 0.5);
}

TEST_F(RouletteSpinViewTest, NarrowNumbersSitALittleLeftOfTheCentre) {
    struct Case { const char* number; float shift; };
    const Case cases[] = {{"1", 6}, {"10", 6}, {"19", 6}, {"0", 0}, {"2", 0}, {"9", 0}, {"20", 0}, {"36", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        wheel->runFinishAnimation(engine::Value(c.number));
        YWLabel* label = wheel->getNumberLbl();
        // The label's centre is 72.5 in a field 145 wide, or 66.5 for the shifted numbers.
        EXPECT_FLOAT_EQ(ZQUtils::getXCenter(label), 145.0f / 2 - c.shift);
        EXPECT_FLOAT_EQ(ZQUtils::getYCenter(label), 145.0f / 2);
    }
}

TEST_F(RouletteSpinViewTest, ARestartedSpinTellsTheDelegateOnlyOfTheLastOne) {
    wheel->runAnimation(engine::Value("3"));
    // At seven seconds the first ball rests but its call is still due at eight; the restart has to
    // cancel it.
    testsupport::advance(7);
    wheel->runAnimation(engine::Value("8"));
    testsupport::advance(8.1);
    EXPECT_EQ(delegate.numbers, std::vector<std::string>{"8"});
}
