/*
 * Exercises the scene graph: placement and transforms, child order, cascading colour and opacity,
 * lookups, ownership during destruction, and drawing order. Most tests build a small tree by hand
 * and query it directly. Those about kept transforms and drawing run a scene through the director
 * and step frames, because these results appear only once a frame has been drawn. Expected
 * positions follow from a y axis that points up and from rotation that is clockwise for positive
 * angles.
 */
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/ui/Label.h"
#include "support/EngineFixture.h"
#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

class NodeTest : public testsupport::EngineFixture {};

struct PlacementCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Runs after the node has its size and parent, so a case only sets what it is about.
    std::function<void(Node*)> setUp;
    // Where the node's local corner (0, 0) lands, and below it (100, 50). These are mapped points,
    // not the extremes of a box: after a turn the "upper right" may lie lower.
    Vec2 lowerLeftInParent;
    Vec2 upperRightInParent;
};

class Placement : public NodeTest, public ::testing::WithParamInterface<PlacementCase> {};

// A 100x50 node; the case sets its placement; its corners are measured in the parent.
TEST_P(Placement, CornersLandWhereTheGeometrySays) {
    const PlacementCase& c = GetParam();
    auto* parent = Node::create();
    auto* node = Node::create();
    node->setContentSize(Size(100, 50));
    parent->addChild(node);
    c.setUp(node);
    Vec2 lowerLeft = node->getNodeToParentTransform().apply(Vec2(0, 0));
    Vec2 upperRight = node->getNodeToParentTransform().apply(Vec2(100, 50));
    EXPECT_TRUE(lowerLeft.fuzzyEquals(c.lowerLeftInParent, 1e-3f)) << lowerLeft.x << "," << lowerLeft.y;
    EXPECT_TRUE(upperRight.fuzzyEquals(c.upperRightInParent, 1e-3f)) << upperRight.x << "," << upperRight.y;
}

// A quarter turn clockwise takes (x, y) to (y, -x), so (100, 50) lands on (50, -100). A skew of 45
// degrees adds y * tan 45 to x, giving 100 + 50 = 150. Separate scales give 100 * 2 and 50 * 0.5.
// The closing lambda names the tests after their cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    ::testing::Values(
        PlacementCase{"defaultAnchorIsLowerLeft", [](Node* n) { n->setPosition(10, 20); }, Vec2(10, 20), Vec2(110, 70)},
        PlacementCase{"centredAnchor",
                      [](Node* n) {
                          // The middle of the node, (50, 25), lands on the position, so the lower
                          // left corner is at 10 - 50 = -40 and 20 - 25 = -5.
                          n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
                          n->setPosition(10, 20);
                      },
                      Vec2(-40, -5), Vec2(60, 45)},
        PlacementCase{"ignoreAnchorPutsTheCornerAtThePosition",
                      [](Node* n) {
                          n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
                          // The anchor no longer shifts the node, so the result equals that of the
                          // default anchor.
                          n->setIgnoreAnchorPointForPosition(true);
                          n->setPosition(10, 20);
                      },
                      Vec2(10, 20), Vec2(110, 70)},
        PlacementCase{"ignoredAnchorStillCentresTheScale",
                      [](Node* n) {
                          n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
                          n->setIgnoreAnchorPointForPosition(true);
                          // The anchor stays the fixed point of the scale even though it is
                          // ignored for the position: x runs from 50 - 2 * 50 = -50 to 50 + 2 * 50
                          // = 150, and y from -25 to 75.
                          n->setScale(2);
                      },
                      Vec2(-50, -25), Vec2(150, 75)},
        PlacementCase{"rotationIsClockwise",
                      [](Node* n) { n->setRotation(90); },
                      Vec2(0, 0), Vec2(50, -100)},
        PlacementCase{"verticalAxisRotationNarrows",
                      [](Node* n) {
                          n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
                          n->setPosition(50, 25);
                          // Seen from the front the width shrinks by cos 60 = 0.5 around the
                          // anchor at x = 50, which leaves 25 to 75; the height is unchanged.
                          n->setRotationY(60);
                      },
                      Vec2(25, 0), Vec2(75, 50)},
        PlacementCase{"skewX",
                      [](Node* n) { n->setSkewX(45); },
                      Vec2(0, 0), Vec2(150, 50)},
        PlacementCase{"separateScales",
                      [](Node* n) { n->setScale(2, 0.5f); },
                      Vec2(0, 0), Vec2(200, 25)}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

