/*
 * Tests the tap and layout helpers of ZQUtils, sending made-up touches straight into the engine's
 * event dispatcher. The ZQUtilsTap fixture sets a wide screen, runs a scene and steps a frame; a
 * test then adds nodes, registers a tap and calls touch. Counters for handler calls, feedback runs
 * and touches that got through show who received what. The layout tests need no touches: they move
 * nodes about and compare positions. The screen size is shared state, so TearDown sets it back.
 */
#include "util/ZQEventListenerTouchOneByOne.h"
#include "util/ZQTapAnimationProtocol.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "kit/YWNode.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewCell.h"

#include "support/EngineFixture.h"
#include "support/FrameStepping.h"

#include <gtest/gtest.h>

namespace {

using engine::Size;
using engine::Vec2;

// Counts the calls in place of an animation, so a test can tell feedback at touch-down from the
// handler call at the end of the tap.
class FeedbackNode : public YWNode, public ZQTapAnimationProtocol {
public:
    static FeedbackNode* create() {
        auto* node = new FeedbackNode();
        node->init();
        // The caller gets a node it does not own; it has to be added to a parent, or held by a
        // RefPtr, before the autorelease pool is emptied.
        node->autorelease();
        return node;
    }
    void runTapAnimation() override { ++feedbacks; }
    int feedbacks = 0;
};

// Rows of 200 points, each a node with a scroll-view tap that records its index.
class TappableRows : public engine::TableViewDataSource {
public:
    // Stores a reference to the test's vector, and the tap handlers capture this object, so both
    // must outlive any touch that is sent.
    TappableRows(engine::EventDispatcher* dispatcher, std::vector<ssize_t>& tapped)
        : dispatcher_(dispatcher), tapped_(tapped) {}
    Size cellSizeForTable(engine::TableView*) override { return Size(600, 200); }
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return 5; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView*, ssize_t idx) override {
        // Builds a new cell on each call and takes none back from the table for reuse. The handler
        // captures idx by value, so a reused row would go on reporting its old index.
        auto* cell = engine::TableViewCell::create();
        YWNode* row = YWNode::create();
        row->setContentSize(Size(600, 200));
        cell->addChild(row);
        ZQUtils::addTapForNodeInScrollView(row, dispatcher_, [this, idx](engine::Touch*, engine::Event*) {
            tapped_.push_back(idx);
            return true;
        });
        return cell;
    }

private:
    engine::EventDispatcher* dispatcher_;
    std::vector<ssize_t>& tapped_;
};

// A 2340x1080 screen: 100 design units are 206 points wide and 168.75 tall, 10 units 16.875 tall.
class ZQUtilsTap : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Against the 1136 x 640 that TearDown sets, this screen is 2.06 times as wide and 1.6875
        // times as tall, which gives 206 and 168.75 points for 100 units.
        ZQViewUtils::setScreenSize(Size(2340, 1080));
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        // One frame passes so that the scene is the running one before nodes are added and
        // touched.
        testsupport::nextFrame();
        dispatcher_ = engine::Director::getInstance()->getEventDispatcher();
    }
    void TearDown() override {
        ZQViewUtils::setScreenSize(Size(1136, 640));
        EngineFixture::TearDown();
    }

    // A 40x40 button with its lower-left corner at (1000, 500).
    FeedbackNode* addButton(bool scrollView = false) {
        FeedbackNode* button = FeedbackNode::create();
        button->setContentSize(Size(40, 40));
        button->setPosition(1000, 500);
        scene_->addChild(button);
        auto handler = [this](engine::Touch*, engine::Event*) {
            ++taps_;
            return true;
        };
        // Both ways of registering get the same handler, so the tests can compare them through
        // taps_.
        if (scrollView) {
            ZQUtils::addTapForNodeInScrollView(button, dispatcher_, handler);
        } else {
            ZQUtils::addTapForNode(button, dispatcher_, handler);
        }
        return button;
    }

    // A listener under every node that counts the touches that reach it.
    void countTouchesBelow(int& count) {
        auto* underneath = ZQEventListenerTouchOneByOne::create();
        underneath->onTouchBegan = [&count](engine::Touch*, engine::Event*) {
            ++count;
            return true;
        };
        // Fixed priority 1 comes after the listeners bound to nodes, so the count grows only when
        // none of them has swallowed the touch. The counter is captured by reference and must live
        // as long as touches are sent.
        dispatcher_->addEventListenerWithFixedPriority(underneath, 1);
    }

    // Plays one finger with id 1 through down, move and up. Equal points make a tap in place;
    // different ones make a drag whose single move already ends at the final point.
    void touch(const Vec2& down, const Vec2& up) {
        dispatcher_->dispatchTouchBegan(1, down);
        dispatcher_->dispatchTouchMoved(1, up);
        dispatcher_->dispatchTouchEnded(1, up);
    }

    engine::Scene* scene_ = nullptr;
    engine::EventDispatcher* dispatcher_ = nullptr;
    int taps_ = 0;
};

