/*
 * Checks the floating button end to end by injecting touches and stepping frames, then reading
 * node parents and positions. A test first runs a screen and then calls showBtn, which hangs the
 * manager's holder node on that screen's main layer. From there a touch either drags the holder,
 * which slides to an edge on release, or opens the panel, which takes the holder's place until it
 * closes or starts a minigame. Callbacks in the shared ZQDragBtnLinks steer which entries the
 * panel has, so tests set them before opening it. Positions assume a screen of 1136 x 640.
 */
#include "screen/LayersFixture.h"

#include "kit/YWNode.h"
#include "model/ZQGameManager.h"
#include "model/ZQMinigame.h"
#include "net/ZQBatchDownload.h"
#include "screen/ZQDragBtnDisplayView.h"
#include "screen/ZQDragBtnLinks.h"
#include "screen/ZQDragBtnManager.h"
#include "screen/ZQMessageManager.h"
#include "screen/ZQProgressView.h"
#include "table/ZQMinigameScene.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBadgeNumberView.h"
#include "widgets/ZQBannerView.h"
#include "widgets/ZQBtn.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"

#include <functional>
#include <set>
#include <string>

using layerstest::LayersFixture;
using testsupport::advance;
using testsupport::findByText;
using testsupport::nextFrame;

namespace {

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

class DragBtnTest : public LayersFixture {
protected:
    void SetUp() override {
        LayersFixture::SetUp();
        manager = ZQDragBtnManager::getInstance();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use manager without checking it again.
        ASSERT_NE(manager, nullptr);
        holder = manager->getHolder();
    }

    // LayersFixture does not reset the game manager, so it is destroyed here. Otherwise a minigame
    // that one test altered, such as by giving it a batch download, would carry over into the next
    // test.
    void TearDown() override {
        ZQGameManager::destroyInstance();
        LayersFixture::TearDown();
    }

    // The set is captured by value because the predicate outlives this call: it stays in the
    // shared links until the fixture resets them.
    static void allowCodes(std::set<std::string> codes) {
        ZQDragBtnLinks::shared().isMiniGameCodeAvailable = [codes](const std::string& code) {
            return codes.count(code) > 0;
        };
    }

    // The order matters: runFirst steps a frame so that the layer has entered before showBtn looks
    // for a place to put the button.
    ZQLayer* showOnFirstScreen() {
        runFirst(makeScreen());
        manager->showBtn(dispatcher());
        return runningLayer();
    }

    // Positions are lower left corners, so the 100 x 100 holder at (0, 270) has its centre at (50,
    // 320). Tests touch this point to hit the button.
    engine::Vec2 holderCentre() const { return ZQUtils::getCenter(holder); }

    // Opens the panel the way a player does, with a tap on the button. The result is null if the
    // tap did not open it.
    ZQDragBtnDisplayView* openPanel() {
        showOnFirstScreen();
        testsupport::tapAtScreenPoint(holderCentre());
        return manager->getDisplayView();
    }