TEST_F(NodeTest, WorldSpaceConversionComposesEveryAncestorAndInverts) {
    auto* root = Node::create();
    auto* middle = Node::create();
    auto* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    root->setPosition(100, 100);
    middle->setScale(2);
    middle->setRotation(90);
    leaf->setPosition(10, 0);

    // Worked from the leaf up: 5 + 10 = 15, doubled to (30, 0), turned clockwise to (0, -30),
    // moved by (100, 100) to (100, 70).
    Vec2 world = leaf->convertToWorldSpace(Vec2(5, 0));
    EXPECT_TRUE(world.fuzzyEquals(Vec2(100, 70), 1e-3f)) << world.x << "," << world.y;
    Vec2 back = leaf->convertToNodeSpace(world);
    EXPECT_TRUE(back.fuzzyEquals(Vec2(5, 0), 1e-3f));
}

// The world transforms a frame leaves behind are kept from frame to frame; every kind of change
// above a node, made between frames, must still reach it.
TEST_F(NodeTest, KeptWorldTransformsFollowEveryChangeAboveThem) {
    auto* scene = engine::Scene::create();
    auto* top = Node::create();
    auto* middle = Node::create();
    auto* leaf = Node::create();
    auto* elsewhere = Node::create();
    scene->addChild(top);
    scene->addChild(elsewhere);
    top->addChild(middle);
    middle->addChild(leaf);
    middle->setContentSize(Size(40, 20));
    leaf->setPosition(3, 4);
    elsewhere->setPosition(-7, 9);
    engine::Director::getInstance()->runWithScene(scene);

    // The steps build on each other: a change stays in force for those after it, so their order
    // matters. The first changes nothing and checks the starting state.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"top moves", [&] { top->setPosition(100, 50); }},
        {"middle scales", [&] { middle->setScale(2, 3); }},
        {"middle turns", [&] { middle->setRotation(30); }},
        {"middle skews", [&] { middle->setSkewY(10); }},
        {"middle flips about the vertical axis", [&] { middle->setRotationY(40); }},
        {"middle's anchor", [&] { middle->setAnchorPoint(Vec2::ANCHOR_MIDDLE); }},
        {"middle's size", [&] { middle->setContentSize(Size(10, 80)); }},
        {"middle ignores its anchor", [&] { middle->setIgnoreAnchorPointForPosition(true); }},
        {"leaf moves", [&] { leaf->setPosition(-5, 6); }},
        {"top moves while middle is hidden",
         [&] {
             middle->setVisible(false);
             // A frame passes while middle is hidden, so the move of top happens when the subtree
             // isn't drawn and must still be picked up once it is shown again.
             testsupport::nextFrame();
             top->setPosition(-20, 70);
             testsupport::nextFrame();
             middle->setVisible(true);
         }},
        {"leaf moves while middle is hidden, then top",
         [&] {
             middle->setVisible(false);
             // The leaf's own change falls into the hidden time. A visible frame follows before
             // top moves, so both changes have to reach the leaf at different moments.
             leaf->setPosition(8, -2);
             testsupport::nextFrame();
             middle->setVisible(true);
             testsupport::nextFrame();
             top->setPosition(30, 30);
         }},
        {"leaf goes under another parent",
         [&] {
             // Leaving the parent gives up the parent's reference, so this one keeps the leaf
             // alive until the new parent has taken its own.
             leaf->retain();
             leaf->removeFromParentAndCleanup(false);
             elsewhere->addChild(leaf);
             leaf->release();
         }},
        {"the new parent turns back to nothing", [&] { elsewhere->setRotation(0); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        testsupport::nextFrame();
        // The first is what the last frame stored, the second is computed anew from the ancestors;
        // they must agree after every step.
        const engine::AffineTransform kept = leaf->getLastWorldTransform();
        const engine::AffineTransform fresh = leaf->getNodeToWorldTransform();
        // An affine transform is fully determined by where it sends these three points, so
        // agreement here means agreement everywhere, within the tolerance.
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)}) {
            EXPECT_TRUE(kept.apply(corner).fuzzyEquals(fresh.apply(corner), 1e-3f)) << what;
        }
    }
}

