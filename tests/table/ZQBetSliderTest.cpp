/*
 * Checks the vertical and horizontal bet sliders, the cap that the player's money sets, the tip
 * beside the knob and the chooser built around a slider. Most tests place a slider in the scene,
 * drag its knob with injected touches and compare the bet, the knob's place and the delegate's
 * record. World positions are passed as design points, which works because the fixture's screen is
 * taken to have the design size.
 */
#include "SeatFixture.h"

#include "table/ZQBetCap.h"
#include "table/ZQBetSlider.h"
#include "table/ZQBetSliderDelegate.h"
#include "table/ZQBetTipView.h"
#include "table/ZQChangeBetView.h"
#include "table/ZQChangeBetViewDelegate.h"
#include "table/ZQHorBetSlider.h"
#include "table/ZQHorBetSliderDelegate.h"

#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "engine/platform/Texture2D.h"
#include "model/ZQGame.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Scene.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <string>
#include <vector>

using engine::Vec2;

namespace {

// The overloads differ only in the slider type, so one recorder serves both sliders and keeps
// their reports in the order they came.
struct RecordingSlider : ZQBetSliderDelegate, ZQHorBetSliderDelegate {
    void sliderDidChange(ZQBetSlider*, int64_t bet) override { bets.push_back(bet); }
    void sliderDidChange(ZQHorBetSlider*, int64_t bet) override { bets.push_back(bet); }
    std::vector<int64_t> bets;
};

// Both callbacks write to one list, so a test can check their order as well as their values.
struct RecordingChooser : ZQChangeBetViewDelegate {
    void didChangeBet(ZQChangeBetView*, int64_t bet) override { calls.push_back("bet " + std::to_string(bet)); }
    void didCancel(ZQChangeBetView*) override { calls.push_back("cancel"); }
    std::vector<std::string> calls;
};

class BetSliderTest : public SeatFixture {
protected:
    ZQBetSlider* slider(const std::vector<int64_t>& bets) {
        ZQBetSlider* view = ZQBetSlider::create(bets, "money");
        view->setPosition(origin_);
        view->setDelegate(&delegate_);
        scene_->addChild(view);
        return view;
    }
    // The knob's position is its lower left corner within the slider, so half its size is added.
    // Holds only for a slider placed at origin_ and not scaled.
    Vec2 knobCentre(ZQBetSlider* view) const {
        YWNode* knob = view->getKnob();
        return origin_ + knob->getPosition() + Vec2(knob->getContentSize().width / 2, knob->getContentSize().height / 2);
    }
    // Drags the knob to the slider's own height y.
    void dragKnobTo(ZQBetSlider* view, std::initializer_list<float> ys) {
        // x is read once and kept, so only the height changes during the drag.
        const Vec2 start = knobCentre(view);
        const int id = testsupport::touchDown(start);
        for (float y : ys) {
            testsupport::touchMove(id, Vec2(start.x, origin_.y + y));
        }
        // Lifts at the last height given; the list must not be empty.
        testsupport::touchUp(id, Vec2(start.x, origin_.y + *(ys.end() - 1)));
    }
    // Stop positions are measured to the knob's centre, hence the added half height.
    static float knobY(ZQBetSlider* view) {
        return view->getKnob()->getPositionY() + view->getKnob()->getContentSize().height / 2;
    }
    const Vec2 origin_{800, 100};
    RecordingSlider delegate_;
};

}  // namespace

