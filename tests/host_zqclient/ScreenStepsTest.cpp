/*
 * Plays scripted steps against a small test scene and checks what they do to it and what they
 * report when they fail. The fixture installs a launch hook that builds the scene, and the tests
 * hand their steps over as JSON. Outcomes are then read from the failure text, the trace lines,
 * and the touches and returned texts that the scene's callbacks record. The last test needs no
 * scene and calls the amount matcher directly.
 */
#include "ScenarioRunnerFixture.h"

#include "engine/scene/Touch.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/scene/actions/FadeTo.h"
#include "engine/scene/actions/MoveTo.h"
#include "engine/scene/actions/RepeatForever.h"
#include "engine/scene/actions/RotateBy.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/Label.h"
#include "host/scenario/ScreenStepPlayer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using json = nlohmann::json;

namespace {

class ReturnRecorder : public engine::EditBoxDelegate {
public:
    void editBoxReturn(engine::EditBox* box) override { returned.push_back(box->getText()); }
    std::vector<std::string> returned;
};

// The test scene beside the fixture's "play" node:
//   panel (200, 200): label "balance", label "title" showing "Phòng 31", the password box "password"
//   drawer (hidden): secret;  far: beyond the screen's right edge;  chip: records its touches
class ScreenStepsTest : public scenariotest::ScenarioRunnerFixture {
protected:
    void SetUp() override {
        ScenarioRunnerFixture::SetUp();
        // The hook runs when the app launches, so the nodes do not exist before a run. A test that
        // needs more in its scene replaces the hook and must then call build itself.
        app_.onLaunch = [this](engine::Scene* scene) { build(scene); };
    }

    void build(engine::Scene* scene) {
        engine::Node* panel = addNode(scene, "panel", engine::Vec2(200, 200), engine::Size(400, 200));
        addLabel(panel, "balance", "Số dư: 2.500.000 GEM");
        addLabel(panel, "title", "Phòng 31");
        password_ = engine::EditBox::create(engine::Size(300, 50), nullptr);
        password_->setName("password");
        // The tests select the box by its name or by this placeholder, which also counts as its
        // shown text while it is empty.
        password_->setPlaceHolder("Mật khẩu");
        password_->setInputFlag(engine::EditBox::InputFlag::PASSWORD);
        password_->setDelegate(&recorder_);
        panel->addChild(password_);
        // Hiding the drawer hides secret too, although secret's own visible flag is untouched;
        // this gives the tests a node that exists but is not shown.
        engine::Node* drawer = addNode(scene, "drawer", engine::Vec2(0, 0), engine::Size(10, 10));
        drawer->setVisible(false);
        addNode(drawer, "secret", engine::Vec2(0, 0), engine::Size(10, 10));
        addNode(scene, "far", engine::Vec2(5000, 10), engine::Size(100, 50));
        engine::Node* chip = addNode(scene, "chip", engine::Vec2(600, 100), engine::Size(60, 60));
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // Returning false outside the chip declines the touch, so no move or end is recorded for
        // it. That is why a drag starting elsewhere adds nothing to touches_.
        listener->onTouchBegan = [this, chip](engine::Touch* touch, engine::Event*) {
            if (!chip->getBoundingBox().containsPoint(touch->getLocation())) return false;
            touches_.push_back("began " + pointText(touch->getLocation()));
            return true;
        };
        listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
            touches_.push_back("moved " + pointText(touch->getLocation()));
        };
        listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
            touches_.push_back("ended " + pointText(touch->getLocation()));
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, chip);
    }

    static engine::Node* addNode(engine::Node* parent, const std::string& name, const engine::Vec2& at,
                                 const engine::Size& size) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        node->setPosition(at);
        node->setContentSize(size);
        parent->addChild(node);
        return node;
    }

    static void addLabel(engine::Node* parent, const std::string& name, const std::string& text) {
        engine::Label* label = engine::Label::createWithSystemFont(text, "", 20);
        label->setName(name);
        parent->addChild(label);
    }

    // The cast cuts the fraction off instead of rounding, so a touch at x 543.5 is written as 543.
    static std::string pointText(const engine::Vec2& point) {
        return std::to_string(static_cast<int>(point.x)) + "," + std::to_string(static_cast<int>(point.y));
    }

    // Runs the steps; false with failure_ set when one failed.
    bool runSteps(const json& steps) { return run({{"seconds", 0}, {"steps", steps}}); }

    ReturnRecorder recorder_;
    engine::EditBox* password_ = nullptr;
    std::vector<std::string> touches_;
};

}  // namespace