    ZQDragBtnManager* manager = nullptr;
    // The same node throughout a test. Its parent tells where the button is, and a null parent
    // means that it is not shown.
    YWNode* holder = nullptr;
};

TEST_F(DragBtnTest, ShowsAtTheLeftEdgeOfTheRunningScreenWithItsNotice) {
    ZQLayer* layer = showOnFirstScreen();

    EXPECT_EQ(holder->getParent(), layer);
    // Half the screen height less half the button height, 320 - 50 = 270, centres the button
    // vertically.
    EXPECT_EQ(holder->getPosition(), engine::Vec2(0, 320 - 50));
    EXPECT_EQ(holder->getContentSize(), engine::Size(100, 100));
    ASSERT_NE(manager->getBadge(), nullptr);
    EXPECT_TRUE(manager->getBadge()->isVisible());
    EXPECT_NE(findByText(manager->getBadge(), "!"), nullptr);
    // The badge sits in the holder's top right corner, so its far edges meet the holder's size of
    // 100.
    EXPECT_EQ(ZQUtils::getMaxX(manager->getBadge()), 100);
    EXPECT_EQ(ZQUtils::getMaxY(manager->getBadge()), 100);
}

// Screen changes alone must not bring up a button that nobody asked for, and asking for it above a
// NoButtonLayer must not attach it either.
TEST_F(DragBtnTest, NothingIsShownBeforeShowBtnNorOnAScreenWithoutTheButton) {
    runFirst(makeScreen());
    engine::Director::getInstance()->pushScene(makeScreen());
    nextFrame();
    EXPECT_EQ(holder->getParent(), nullptr);

    engine::Director::getInstance()->pushScene(makeNoButtonScreen());
    nextFrame();
    manager->showBtn(dispatcher());
    EXPECT_EQ(holder->getParent(), nullptr);
}

class DragBtnSceneChangeTest : public DragBtnTest, public ::testing::WithParamInterface<layerstest::SceneChange> {};

// The button is shown on the second of two stacked screens, so that the pop case has a screen to
// go back to. Each change returns the scene expected to run next.
TEST_P(DragBtnSceneChangeTest, TheButtonFollowsThePlayerToTheNextScreen) {
    ZQScene* bottom = runFirst(makeScreen());
    engine::Director::getInstance()->pushScene(makeScreen());
    nextFrame();
    manager->showBtn(dispatcher());

    ZQScene* next = GetParam().change(bottom);
    nextFrame();

    ASSERT_EQ(runningScene(), next);
    EXPECT_EQ(holder->getParent(), next->getMainLayer());
    EXPECT_FALSE(manager->getIsWaitingForLayer());
    // The touch handling came along: a drag on the new screen moves it.
    testsupport::drag(holderCentre(), engine::Vec2(900, 300));
    // Released at (900, 300), the button slides to the right edge: x is 1136 - 100 = 1036 and y is
    // 300 - 50 = 250.
    advance(0.3);
    EXPECT_EQ(holder->getPosition(), engine::Vec2(1036, 250));
}

INSTANTIATE_TEST_SUITE_P(Changes, DragBtnSceneChangeTest, ::testing::ValuesIn(layerstest::kSceneChanges),
                         layerstest::sceneChangeName);

TEST_F(DragBtnTest, AScreenWithoutTheButtonLeavesItWaitingForTheNextOrdinaryScreen) {
    ZQLayer* lobby = showOnFirstScreen();
    engine::Director::getInstance()->pushScene(makeNoButtonScreen());
    nextFrame();
    EXPECT_EQ(holder->getParent(), nullptr);
    // The flag tells a button that is between screens from one that was never shown: it is set
    // while no suitable layer runs and cleared once the holder is attached again.
    EXPECT_TRUE(manager->getIsWaitingForLayer());

    engine::Director::getInstance()->popScene();
    nextFrame();
    EXPECT_EQ(holder->getParent(), lobby);
    EXPECT_FALSE(manager->getIsWaitingForLayer());
}

// The two travel by different rules. The banner hangs on the scene and follows to any screen here,
// while the button hangs on the main layer and stays off one marked with ZQDragBtnNotShowScene.
TEST_F(DragBtnTest, BannerAndButtonTravelTogetherThroughAMinigameScreen) {
    ZQLayer* lobby = showOnFirstScreen();
    ZQScene* lobbyScene = runningScene();
    ZQBannerView* banner = ZQMessageManager::getInstance()->getBannerView();
    ZQMessageManager::getInstance()->showMessage(engine::Value("Chào mừng"));

    ZQScene* minigame = makeNoButtonScreen();
    engine::Director::getInstance()->pushScene(minigame);
    nextFrame();
    EXPECT_EQ(banner->getParent(), minigame);
    EXPECT_EQ(holder->getParent(), nullptr);

    engine::Director::getInstance()->popScene();
    nextFrame();
    EXPECT_EQ(banner->getParent(), lobbyScene);
    EXPECT_EQ(holder->getParent(), lobby);
}

TEST_F(DragBtnTest, TheButtonKeepsOneTouchListenerHoweverOftenItMoves) {
    showOnFirstScreen();
    // The baseline is taken with the button already shown, so its own listener is counted. Each
    // round moves the button twice and calls showBtn again while it is up; a listener left behind
    // on each move would raise the count by six after three rounds.
    std::size_t listeners = dispatcher()->getListenerCount();
    for (int round = 0; round < 3; ++round) {
        engine::Director::getInstance()->pushScene(makeScreen());
        nextFrame();
        engine::Director::getInstance()->popScene();
        nextFrame();
        manager->showBtn(dispatcher());
    }
    EXPECT_EQ(dispatcher()->getListenerCount(), listeners);
}

TEST_F(DragBtnTest, AnOverlayLayerAddedAndRemovedLeavesTheButtonOnTheScreen) {
    ZQLayer* layer = showOnFirstScreen();
    ZQLayer* overlay = ZQLayer::create();
    // The overlay is a plain child of the scene and not its main layer, so neither its entry nor
    // its exit may move the button or set the waiting flag.
    runningScene()->addChild(overlay);
    EXPECT_EQ(holder->getParent(), layer);
    overlay->removeFromParent();
    EXPECT_EQ(holder->getParent(), layer);
    EXPECT_FALSE(manager->getIsWaitingForLayer());
}

TEST_F(DragBtnTest, WithTheFeatureOffShowBtnShowsNothingButAShownButtonStillTravels) {
    showOnFirstScreen();
    // The feature is switched off only after the button is up. The push shows that travelling does
    // not depend on the switch, and hideBtn followed by showBtn shows that a new request does.
    ZQDragBtnLinks::shared().isMinigameAvailable = [] { return false; };
    ZQScene* next = makeScreen();
    engine::Director::getInstance()->pushScene(next);
    nextFrame();
    EXPECT_EQ(holder->getParent(), next->getMainLayer());

    manager->hideBtn();
    manager->showBtn(dispatcher());
    EXPECT_EQ(holder->getParent(), nullptr);
}

// One drag: the finger lets go at releasedAt, which is also the holder's centre then, and the
// holder's lower left corner comes to rest at endsAt.
struct SnapCase {
    const char* name;
    engine::Vec2 releasedAt;
    engine::Vec2 endsAt;
};

class DragBtnSnapTest : public DragBtnTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(DragBtnSnapTest, ADragFollowsTheFingerThenSlidesToTheNearestEdge) {
    showOnFirstScreen();
    const SnapCase& snap = GetParam();
    int id = testsupport::touchDown(holderCentre());
    testsupport::touchMove(id, snap.releasedAt);
    EXPECT_EQ(holderCentre(), snap.releasedAt);
    testsupport::touchUp(id, snap.releasedAt);