// Bets go in rising and are listed falling, so index 0 is the top stop. Five stops between 404 and
// 24 lie (404 - 24) / 4 = 95 apart, and a new slider starts at the highest bet.
TEST_F(BetSliderTest, StopsRunFromTheTopDownEvenlySpaced) {
    ZQBetSlider* view = slider({100, 200, 300, 400, 500});
    EXPECT_EQ(view->getStopPositions(), (std::vector<float>{404, 309, 214, 119, 24}));
    EXPECT_EQ(view->getBets(), (std::vector<int64_t>{500, 400, 300, 200, 100}));
    EXPECT_EQ(view->getBet(), 500);
    EXPECT_FLOAT_EQ(knobY(view), 404);
    EXPECT_FLOAT_EQ(view->getHighlightLine()->getContentSize().height, 404);
    EXPECT_EQ(view->getTip()->getAmountLbl()->getString(), "500");

    // One bet leaves no gap to divide: its stop is the first end, 404 on the vertical slider and 0
    // on the horizontal one.
    ZQBetSlider* single = slider({700});
    EXPECT_EQ(single->getStopPositions(), std::vector<float>{404});
    ZQHorBetSlider* horizontal = ZQHorBetSlider::create(engine::Size(300, 40), "bar.png", "knob.png", {700});
    EXPECT_EQ(horizontal->getStopPositions(), std::vector<float>{0});
    // No bets means no slider: create returns null.
    EXPECT_FALSE(ZQBetSlider::create({}, "money"));
}

TEST_F(BetSliderTest, DraggingPicksTheNearestStopWithinTheSlider) {
    ZQBetSlider* view = slider({100, 200, 300, 400, 500});
    // Heights beyond either end are held to the outer stops, 24 and 404.
    dragKnobTo(view, {-200});
    EXPECT_EQ(view->getBet(), 100);
    EXPECT_FLOAT_EQ(knobY(view), 24);
    dragKnobTo(view, {900});
    EXPECT_EQ(view->getBet(), 500);
    // Halfway between 309 and 214 the upper stop wins.
    dragKnobTo(view, {261.5f});
    EXPECT_EQ(view->getBet(), 400);
    dragKnobTo(view, {261.5f});
    // One report per drag, although each has a move and a lift; landing on 400 a second time is
    // reported again.
    EXPECT_EQ(delegate_.bets, (std::vector<int64_t>{100, 500, 400, 400}));

    // A touch that begins on the bar outside the knob moves nothing.
    const int id = testsupport::touchDown(origin_ + Vec2(28, 30));
    testsupport::touchMove(id, origin_ + Vec2(28, 30));
    testsupport::touchUp(id, origin_ + Vec2(28, 30));
    // The knob stands at 309, far from the touch at height 30.
    EXPECT_EQ(view->getBet(), 400);
    EXPECT_EQ(delegate_.bets.size(), 4u);
}

TEST_F(BetSliderTest, TheRequirementCapStepsUpOneStopAtATime) {
    // Without a game this bet passes. With a multiplier of 2, a bet of 5000 needs exactly the
    // 10000 at hand and is allowed, while 5001 needs 10002 and is not.
    EXPECT_TRUE(ZQBetCap::isAllowed(5000, 10000, nullptr));
    engine::RefPtr<ZQGame> game = makeGame("baicao");
    game->setRequirementMultiplier(2.0f);
    EXPECT_TRUE(ZQBetCap::isAllowed(5000, 10000, game.get()));
    EXPECT_FALSE(ZQBetCap::isAllowed(5001, 10000, game.get()));

    game->setRequirementMultiplier(1.0f);
    ZQBetSlider* view = slider({1000, 2000, 3000, 5000});
    // With 3000 at hand and a multiplier of 1, the 5000 stop is out of reach.
    view->setMaxMin(3000, game.get());
    view->setBet(1000);
    // A bet set by code is not reported to the delegate.
    EXPECT_TRUE(delegate_.bets.empty());
    // Asks for the top stop, 5000, but the knob rises only from 1000 to 2000. Stops are listed
    // from the top, so 2000 is index 2.
    dragKnobTo(view, {404});
    EXPECT_EQ(view->getBet(), 2000);
    EXPECT_FLOAT_EQ(knobY(view), view->getStopPositions()[2]);
    dragKnobTo(view, {404});
    EXPECT_EQ(view->getBet(), 3000);
    // 3000 is the highest stop the money covers, so both moves leave the bet alone and add no
    // report.
    dragKnobTo(view, {404, 404});
    EXPECT_EQ(view->getBet(), 3000);
    EXPECT_EQ(view->getTip()->getAmountLbl()->getString(), "3.000");
    EXPECT_EQ(delegate_.bets, (std::vector<int64_t>{2000, 3000}));
    testsupport::nextFrame();
    // The message names the stop that was refused, the next above 3000, and the game's multiplier.
    EXPECT_NE(testsupport::findContainingText(testsupport::currentScene(), "MỨC CƯỢC TIẾP THEO: 5K"), nullptr);
    EXPECT_NE(testsupport::findContainingText(testsupport::currentScene(), "(x1.0 TIỀN CƯỢC)"), nullptr);
}