// Labels are numbered from 1 in the order they were added: #1 is balance and #2 is title. A
// container's text is that of its descendants joined by line breaks, and shown false passes both
// for a hidden node and for one that does not exist.
TEST_F(ScreenStepsTest, SelectorsFindNodesByNameTextClassNumberAndScope) {
    ASSERT_TRUE(runSteps(json::array({
        {{"expect_node", "Phòng 31"}},
        {{"expect_node", "panel > title"}},
        {{"expect_node", "Mật khẩu"}, {"note", "an edit box by its placeholder"}},
        {{"expect_node", "@engine::Label#2"}},
        {{"expect_text", "@Label#1"}, {"text", "Số dư: 2.500.000 GEM"}},
        {{"expect_node", "secret"}, {"shown", false}},
        {{"expect_node", "nothing at all"}, {"shown", false}},
        {{"expect_text", "panel"}, {"contains", "Số dư: 2.500.000 GEM\nPhòng 31\nMật khẩu"}},
        {{"expect_money", "balance"}, {"amount", 2500000}},
        {{"tap", "play"}},
        {{"expect", "tapped"}},
    }))) << failure_;
}

// The first step finds the box by its placeholder; once filled, the box is found by name. Length
// is counted in characters, not bytes: the first text takes 12 bytes in UTF-8 but gives 9 dots and
// a trace of 9 characters.
TEST_F(ScreenStepsTest, TypingFillsTheBoxPressesReturnAndNeverTracesTheText) {
    ASSERT_TRUE(runSteps(json::array({
        {{"type", "bí-mật-42"}, {"into", "Mật khẩu"}},
        {{"expect_text", "password"}, {"text", "●●●●●●●●●"}},
        {{"type", "lần hai"}, {"into", "panel > password"}, {"note", "the name still finds the filled box"}},
    }))) << failure_;
    EXPECT_EQ(recorder_.returned, (std::vector<std::string>{"bí-mật-42", "lần hai"}));
    EXPECT_TRUE(traced("type 9 characters into \"Mật khẩu\""));
    for (const std::string& line : trace_.getLines()) {
        EXPECT_EQ(line.find("bí-mật"), std::string::npos) << line;
    }
}

// Number pairs are shares of the screen: a point for "to", an offset for "by". The first drag
// covers -346 by 190 in 4 frames, so each frame moves -86.5 and 47.5, and x goes from 630 to
// 543.5, 457, 370.5 and 284. The second starts at (568, 320), outside the chip, and records
// nothing. The third ends at 630 - 284 = 346.
TEST_F(ScreenStepsTest, ADragTouchesDownAtTheStartMovesEachFrameAndLiftsAtTheEnd) {
    ASSERT_TRUE(runSteps(json::array({
        {{"drag", "chip"}, {"to", json::array({0.25, 0.5})}, {"frames", 4}},
        {{"drag", json::array({0.5, 0.5})}, {"to", "title"}, {"frames", 1}},
        {{"drag", "chip"}, {"by", json::array({-0.25, 0.0})}, {"frames", 1}},
    }))) << failure_;
    // The chip's centre is (630, 130); a quarter of 1136 is 284, half of 640 is 320.
    EXPECT_EQ(touches_, (std::vector<std::string>{"began 630,130", "moved 543,177", "moved 457,225", "moved 370,272",
                                                  "moved 284,320", "ended 284,320", "began 630,130", "moved 346,130",
                                                  "ended 346,130"}));
}

TEST_F(ScreenStepsTest, SnapshotStepsGoToTheHandlerAndAFailedPictureFailsTheRun) {
    std::vector<std::string> names;
    snapshotHandler_ = [&names](engine::Scene* scene, const std::string& name) {
        names.push_back(name);
        return scene != nullptr && name != "broken";
    };
    EXPECT_FALSE(runSteps(json::array({{{"snapshot", "first"}}, {{"snapshot", "broken"}}, {{"snapshot", "never"}}})));
    EXPECT_EQ(names, (std::vector<std::string>{"first", "broken"}));
    EXPECT_EQ(failure_, "step 2 failed: snapshot \"broken\" could not be written");
}