TEST_F(ZQUtilsTap, HitAreaIsWidenedAroundTheCentreToOneHundredDesignUnits) {
    addButton();
    // Centre (1020, 520); the area spans 206 x 168.75 points around it.
    const std::pair<Vec2, bool> cases[] = {
        {{1020, 520}, true},  {{918, 520}, true},  {{1122, 520}, true},  {{1020, 436}, true},
        {{1020, 604}, true},  {{916, 520}, false}, {{1124, 520}, false}, {{1020, 435}, false},
        {{1020, 605}, false},
    };
    // Half the area is 103 by 84.375 points, so it reaches from 917 to 1123 across and from 435.6
    // to 604.4 upwards. The points lie just inside and just outside these edges, far from the
    // button's own 40 points.
    for (const auto& [point, hit] : cases) {
        taps_ = 0;
        touch(point, point);
        EXPECT_EQ(taps_, hit ? 1 : 0) << point.x << "," << point.y;
    }
}

// In a parent drawn at twice its size the area is still 100 design units on the screen, so that
// buttons close together on a scaled table do not take each other's taps.
TEST_F(ZQUtilsTap, HitAreaOfAScaledNodeIsMeasuredOnTheScreen) {
    YWNode* table = YWNode::create();
    table->setContentSize(Size(500, 300));
    // With the anchor at the lower-left corner the table grows from there: the button starts at
    // 100 + 2 * 100 = 300 and is 80 points wide on the screen, which puts its centre at 340.
    table->setAnchorPoint(Vec2::ZERO);
    table->setScale(2);
    table->setPosition(100, 100);
    scene_->addChild(table);
    FeedbackNode* button = FeedbackNode::create();
    button->setContentSize(Size(40, 40));
    button->setPosition(100, 100);
    table->addChild(button);
    ZQUtils::addTapForNode(button, dispatcher_, [this](engine::Touch*, engine::Event*) {
        ++taps_;
        return true;
    });
    // Centre (340, 340) on the screen; 206 x 168.75 points around it.
    const std::pair<Vec2, bool> cases[] = {{{340, 340}, true}, {{238, 340}, true}, {{442, 340}, true},
                                           {{340, 256}, true}, {{234, 340}, false}, {{446, 340}, false},
                                           {{340, 252}, false}, {{340, 428}, false}};
    // The edges are 237 and 443 across, 255.6 and 424.4 upwards. If the area grew with the table,
    // it would reach from 134 to 546 across, and the touch at 446 would be taken.
    for (const auto& [point, hit] : cases) {
        taps_ = 0;
        touch(point, point);
        EXPECT_EQ(taps_, hit ? 1 : 0) << point.x << "," << point.y;
    }
}