TEST_F(BetSliderTest, TheRefusalNamesTheMoneyNeededWhole) {
    engine::RefPtr<ZQGame> game = makeGame("baicao");
    // Amounts are cut, not rounded: 99,999,999 reads 99,9M, and 5,000,000,100 x 1.5 =
    // 7,500,000,150 reads 7,5B. A float would hold 99,999,999 as 100,000,000, so a product in
    // single precision would miss the first case. Twice INT64_MAX does not fit in 64 bits and is
    // expected as INT64_MAX itself, 9223372T.
    const struct {
        int64_t bet;
        float multiplier;
        const char* needed;
    } cases[] = {
        {99999999, 1.0f, "BẠN CẦN ÍT NHẤT 99,9M ĐỂ"},
        {5000000100LL, 1.5f, "BẠN CẦN ÍT NHẤT 7,5B ĐỂ"},
        {INT64_MAX, 2.0f, "BẠN CẦN ÍT NHẤT 9223372T ĐỂ"},
    };
    for (const auto& c : cases) {
        // Adds the expected text to a failure, to tell which case it was.
        SCOPED_TRACE(c.needed);
        game->setRequirementMultiplier(c.multiplier);
        ZQBetCap::showRefusal(c.bet, game.get());
        testsupport::nextFrame();
        EXPECT_NE(testsupport::findContainingText(testsupport::currentScene(), c.needed), nullptr);
    }
}

TEST_F(BetSliderTest, TheRefusalOfABetAtTheMoneyLimitAsksForTheLimit) {
    engine::RefPtr<ZQGame> game = makeGame("baicao");
    game->setRequirementMultiplier(2.0f);
    ZQBetCap::showRefusal(INT64_MAX, game.get());
    testsupport::nextFrame();
    // Built with the formatter itself, so this test holds the limit and not the format. The text
    // stops after "x2.0" because the search is for a part of the message.
    const std::string needed = "BẠN CẦN ÍT NHẤT " + ZQUtils::formatMoneyCompact(INT64_MAX) + " ĐỂ NÂNG CƯỢC (x2.0";
    EXPECT_NE(testsupport::findContainingText(testsupport::currentScene(), needed), nullptr);
}

TEST_F(BetSliderTest, ABetOffTheListSitsAtTheNearestStop) {
    ZQBetSlider* view = slider({1000, 2000, 3000});
    // 0 is not on the list: the knob goes to the lowest stop, but the bet is kept, so the tip
    // shows 0 and the next possible bet is the first stop above it.
    view->setBet(0);
    EXPECT_FLOAT_EQ(knobY(view), 24);
    EXPECT_EQ(view->getTip()->getAmountLbl()->getString(), "0");
    EXPECT_EQ(view->getNextPossibleBet(), 1000);
    view->setBet(3000);
    // At the top there is nothing higher, so the answer is the current bet.
    EXPECT_EQ(view->getNextPossibleBet(), 3000);
    view->setBet(1000);
    EXPECT_EQ(view->getNextPossibleBet(), 2000);
}