    // The slide must still be running after 0.1 seconds and be over after 0.25, so the button may
    // neither jump to the edge nor lag behind. The panel must stay closed, as a drag is not a tap.
    advance(0.1);
    EXPECT_NE(holder->getPosition(), snap.endsAt);
    advance(0.15);
    EXPECT_EQ(holder->getPosition(), snap.endsAt);
    EXPECT_EQ(manager->getDisplayView(), nullptr);
}

// In the top case the finger is 40 from the top, so y becomes 640 - 100 = 540 and x becomes 300 -
// 50 = 250. The centre case is 320 from the top and bottom but 568 from the sides and still goes
// to the right edge, so comparing plain pixel distances would not satisfy this table.
INSTANTIATE_TEST_SUITE_P(Edges, DragBtnSnapTest,
                         ::testing::Values(SnapCase{"right", {900, 300}, {1036, 250}},
                                           SnapCase{"left", {300, 330}, {0, 280}},
                                           SnapCase{"top", {300, 600}, {250, 540}},
                                           SnapCase{"bottom", {200, 90}, {150, 0}},
                                           // Ties go sideways, and the middle is not left of it.
                                           SnapCase{"centre", {568, 320}, {1036, 270}}),
                         [](const ::testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

TEST_F(DragBtnTest, ACancelledTouchAlsoSnaps) {
    showOnFirstScreen();
    int id = testsupport::touchDown(holderCentre());
    testsupport::touchMove(id, {900, 300});
    // A cancel must end the drag just as a release does, or the button would be left standing in
    // the middle of the screen.
    testsupport::touchCancel(id, {900, 300});
    advance(0.25);
    EXPECT_EQ(holder->getPosition(), engine::Vec2(1036, 250));
}

TEST_F(DragBtnTest, ATapNearTheCentreOpensThePanelInPlaceOfTheButton) {
    ZQLayer* layer = showOnFirstScreen();
    // The tap is about 21 units off the centre, close enough to open the panel. The panel still
    // opens at the button's centre (50, 320) and not at the tapped point (65, 305).
    testsupport::tapAtScreenPoint(holderCentre() + engine::Vec2(15, -15));

    ZQDragBtnDisplayView* panel = manager->getDisplayView();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), layer);
    EXPECT_EQ(holder->getParent(), nullptr);
    EXPECT_FALSE(manager->getBadge()->isVisible());
    EXPECT_EQ(panel->getOpenPosition(), engine::Vec2(50, 320));
}

TEST_F(DragBtnTest, ATapFarFromTheCentreOnlySnaps) {
    showOnFirstScreen();
    // This point is still on the button, as both offsets are below 50, but about 46 units from its
    // centre. That is too far to open the panel, so the release just snaps the button back to
    // where it was.
    testsupport::tapAtScreenPoint(holderCentre() + engine::Vec2(35, 30));
    advance(0.3);
    EXPECT_EQ(manager->getDisplayView(), nullptr);
    EXPECT_EQ(holder->getPosition(), engine::Vec2(0, 270));
}

TEST_F(DragBtnTest, ATapOutsideTheEntriesClosesThePanelAndBringsTheButtonBack) {
    ZQDragBtnDisplayView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ZQLayer* layer = runningLayer();
    testsupport::tapAtScreenPoint({1000, 60});

    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(holder->getParent(), layer);
    // The notice is gone for good once the panel has been opened; closing the panel does not bring
    // it back.
    EXPECT_FALSE(manager->getBadge()->isVisible());

    testsupport::tapAtScreenPoint(holderCentre());
    // The panel has left the screen but was not thrown away: the second tap puts the same instance
    // back, so state held in it survives closing.
    EXPECT_EQ(manager->getDisplayView(), panel);
    EXPECT_EQ(panel->getParent(), layer);
}

TEST_F(DragBtnTest, ThePanelOffersTheAllowedMinigamesOnly) {
    // With queen_slot allowed and mntq_slot not, the slot button carries the first one's text. The
    // code taixiu is allowed as well, yet the panel has no entry for it.
    allowCodes({"sicbo", "sicbo_wheel", "poker_slot", "queen_slot", "taixiu"});
    ZQDragBtnDisplayView* panel = openPanel();
    ASSERT_NE(panel, nullptr);

    EXPECT_NE(panel->getSicboButton(), nullptr);
    EXPECT_NE(panel->getSicboWheelButton(), nullptr);
    EXPECT_NE(panel->getPokerSlotButton(), nullptr);
    ASSERT_NE(panel->getSlotButton(), nullptr);
    EXPECT_EQ(panel->getSlotButton()->getText(), "Hoa Quả");
    EXPECT_EQ(findByText(panel, "Mỹ Nhân"), nullptr);
    // The centre button and four entries: nothing else, no Tài Xỉu.
    EXPECT_EQ(testsupport::findAll<ZQBtn>(panel).size(), 5u);

    // Entries are in place in their container of 485 x 450.
    EXPECT_EQ(ZQUtils::getX(panel->getSicboButton()), 80);
    EXPECT_EQ(ZQUtils::getMaxY(panel->getSicboButton()), 450 - 80);
    EXPECT_EQ(ZQUtils::getMaxX(panel->getPokerSlotButton()), 485 - 80);
    EXPECT_EQ(ZQUtils::getY(panel->getSlotButton()), 90);
}

// getSlotButton returns one button even when two slot entries exist. The mntq_slot entry wins that
// place, while the queen_slot entry is still in the panel and has to be found by its text.
TEST_F(DragBtnTest, TheSecondSlotEntryIsTheBottomRowEntryWhenBothAreAllowed) {
    allowCodes({"queen_slot", "mntq_slot"});
    ZQDragBtnDisplayView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getSlotButton(), nullptr);
    EXPECT_EQ(panel->getSlotButton()->getText(), "Mỹ Nhân");
    EXPECT_NE(findByText(panel, "Hoa Quả"), nullptr);
    EXPECT_EQ(panel->getSicboButton(), nullptr);
}