TEST_F(ZQUtilsTap, FeedbackRunsOnTouchDownAndTheHandlerOnlyOnAShortTouch) {
    FeedbackNode* button = addButton();
    dispatcher_->dispatchTouchBegan(1, Vec2(1020, 520));
    EXPECT_EQ(button->feedbacks, 1);
    EXPECT_EQ(taps_, 0);
    // The finger moved 16 points along both axes, nearly 23 in a straight line, and still counts
    // as a tap. So each axis is held to the limit of 16.875 points on its own, which is why 17
    // points along one axis is a drag.
    dispatcher_->dispatchTouchEnded(1, Vec2(1036, 536));  // 16 points: under 10 design units
    EXPECT_EQ(taps_, 1);

    touch(Vec2(1020, 520), Vec2(1020, 537));  // 17 points up: a drag
    touch(Vec2(1020, 520), Vec2(1003, 520));  // 17 points left
    touch(Vec2(1020, 520), Vec2(1200, 520));  // ends outside the area
    EXPECT_EQ(taps_, 1);
}

TEST_F(ZQUtilsTap, HiddenOrDisabledNodesTakeNoTouchAndLetItThrough) {
    FeedbackNode* button = addButton();
    int below = 0;
    countTouchesBelow(below);

    touch(Vec2(1020, 520), Vec2(1020, 520));
    EXPECT_EQ(taps_, 1);
    EXPECT_EQ(below, 0) << "a claimed tap is swallowed";

    button->setIsEnable(false);
    touch(Vec2(1020, 520), Vec2(1020, 520));
    // Enabled again first, so that the next touch is refused for being hidden and for no other
    // reason.
    button->setIsEnable(true);
    // The scene is hidden, not the button, so the visibility test has to take in the ancestors
    // too.
    scene_->setVisible(false);
    touch(Vec2(1020, 520), Vec2(1020, 520));
    EXPECT_EQ(taps_, 1);
    EXPECT_EQ(button->feedbacks, 1);
    // The two refused touches both went through to the listener below; the first one had been
    // claimed.
    EXPECT_EQ(below, 2);
}

TEST_F(ZQUtilsTap, HandlerMayRemoveItsOwnNode) {
    FeedbackNode* button = FeedbackNode::create();
    button->setContentSize(Size(40, 40));
    scene_->addChild(button);
    ZQUtils::addTapForNode(button, dispatcher_, [&](engine::Touch*, engine::Event*) {
        ++taps_;
        // The node goes while its own listener is still being served, so the dispatcher and the
        // tap code must cope with that. The second touch, a frame later, shows that the listener
        // went with the node.
        button->removeFromParent();
        return true;
    });
    touch(Vec2(20, 20), Vec2(20, 20));
    testsupport::nextFrame();
    touch(Vec2(20, 20), Vec2(20, 20));
    EXPECT_EQ(taps_, 1);
}

TEST_F(ZQUtilsTap, ScrollViewTapsDoNotSwallowNorRunFeedback) {
    FeedbackNode* button = addButton(true);
    int below = 0;
    countTouchesBelow(below);

    // 5 points across and 10 up stay within the limit, so this is a tap; the next touch moves 40
    // and is not. Both reach the listener below, as a list needs them to in order to scroll.
    touch(Vec2(1020, 520), Vec2(1025, 530));
    touch(Vec2(1020, 520), Vec2(1020, 560));  // a drag of the list
    EXPECT_EQ(taps_, 1);
    EXPECT_EQ(below, 2);
    EXPECT_EQ(button->feedbacks, 0);
}

TEST_F(ZQUtilsTap, SwallowingCoversTheRectangleOnlyWhileVisible) {
    YWNode* panel = YWNode::create();
    panel->setContentSize(Size(300, 200));
    panel->setPosition(100, 100);
    scene_->addChild(panel);
    ZQUtils::enableSwallowTouches(panel, dispatcher_);
    int below = 0;
    countTouchesBelow(below);

    // The panel covers 100 to 400 across and 100 to 300 upwards. The first touch is swallowed; the
    // one at x = 450 misses the panel, and the last finds it hidden, so two get through.
    touch(Vec2(150, 150), Vec2(150, 150));
    touch(Vec2(450, 150), Vec2(450, 150));
    panel->setVisible(false);
    touch(Vec2(150, 150), Vec2(150, 150));
    EXPECT_EQ(below, 2);
}

using ZQUtilsLayout = testsupport::EngineFixture;

