/*
 * Steps a counting money label frame by frame and checks the amounts it passes through, the text
 * it shows and the reports to its delegate. A count starts with a position report, so the owner
 * can place the label, then moves towards the target and ends with one finish report. The helper
 * that watches the label gathers its distinct amounts, from which the tests read direction, bounds
 * and number of steps. The last test checks the same label inside a money box.
 */
#include "WidgetsFixture.h"

#include "widgets/ZQMoneyBoxView.h"
#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQMoneyLabelDelegate.h"

#include "kit/YWSprite.h"
#include "util/ZQUtils.h"

#include "engine/base/Ref.h"

#include "support/FrameStepping.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

struct CountingDelegate : ZQMoneyLabelDelegate {
    void didChangePosition(ZQMoneyLabel* label) override {
        ++positionChanges;
        // Kept from inside the report, because this is the width an owner would place the label
        // by.
        widthAtPositionChange = label->getContentSize().width;
    }
    void didFinishAnimation(ZQMoneyLabel*) override { ++finishes; }
    int positionChanges = 0;
    int finishes = 0;
    float widthAtPositionChange = 0;
};

class ZQMoneyLabelTest : public WidgetsFixture {
protected:
    void SetUp() override {
        // The base has to run first, since the label is added to the scene it prepares.
        WidgetsFixture::SetUp();
        label_.reset(ZQMoneyLabel::createWithTTF("0", "fonts/MyriadPro-Cond.otf", 32));
        label_->setDelegate(&delegate_);
        scene_->addChild(label_.get());
    }

    // The amount shown at first, then one entry per change over `seconds`.
    std::vector<int64_t> watch(double seconds) {
        std::vector<int64_t> shown{label_->getMoney()};
        // Sixty frames make a second, and the added half rounds to the nearest frame: 1.1 seconds
        // give 66 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            testsupport::nextFrame();
            // Frames without a change are left out, so the size minus one is the number of visible
            // steps.
            if (shown.back() != label_->getMoney()) {
                shown.push_back(label_->getMoney());
            }
        }
        return shown;
    }

    engine::RefPtr<ZQMoneyLabel> label_;
    CountingDelegate delegate_;
};

TEST_F(ZQMoneyLabelTest, CountsToTheTargetInThirtyStepsOverOneSecondWithoutPassingIt) {
    struct Case {
        int64_t from;
        int64_t to;
    };
    // Besides plain counts up and down there are gaps of 7, too small to fill the steps with
    // different amounts, and gaps that do not fit into int64_t: from -1 to the maximum is 2^63,
    // one more than the type can hold.
    const Case cases[] = {
        {100, 3100},
        {5000, 4993},
        {0, 7},
        {-1, std::numeric_limits<int64_t>::max()},
        {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // Assigned in place, so the counters start at zero while the label's pointer to the
        // delegate stays valid.
        delegate_ = CountingDelegate();
        label_->setMoney(c.from);
        label_->runAnimation(c.to);
        // The position report comes during runAnimation, before the amount has moved.
        EXPECT_EQ(delegate_.positionChanges, 1);
        EXPECT_EQ(label_->getMoney(), c.from);

        std::vector<int64_t> shown = watch(1.1);
        EXPECT_EQ(shown.back(), c.to);
        bool up = c.to > c.from;
        int64_t previous = c.from;
        for (int64_t value : shown) {
            // No step may turn back or pass the target. An overflow in the step arithmetic would
            // show up here as an amount on the wrong side.
            EXPECT_TRUE(up ? value >= previous && value <= c.to : value <= previous && value >= c.to);
            previous = value;
        }
        // The step count is taken off the target instead of subtracting the two amounts, which
        // would overflow for the extreme cases. For 5000 to 4993 it asks whether 4993 plus the
        // steps is still at most 5000; it is not, so the number of changes is not checked.
        bool farApart = up ? c.to - ZQMoneyLabel::kSteps >= c.from : c.to + ZQMoneyLabel::kSteps <= c.from;
        if (farApart) {
            EXPECT_EQ(shown.size() - 1, static_cast<size_t>(ZQMoneyLabel::kSteps));
        }
        EXPECT_EQ(delegate_.finishes, 1);
        EXPECT_FALSE(label_->getIsAnimating());
        EXPECT_EQ(label_->getString(), ZQUtils::formatWithComma(c.to));
    }
}

TEST_F(ZQMoneyLabelTest, TheOwnerPlacesTheLabelAtItsFinalSizeBeforeTheCount) {
    label_->setMoney(5);
    label_->runAnimation(123456789);
    EXPECT_FLOAT_EQ(delegate_.widthAtPositionChange, label_->getContentSize().width);
    // The text is back at the start amount after the report, although the owner was given the size
    // for the target.
    EXPECT_EQ(label_->getString(), "5");
    watch(1.1);
    // Thousands are grouped with dots.
    EXPECT_EQ(label_->getString(), "123.456.789");
}

TEST_F(ZQMoneyLabelTest, TheSameAmountEndsAtOnceAndANewCountReplacesTheRunningOne) {
    label_->setMoney(1000);
    label_->runAnimation(1000);
    // With start and target equal there is nothing to count, and the owner is not asked to place
    // the label again.
    EXPECT_EQ(delegate_.positionChanges, 0);
    EXPECT_FALSE(label_->getIsAnimating());

    label_->runAnimation(4000);
    watch(0.5);
    int64_t halfway = label_->getMoney();
    EXPECT_GT(halfway, 1000);
    EXPECT_LT(halfway, 4000);
    // Starts from the amount reached so far, not from 1000 or 4000.
    label_->runAnimation(2000);
    std::vector<int64_t> shown = watch(1.1);
    EXPECT_EQ(shown.back(), 2000);
    // The total covers three runs. The last one reports its end, so neither the equal one nor the
    // replaced one may report any.
    EXPECT_EQ(delegate_.finishes, 1);
}

TEST_F(ZQMoneyLabelTest, PrefixAndDollarSignFormsAndTheUnsetStart) {
    // The text given at creation is not read as an amount: a label that was not given money holds
    // -1.
    EXPECT_EQ(label_->getMoney(), -1);
    label_->runAnimation(1500, "Hũ");
    EXPECT_EQ(label_->getString(), "Hũ:-1");
    watch(1.1);
    EXPECT_EQ(label_->getString(), "Hũ:1.500");

    label_->setNeedDollarSign(true);
    // Sets the amount without counting. The prefix belonged to the earlier run and is gone from
    // the text.
    label_->setMoneyAndFixPosition(20000);
    EXPECT_EQ(label_->getString(), "$20.000");
    // One report came from the run and one from fixing the position.
    EXPECT_EQ(delegate_.positionChanges, 2);
}

TEST_F(ZQMoneyLabelTest, MoneyBoxKeepsItsLabelBesideTheIconWhileCounting) {
    engine::RefPtr<ZQMoneyBoxView> box(ZQMoneyBoxView::create());
    scene_->addChild(box.get());
    EXPECT_EQ(box->getContentSize(), engine::Size(200, 45));
    EXPECT_FALSE(box->getBackground()->isVisible());
    box->updateView(987654);
    ZQMoneyLabel* label = box->getMoneyLabel();
    EXPECT_FLOAT_EQ(ZQUtils::getX(label), ZQUtils::getMaxX(box->getIcon()) + 10);
    // Half of the box's height of 45.
    EXPECT_FLOAT_EQ(ZQUtils::getYCenter(label), 22.5f);
    testsupport::advance(1.1);
    EXPECT_EQ(label->getString(), "987.654");
}

}  // namespace