TEST_F(DragBtnTest, OpeningNearTheTopRightCornerKeepsThePanelOnTheScreen) {
    showOnFirstScreen();
    ZQDragBtnDisplayView* panel = ZQDragBtnDisplayView::create();
    ASSERT_NE(panel, nullptr);
    // Centred on this point, a container 485 wide would reach x = 1342.5, well past the screen. It
    // is held 32 inside instead, with its right edge at 1104 and its top at 608.
    panel->showAtPosition({1100, 620});

    EXPECT_EQ(ZQUtils::getMaxX(panel->getContainer()), 1136 - 32);
    EXPECT_EQ(ZQUtils::getMaxY(panel->getContainer()), 640 - 32);
    // The centre button needs this time to reach the middle of the shifted container.
    advance(0.15);
    EXPECT_EQ(ZQUtils::getCenter(panel->getCenterButton()), ZQUtils::getCenter(panel->getContainer()));
    // The panel was created here and not through the manager, so the test takes it off the screen
    // itself.
    panel->removeFromParent();
}

TEST_F(DragBtnTest, OpeningNearTheBottomLeftCornerKeepsThePanelOnTheScreen) {
    showOnFirstScreen();
    ZQDragBtnDisplayView* panel = ZQDragBtnDisplayView::create();
    ASSERT_NE(panel, nullptr);
    panel->showAtPosition({10, 10});
    EXPECT_EQ(panel->getContainer()->getPosition(), engine::Vec2(32, 32));
    panel->removeFromParent();
}