TEST_F(ScreenStepsTest, WithoutASnapshotFolderTheStepOnlyLeavesATraceLine) {
    ASSERT_TRUE(runSteps(json::array({{{"snapshot", "lobby"}}}))) << failure_;
    EXPECT_TRUE(traced("snapshot \"lobby\" not written: no snapshot folder was given"));
}

TEST_F(ScreenStepsTest, ASettlingSnapshotWaitsForSlidesFadesAndCountsButNotForTurnsOrTickers) {
    struct Case {
        const char* what;
        std::function<void(engine::Node* panel)> animate;
        json settle;
        // The panel's x and opacity in the picture, and whether the wait ran out.
        float x;
        int opacity;
        bool ranOut;
    };
    // As a money label counts: a new text every 1/30 s for a second.
    const auto countUp = [](engine::Node* panel) {
        auto* balance = static_cast<engine::Label*>(panel->getChildByName("balance"));
        // The counter is shared because the scheduled callback goes on using it after this lambda
        // has returned.
        auto steps = std::make_shared<int>(0);
        // One call and 29 repeats make 30 texts, so the label ends at "30" after about a second.
        panel->schedule([balance, steps](float) { balance->setString(std::to_string(++*steps)); }, 1.0f / 30, 29, 0,
                        "count");
    };
    const Case cases[] = {
        {"slide in", [](engine::Node* panel) { panel->runAction(engine::MoveTo::create(1, engine::Vec2(300, 200))); },
         true, 300, 255, false},
        {"fade out", [](engine::Node* panel) { panel->runAction(engine::FadeTo::create(0.5f, 100)); }, true, 200, 100,
         false},
        {"count-up", countUp, true, 200, 255, false},
        {"turning", [](engine::Node* panel) {
             panel->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 360)));
         }, true, 200, 255, false},
        {"ticker", [](engine::Node* panel) {
             // The 30 s move runs inside a clipping node, so the wait must not hold for it; the
             // panel itself stays at 200.
             engine::ClippingNode* window = engine::ClippingNode::create(engine::DrawNode::create());
             engine::Node* text = engine::Node::create();
             window->addChild(text);
             panel->addChild(window);
             text->runAction(engine::MoveTo::create(30, engine::Vec2(-500, 0)));
         }, true, 200, 255, false},
        {"without settling", [](engine::Node* panel) {
             panel->runAction(engine::MoveTo::create(1, engine::Vec2(300, 200)));
         }, false, 200, 255, false},
        {"longer than the wait", [](engine::Node* panel) {
             // 500 units in 5 s is 100 a second, so a wait limited to 1 s ends with the panel at
             // about 200 + 100 = 300, still moving.
             panel->runAction(engine::MoveTo::create(5, engine::Vec2(700, 200)));
         }, 1, 300, 255, true},
    };
    for (const Case& c : cases) {
        app_.onLaunch = [this, &c](engine::Scene* scene) {
            build(scene);
            c.animate(scene->getChildByName("panel"));
        };
        float x = 0;
        int opacity = 0;
        std::string balance;
        snapshotHandler_ = [&](engine::Scene* scene, const std::string&) {
            engine::Node* panel = scene->getChildByName("panel");
            x = panel->getPositionX();
            opacity = panel->getOpacity();
            balance = static_cast<engine::Label*>(panel->getChildByName("balance"))->getString();
            return true;
        };
        ASSERT_TRUE(runSteps(json::array({{{"snapshot", "end"}, {"settle", c.settle}}}))) << c.what << ": " << failure_;
        EXPECT_NEAR(x, c.x, 5) << c.what;
        EXPECT_EQ(opacity, c.opacity) << c.what;
        // The std::string makes this compare the words and not two char pointers. Cases other than
        // the count-up must not end on "30".
        EXPECT_EQ(balance == "30", c.what == std::string("count-up")) << c.what << ": " << balance;
        EXPECT_EQ(traced("the screen did not settle within 1.00 s"), c.ranOut) << c.what;
        // The director is a single shared instance, so what this case left in it has to go before
        // the next launch.
        engine::Director::getInstance()->reset();
    }
}