TEST_F(ZQUtilsLayout, EdgesCentresAndNeighbours) {
    // These nodes have no parent, so the RefPtrs keep them alive for the test.
    engine::RefPtr<YWNode> parent(YWNode::create());
    engine::RefPtr<YWNode> a(YWNode::create());
    engine::RefPtr<YWNode> b(YWNode::create());
    ZQUtils::setSize(parent.get(), 400, 300);
    ZQUtils::setSize(a.get(), 100, 50);
    ZQUtils::setSize(b.get(), 20, 10);
    a->setScale(3);  // scale is ignored by every helper
    ZQUtils::setPosition(a.get(), 30, 40);

    // 30 + 100 is 130; with the scale of 3 it would be 330.
    EXPECT_EQ(ZQUtils::getMaxX(a.get()), 130);
    EXPECT_EQ(ZQUtils::getMaxY(a.get()), 90);
    EXPECT_EQ(ZQUtils::getCenter(a.get()), Vec2(80, 65));
    EXPECT_EQ(ZQUtils::getRect(a.get()), engine::Rect(30, 40, 100, 50));

    // Centring takes half of the space left over: (400 - 20) / 2 is 190 and (300 - 10) / 2 is 145.
    // Each setter changes one axis, so calls are made in pairs before the position is checked.
    ZQUtils::setHCenter(parent.get(), b.get());
    ZQUtils::setVCenter(parent.get(), b.get());
    EXPECT_EQ(b->getPosition(), Vec2(190, 145));
    ZQUtils::setPaddingTop(parent.get(), b.get(), 5);
    // A negative padding pushes the node out over the edge: 400 - 20 + 5 is 385, so its right side
    // ends at 405.
    ZQUtils::setPaddingRight(parent.get(), b.get(), -5);
    EXPECT_EQ(b->getPosition(), Vec2(385, 285));
    // The gap is counted from a's edge: 130 + 4 is 134. Under it, b's own height comes off as
    // well: 40 - 10 - 6 is 24.
    ZQUtils::setNodeToTheRightOfNode(a.get(), b.get(), 4);
    ZQUtils::setNodeUnderNode(a.get(), b.get(), 6);
    EXPECT_EQ(b->getPosition(), Vec2(134, 24));
    ZQUtils::setNodeToTheLeftOfNode(a.get(), b.get(), 4);
    // A negative gap makes the nodes overlap: a's top is at 90, so b starts at 88.
    ZQUtils::setNodeAboveNode(a.get(), b.get(), -2);
    EXPECT_EQ(b->getPosition(), Vec2(6, 88));
    ZQUtils::setHCenterSameWithNode(a.get(), b.get());
    ZQUtils::setVCenterSameWithNode(a.get(), b.get());
    EXPECT_EQ(b->getPosition(), Vec2(70, 60));
    // The offset places b's lower-left corner and not its centre: 200 - 10 is 190 and 150 + 5 is
    // 155.
    ZQUtils::setPositionFromCenter(parent.get(), b.get(), Vec2(-10, 5));
    EXPECT_EQ(b->getPosition(), Vec2(190, 155));
    ZQUtils::setXCenter(b.get(), 0);
    ZQUtils::setYCenter(b.get(), 0);
    EXPECT_EQ(b->getPosition(), Vec2(-10, -5));
    // The margin counts on both sides, so -2 takes 4 off the width and 4 off the height.
    EXPECT_EQ(ZQUtils::sizeBiggerThanSize(Size(10, 20), -2), Size(6, 16));
}

TEST_F(ZQUtilsLayout, PointsBetweenAncestorAndDescendant) {
    engine::RefPtr<YWNode> root(YWNode::create());
    YWNode* middle = YWNode::create();
    YWNode* leaf = YWNode::create();
    root->setPosition(1000, 1000);
    middle->setPosition(10, 20);
    leaf->setPosition(1, 2);
    root->addChild(middle);
    middle->addChild(leaf);
    // The positions of leaf and middle are added: 5 + 1 + 10 is 16 and 5 + 2 + 20 is 27. The
    // root's own position stays out, since the result is in the root's space. The next line goes
    // the opposite way.
    EXPECT_EQ(ZQUtils::translatePointToPointOfTarget(root.get(), leaf, Vec2(5, 5)), Vec2(16, 27));
    EXPECT_EQ(ZQUtils::translatePointToPointOfSubTarget(leaf, root.get(), Vec2(16, 27)), Vec2(5, 5));

    engine::RefPtr<YWNode> node(YWNode::create());
    // Each axis gets its own factor, 100 / 50 and 10 / 20, so the proportions are not kept. The
    // size comes from the rectangle passed in, as the node itself was given none.
    ZQUtils::setScaleToFitSize(node.get(), engine::Rect(0, 0, 50, 20), Size(100, 10));
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), 0.5f);
}

}  // namespace