// Here the list keeps its order and the slider starts at the lowest bet. Four stops over a width
// of 300 lie 100 apart. The knob's position is its left edge, 20 before its centre, so stop 0
// reads -20 and stop 300 reads 280.
TEST_F(BetSliderTest, HorizontalSliderRunsLeftToRight) {
    ZQHorBetSlider* view = ZQHorBetSlider::create(engine::Size(300, 40), "bar.png", "knob.png", {10, 20, 30, 40});
    view->setPosition(origin_);
    view->setDelegate(&delegate_);
    scene_->addChild(view);
    EXPECT_EQ(view->getStopPositions(), (std::vector<float>{0, 100, 200, 300}));
    EXPECT_EQ(view->getBet(), 10);
    EXPECT_FLOAT_EQ(view->getKnob()->getPositionX(), -20);
    EXPECT_EQ(view->getNextPossibleBet(), 20);
    const Vec2 start = origin_ + Vec2(0, 20);
    const int id = testsupport::touchDown(start);
    // 150 is halfway between the stops at 100 and 200, and the left one wins. As in the vertical
    // slider's tie, that is the earlier entry in getStopPositions.
    testsupport::touchMove(id, origin_ + Vec2(150, 20));
    EXPECT_EQ(view->getBet(), 20);
    // Beyond the right end the knob is held at the last stop, 300.
    testsupport::touchMove(id, origin_ + Vec2(900, 20));
    testsupport::touchUp(id, origin_ + Vec2(900, 20));
    EXPECT_EQ(view->getBet(), 40);
    EXPECT_EQ(view->getNextPossibleBet(), 40);
    EXPECT_FLOAT_EQ(view->getKnob()->getPositionX(), 280);
    EXPECT_EQ(delegate_.bets, (std::vector<int64_t>{20, 40}));
}

TEST_F(BetSliderTest, TipShowsTheCurrencyAndGrowsToTheLeft) {
    ZQBetTipView* tip = ZQBetTipView::create("money");
    tip->updateView(5);
    EXPECT_FLOAT_EQ(tip->getAmountLbl()->getContentSize().width, 60);
    // The label starts at 125 and is 60 wide, so it ends at 185.
    EXPECT_FLOAT_EQ(tip->getAmountLbl()->getPositionX(), 245 - 60 - 60);
    const float narrowBody = tip->getBody()->getContentSize().width;
    tip->updateView(12345678);
    EXPECT_EQ(tip->getAmountLbl()->getString(), "12.345.678");
    // The body gets wider while its right edge stays at 185, so the extra width goes to the left.
    // The icon keeps its distance of 37 before the label.
    EXPECT_GT(tip->getBody()->getContentSize().width, narrowBody);
    EXPECT_FLOAT_EQ(tip->getBody()->getPositionX() + tip->getBody()->getContentSize().width, 245 - 60);
    EXPECT_FLOAT_EQ(tip->getCurrencyIcon()->getPositionX() + 27 + 10, tip->getAmountLbl()->getPositionX());
}

TEST_F(BetSliderTest, ChooserConfirmsTheSlidersBetOrCancels) {
    ZQChangeBetView* chooser = ZQChangeBetView::create({1000, 2000, 3000}, 2500, "money");
    scene_->addChild(chooser);
    RecordingChooser delegate;
    // Confirms and cancels with no delegate set; the chooser must survive both and still work
    // afterwards.
    tapNode(chooser->getConfirmBtn());
    testsupport::tapAtScreenPoint(Vec2(300, 300));
    chooser->setDelegate(&delegate);
    EXPECT_FLOAT_EQ(chooser->getPanel()->getPositionX(), 1136 - 160);

    // 2500 is not one of the stops, yet confirming reports it unchanged. The panel begins at x
    // 976, so the tap at 1056 lands on it and does nothing, while the one at 300 falls outside and
    // cancels.
    tapNode(chooser->getConfirmBtn());
    testsupport::tapAtScreenPoint(Vec2(1136 - 80, 620));
    testsupport::tapAtScreenPoint(Vec2(300, 300));
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"bet 2500", "cancel"}));

    ZQBetSlider* slider = chooser->getSlider();
    // This slider sits inside the chooser's panel, not at origin_, so knobCentre does not apply
    // and the points come from convertToWorldSpace.
    const Vec2 knob = slider->getKnob()->convertToWorldSpace(
        Vec2(slider->getKnob()->getContentSize().width / 2, slider->getKnob()->getContentSize().height / 2));
    const int id = testsupport::touchDown(knob);
    testsupport::touchMove(id, slider->convertToWorldSpace(Vec2(28, 404)));
    testsupport::touchUp(id, slider->convertToWorldSpace(Vec2(28, 404)));
    tapNode(chooser->getConfirmBtn());
    EXPECT_EQ(delegate.calls.back(), "bet 3000");
    // getBet still gives the bet the chooser was opened with; the slider's choice reaches the
    // caller through the delegate.
    EXPECT_EQ(chooser->getBet(), 2500);
}