// What a broken step says: the path of the nodes it searched, or what it found instead.
TEST_F(ScreenStepsTest, AStepThatCannotBeDoneSaysWhereItLooked) {
    struct Case {
        json step;
        std::vector<std::string> said;
    };
    // The parts of a message are matched separately, which leaves the number of shown nodes
    // between them open.
    const std::vector<Case> cases = {
        {{{"tap", "nothing"}},
         {"step 1 failed: tap \"nothing\" did not come within 0.00 s: nothing in engine::Scene (",
          " shown nodes) is named or shows \"nothing\""}},
        {{{"tap", "secret"}},
         {"\"secret\" at engine::Scene/engine::Node(drawer)/engine::Node(secret) is not shown "
          "(engine::Scene/engine::Node(drawer) is hidden)"}},
        {{{"tap", "panel > Phòng 32"}},
         {"\"panel\" is engine::Scene/engine::Node(panel); nothing in engine::Scene/engine::Node(panel) (",
          "is named or shows \"Phòng 32\""}},
        {{{"tap", "far"}}, {"\"far\" at engine::Scene/engine::Node(far) is off screen at (5050, 35) "
                            "(the screen is 1136x640)"}},
        {{{"expect_node", "@engine::Label#40"}},
         {"only ", " shown nodes in engine::Scene are of the class \"engine::Label\""}},
        {{{"expect_node", "@ZQNoSuchView"}}, {"is of the class \"ZQNoSuchView\""}},
        {{{"type", "x"}, {"into", "title"}},
         {"\"title\" at engine::Scene/engine::Node(panel)/engine::Label(title) is not an edit box"}},
        {{{"expect_text", "balance"}, {"text", "Số dư: 0 GEM"}},
         {"expect \"balance\" to show \"Số dư: 0 GEM\" did not come within 0.00 s: \"balance\" at "
          "engine::Scene/engine::Node(panel)/engine::Label(balance) shows \"Số dư: 2.500.000 GEM\""}},
        {{{"expect_money", "balance"}, {"amount", 500000}},
         {"expect \"balance\" to show the amount 500.000 did not come",
          "shows \"Số dư: 2.500.000 GEM\""}},
        {{{"expect_node", "title"}, {"shown", false}},
         {"\"title\" is shown at engine::Scene/engine::Node(panel)/engine::Label(title)"}},
        {{{"drag", "chip"}, {"to", "nothing"}}, {"nothing in engine::Scene ("}},
    };
    for (const Case& c : cases) {
        // The step is copied because the table is const. A limit of 0 makes the failure come at
        // once and gives the "0.00 s" in the messages.
        json step = c.step;
        step["within"] = 0;
        // The framework has already called SetUp once, so each case tears down first and then sets
        // up again, which leaves one SetUp for the framework's own final TearDown.
        TearDown();
        SetUp();
        EXPECT_FALSE(runSteps(json::array({step}))) << step.dump();
        for (const std::string& part : c.said) {
            EXPECT_NE(failure_.find(part), std::string::npos) << step.dump() << "\n  said: " << failure_;
        }
    }
}

// The first step succeeds, so the failure comes from the second, whose message gives the number of
// characters, 9 with the dash, in place of the text.
TEST_F(ScreenStepsTest, AFilledBoxIsDescribedWithoutItsText) {
    ASSERT_FALSE(runSteps(json::array({{{"type", "4444-5555"}, {"into", "password"}},
                                       {{"expect_text", "password"}, {"text", "x"}, {"within", 0}}})));
    EXPECT_NE(failure_.find("holds 9 typed characters"), std::string::npos) << failure_;
    EXPECT_EQ(failure_.find("4444"), std::string::npos) << failure_;
}

// An amount must match a whole number in the text, so 2500000 is not found at the end of
// 12.500.000. Dots group by three and a comma marks decimals: 2,5M is 2.5 times 1,000,000. The M
// is no unit when a letter follows, hence 3Mb fails. Text without a number does not show even 0.
TEST(ScreenStepPlayerTest, AnAmountIsShownInFullOrCompactAsOneOfTheTextsNumbers) {
    struct Case {
        const char* text;
        int64_t amount;
        bool shown;
    };
    const Case cases[] = {
        {"2.500.000 GEM", 2500000, true},   {"Số dư: 2,5M", 2500000, true},  {"12.500.000", 2500000, false},
        {"2.500.0001", 2500000, false},     {"Cược 1.000.", 1000, true},     {"-1.000 XU", -1000, true},
        {"1.000/2.000", 2000, true},        {"3M", 3000000, true},           {"3Mb", 3000000, false},
        {"9.223.372.036.854.775.807", INT64_MAX, true}, {"", 0, false},      {"0", 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zqhost::ScreenStepPlayer::showsAmount(c.text, c.amount), c.shown) << c.text << " " << c.amount;
    }
}