TEST_F(NodeTest, BoundingBoxIsInParentSpace) {
    auto* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(200, 100);
    node->setRotation(90);
    // The quarter turn swaps the sides to 50 x 100 around the centre (200, 100), so the box starts
    // at 200 - 25 = 175 and 100 - 50 = 50.
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 175, 1e-3);
    EXPECT_NEAR(box.getMinY(), 50, 1e-3);
    EXPECT_NEAR(box.size.width, 50, 1e-3);
    EXPECT_NEAR(box.size.height, 100, 1e-3);
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenInsertion) {
    auto* parent = Node::create();
    std::vector<Node*> made;
    // Repeated z values, so that the order among equals is tested too.
    for (int z : {3, -1, 3, 0, -1}) {
        auto* child = Node::create();
        made.push_back(child);
        parent->addChild(child, z);
    }
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{made[1], made[4], made[3], made[0], made[2]}));
    // A node whose order changes goes behind those already at that value, as if it had just been
    // added, and not back to its original place among them.
    made[1]->setLocalZOrder(3);
    EXPECT_EQ(parent->getChildren(), (std::vector<Node*>{made[4], made[3], made[0], made[2], made[1]}));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    auto* parent = Node::create();
    auto* child = Node::create();
    auto* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    parent->setOpacity(128);
    // Without cascading on the parent its opacity leaves the child alone.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);

    parent->setCascadeOpacityEnabled(true);
    // The two opacities multiply: 128 * 128 / 255 is about 64. Switching the cascade on takes
    // effect at once, with no further setter call.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child itself does not cascade";

    parent->setCascadeColorEnabled(true);
    parent->setColor(engine::Color3B(255, 0, 128));
    child->setColor(engine::Color3B(255, 255, 255));
    // Colours multiply by channel, so a white child shows the parent's colour unchanged.
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 128));
    parent->setCascadeColorEnabled(false);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B::WHITE);
}

TEST_F(NodeTest, LookupsByTagNameAndSceneAndUserObject) {
    auto* scene = engine::Scene::create();
    auto* layer = Node::create();
    auto* leaf = Node::create();
    // The third argument is a tag when it is a number and a name when it is text.
    scene->addChild(layer, 0, 22222);
    layer->addChild(leaf, 0, "leaf");
    EXPECT_EQ(scene->getChildByTag(22222), layer);
    EXPECT_EQ(layer->getChildByName("leaf"), leaf);
    EXPECT_EQ(leaf->getScene(), scene);
    EXPECT_EQ(testsupport::findByName(scene, "leaf"), leaf);
    EXPECT_EQ(testsupport::findByTag(scene, 22222), layer);
    // The search includes the node it starts from, since the scene itself is the only match.
    EXPECT_EQ(testsupport::findAll<engine::Scene>(scene).size(), 1u);

    auto* held = Node::create();
    leaf->setUserObject(held);
    // One reference from creation and one held by the leaf; setting null below gives the second
    // back.
    EXPECT_EQ(held->getReferenceCount(), 2u);
    leaf->setUserObject(nullptr);
    EXPECT_EQ(held->getReferenceCount(), 1u);
}

TEST_F(NodeTest, TextQueriesFindLabelsAndRegisteredWidgets) {
    struct Badge : Node {
        std::string caption;
    };
    // Registration outlives the test, and this body may run again in the same process, for
    // instance with --gtest_repeat. The flag keeps the extractor from being registered twice.
    static bool registered = false;
    if (!registered) {
        registered = true;
        testsupport::registerTextExtractor([](const Node& node) -> std::optional<std::string> {
            if (auto* badge = dynamic_cast<const Badge*>(&node)) {
                return badge->caption;
            }
            return std::nullopt;
        });
    }
    auto* root = Node::create();
    auto* label = engine::Label::createWithSystemFont("Tiến Lên", "Arial", 20);
    root->addChild(label);
    auto* badge = new Badge();
    badge->caption = "12 GEM";
    // Passes the creation reference to the pool; the parent keeps the badge through its own.
    badge->autorelease();
    root->addChild(badge);

    EXPECT_EQ(testsupport::findByText(root, "Tiến Lên"), label);
    // Matches part of a text, while findByText above needs the whole of it.
    EXPECT_EQ(testsupport::findContainingText(root, "GEM"), badge);
    EXPECT_EQ(testsupport::findByText(root, "absent"), nullptr);
    EXPECT_EQ(testsupport::allTexts(root), (std::vector<std::string>{"Tiến Lên", "12 GEM"}));
}