TEST_F(DragBtnTest, AnEntryOpensItsMinigameAboveTheCurrentScreenAndTheButtonStaysBehind) {
    allowCodes({"sicbo"});
    ZQDragBtnDisplayView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->getSicboButton(), nullptr);
    // The lobby layer is noted before the tap, because runningLayer returns the minigame's layer
    // afterwards.
    ZQLayer* lobby = runningLayer();

    tapOn(panel->getSicboButton());
    EXPECT_EQ(panel->getParent(), nullptr);
    nextFrame();

    // ZQMinigameScene is the main layer of the pushed scene, which is why the cast is made on the
    // layer.
    ASSERT_NE(dynamic_cast<ZQMinigameScene*>(runningLayer()), nullptr);
    EXPECT_EQ(holder->getParent(), nullptr);
    engine::Director::getInstance()->popScene();
    nextFrame();
    EXPECT_EQ(holder->getParent(), lobby);
}

TEST_F(DragBtnTest, TheSicboWheelEntryOpensTheWheelBoardForTheSicboMinigame) {
    allowCodes({"sicbo_wheel"});
    ZQMinigame* given = nullptr;
    ZQScene* wheel = nullptr;
    // The factory writes to locals of this test through references, so it must not be called once
    // the test has returned. The fixture drops it when it resets the links.
    ZQDragBtnLinks::shared().createSicboWheelScene = [&given, &wheel](ZQMinigame* sicbo) {
        given = sicbo;
        wheel = LayersFixture::makeNoButtonScreen();
        return wheel;
    };
    ZQDragBtnDisplayView* panel = openPanel();
    ASSERT_NE(panel->getSicboWheelButton(), nullptr);

    tapOn(panel->getSicboWheelButton());
    nextFrame();

    ASSERT_NE(given, nullptr);
    // The factory must receive the game manager's own sicbo object for money, not a separate one
    // made for the wheel.
    EXPECT_EQ(given, ZQGameManager::getInstance()->getMinigame("sicbo", "money"));
    EXPECT_EQ(runningScene(), wheel);
}

TEST_F(DragBtnTest, AMinigameWithPicturesToFetchOpensAfterTheDownload) {
    allowCodes({"sicbo"});
    // The panel works on this same object, so a batch set here decides whether its entry opens at
    // once or downloads first.
    ZQMinigame* sicbo = ZQGameManager::getInstance()->getMinigame("sicbo", "money");
    ASSERT_NE(sicbo, nullptr);
    // Nothing answers on this address, so the pictures stay missing.
    sicbo->setBatchDownload(ZQBatchDownload::create({"icon/game/sicbo_missing.png"}, "http://127.0.0.1:9"));
    ZQDragBtnDisplayView* panel = openPanel();
    ZQScene* lobby = runningScene();

    tapOn(panel->getSicboButton());
    nextFrame();
    // While the download is pending the lobby keeps running with a progress view on it, and the
    // panel remembers which minigame to open.
    EXPECT_EQ(runningScene(), lobby);
    EXPECT_EQ(panel->getPendingMinigame(), sicbo);
    ZQProgressView* progress = testsupport::findFirst<ZQProgressView>(lobby);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->getDelegate(), panel);

    // The end of the download is reported by hand, so the result depends neither on the network
    // nor on timing. The minigame opens although its picture was not fetched.
    panel->didFinishDownloading(progress);
    nextFrame();
    EXPECT_NE(dynamic_cast<ZQMinigameScene*>(runningLayer()), nullptr);
    EXPECT_EQ(panel->getPendingMinigame(), nullptr);
    sicbo->setBatchDownload(nullptr);
}

}  // namespace