// A table of 600 x 500 points at (100, 100) shows rows 0 and 1 whole and the upper half of row 2
// (screen y 100 to 200); its lower half (y 0 to 100) lies below the table.
TEST_F(ZQUtilsTap, ARowTakesTapsOnlyInThePartItsTableShows) {
    std::vector<ssize_t> tapped;
    TappableRows rows(dispatcher_, tapped);
    engine::TableView* table = engine::TableView::create(&rows, Size(600, 500));
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    // Puts row 0 at the top, from y 400 to 600 on the screen, and row 2 from 0 to 200. The points
    // below rely on that order.
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setPosition(100, 100);
    scene_->addChild(table);
    table->reloadData();
    // The row must exist, or the touch on its hidden half would find nothing for the wrong reason.
    ASSERT_NE(table->cellAtIndex(2), nullptr);

    const std::pair<Vec2, std::vector<ssize_t>> cases[] = {
        {{400, 150}, {2}},  // the shown half of row 2
        {{400, 50}, {}},    // its hidden half
        {{400, 500}, {0}},
    };
    for (const auto& [point, expected] : cases) {
        tapped.clear();
        touch(point, point);
        EXPECT_EQ(tapped, expected) << point.x << "," << point.y;
    }

    table->setClippingToBounds(false);
    tapped.clear();
    // The point that hit nothing above now finds row 2, so it was the clipping that kept the tap
    // out.
    touch(Vec2(400, 50), Vec2(400, 50));
    EXPECT_EQ(tapped, std::vector<ssize_t>{2}) << "a table that does not clip hides nothing";
}

// A clipping node's stencil shows (300, 300) to (500, 400) of the screen; a button of 400 x 200
// points at (200, 250) lies half outside it.
TEST_F(ZQUtilsTap, ANodeUnderAClippingNodeTakesTapsOnlyWhereTheStencilShowsIt) {
    engine::DrawNode* stencil = engine::DrawNode::create();
    // Drawn in the space of the clipping node, whose position adds 100 to both axes: (200, 200)
    // becomes (300, 300) on the screen and (400, 300) becomes (500, 400).
    stencil->drawSolidRect(Vec2(200, 200), Vec2(400, 300), engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* window = engine::ClippingNode::create(stencil);
    window->setPosition(100, 100);
    scene_->addChild(window);
    YWNode* button = YWNode::create();
    button->setContentSize(Size(400, 200));
    button->setPosition(100, 150);
    window->addChild(button);
    ZQUtils::addTapForNode(button, dispatcher_, [this](engine::Touch*, engine::Event*) {
        ++taps_;
        return true;
    });
    // All three points lie on the button, which covers 200 to 600 across and 250 to 450 upwards.
    // The second is left of the stencil and the third above it.
    const std::pair<Vec2, bool> cases[] = {{{400, 350}, true}, {{250, 350}, false}, {{400, 430}, false}};
    for (const auto& [point, hit] : cases) {
        taps_ = 0;
        touch(point, point);
        EXPECT_EQ(taps_, hit ? 1 : 0) << point.x << "," << point.y;
    }
    // Inverted, the stencil shows what lies outside it, so its rectangle may no longer limit taps:
    // the point refused before is now taken.
    window->setInverted(true);
    taps_ = 0;
    touch(Vec2(250, 350), Vec2(250, 350));
    EXPECT_EQ(taps_, 1) << "an inverted stencil is not a window";
}