// A node that counts its destruction; a lender also keeps a node it lent to its parent and takes
// it back when it goes.
class Counted : public engine::Node {
public:
    // Made with plain new instead of create(), so init() is called here. The counter must outlive
    // the node, as the destructor writes to it.
    explicit Counted(int* gone) : gone_(gone) { init(); }
    ~Counted() override {
        if (lent) {
            // The removal comes first, while the lender's own reference still keeps the node
            // alive; the release may then destroy it.
            lent->removeFromParent();
            lent->release();
        }
        ++*gone_;
    }
    // An owned reference: it isn't retained on assignment, so whoever sets it gives up theirs.
    engine::Node* lent = nullptr;

private:
    int* gone_;
};

TEST_F(NodeTest, AChildGoingWithItsParentMayTakeBackWhatItLentToIt) {
    int gone = 0;
    auto* host = new Counted(&gone);
    auto* lender = new Counted(&gone);
    auto* lent = new Counted(&gone);
    auto* last = new Counted(&gone);
    host->addChild(lender);
    host->addChild(lent);
    host->addChild(last);
    lender->lent = lent;  // the lender keeps the reference it was made with; the host holds the others
    // From here the host alone keeps lender and last. Releasing the host destroys lender, whose
    // destructor takes lent out of the host's children while they are being released. The host
    // must cope with that change and still reach last, which makes four destructions.
    lender->release();
    last->release();
    host->release();
    EXPECT_EQ(gone, 4) << "every child is released once, none skipped";
}

TEST_F(NodeTest, LayerColorFillsTheVisibleSizeAndAllowsZeroOpacity) {
    auto* layer = engine::LayerColor::create(engine::Color4B(10, 20, 30, 0));
    EXPECT_EQ(layer->getContentSize(), Size(1136, 640));
    // An alpha of 0 must be kept as given and not be taken for "unset".
    EXPECT_EQ(layer->getOpacity(), 0);
    EXPECT_EQ(layer->getColor4B(), engine::Color4B(10, 20, 30, 0));
    auto* sized = engine::LayerColor::create(engine::Color4B::BLACK, 200, 100);
    EXPECT_EQ(sized->getContentSize(), Size(200, 100));
}

// Records what the director hands it, back to front.
class RecordingRenderer : public engine::SceneRenderer {
public:
    void drawNode(Node& node, const engine::AffineTransform& nodeToWorld) override {
        drawn.push_back(node.getName());
        // Overwritten with each node drawn, so after a frame it belongs to the last one, the
        // frontmost.
        lastOrigin = nodeToWorld.apply(Vec2(0, 0));
    }
    std::vector<std::string> drawn;
    Vec2 lastOrigin;
};

TEST_F(NodeTest, AttachedRendererGetsVisibleNodesBackToFront) {
    auto* scene = engine::Scene::create();
    scene->setName("scene");
    auto* front = Node::create();
    front->setName("front");
    front->setPosition(5, 6);
    auto* back = Node::create();
    back->setName("back");
    auto* hidden = Node::create();
    hidden->setName("hidden");
    hidden->setVisible(false);
    scene->addChild(front, 2);
    scene->addChild(back, -1);
    scene->addChild(hidden);
    RecordingRenderer renderer;
    engine::Director::getInstance()->setRenderer(&renderer);
    engine::Director::getInstance()->runWithScene(scene);
    testsupport::nextFrame();
    // The scene is drawn after its children with negative z and before the others. The hidden
    // node, at z 0, doesn't appear at all.
    EXPECT_EQ(renderer.drawn, (std::vector<std::string>{"back", "scene", "front"}));
    EXPECT_EQ(renderer.lastOrigin, Vec2(5, 6));
}

}  // namespace
