/*
 * Checks the lobby tiles that open the slot games: downloading missing pictures, opening the
 * skin's screen and showing the jackpot pools. A test prepares the model first, usually by giving
 * it a picture batch or none, then builds a tile on the running lobby and taps it. With a batch in
 * the model the tap starts a download, whose progress comes back to the tile through the batch's
 * delegate calls; without one the tap opens the game's scene.
 */
#include "games/slots/SlotScreenFixture.h"

#include "games/slots/ZQMyNhanSlotBtnView.h"
#include "games/slots/ZQPokerSlotBtnView.h"
#include "games/slots/ZQPokerSlotJackpotView.h"
#include "games/slots/ZQQueenSlotBtnView.h"
#include "games/slots/ZQQueenSlotGameScene.h"
#include "screen/ZQMessageManager.h"
#include "net/ZQBatchDownload.h"
#include "support/NodeQueries.h"
#include "util/ZQSoundUtils.h"
#include "widgets/ZQDownloadBarView.h"
#include "widgets/ZQMoneyLabel.h"

namespace {

class SlotTileTest : public SlotScreenTest {
protected:
    void SetUp() override {
        SlotScreenTest::SetUp();
        ZQSoundUtils::getInstance()->setGeoTarget("VN");
        ZQSoundUtils::getInstance()->setMainLoadStatus(true);
    }

    // A tile of the skin's own class on the running lobby.
    ZQPokerSlotBtnView* tileOf(const std::string& code) {
        // Any code other than the two named here, "poker_slot" included, gets the poker tile.
        ZQPokerSlotBtnView* tile = code == "queen_slot"  ? ZQQueenSlotBtnView::create()
                                   : code == "mntq_slot" ? ZQMyNhanSlotBtnView::create()
                                                         : ZQPokerSlotBtnView::create();
        if (!tile) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(tile);
        ZQUtils::setPosition(tile, 300, 80);
        testsupport::nextFrame();
        return tile;
    }

    // Pictures that a run cannot fetch: every download fails at once.
    static ZQBatchDownload* unreachableBatch() {
        // The second argument replaces the default base address with one that cannot be fetched
        // from, so a test sees the failure without waiting for an answer.
        return ZQBatchDownload::create({"icon/poker_slot/gold_topbar.png"}, "nowhere:");
    }

    engine::Scene* runningScene() const { return engine::Director::getInstance()->getNextScene(); }
};

TEST_F(SlotTileTest, MissingPicturesAreDownloadedFirstAndTheGameOpensOnTheNextTap) {
    // The batch is set before the tile is built, and the bar is expected to show before any tap.
    poker->setBatchDownload(unreachableBatch());
    ZQPokerSlotBtnView* tile = tileOf("poker_slot");
    ASSERT_NE(tile, nullptr);
    engine::Scene* lobby = runningScene();
    EXPECT_TRUE(tile->getDownloadBar()->isVisible());

    tapNode(tile);
    EXPECT_EQ(runningScene(), lobby) << "the tap downloads instead";
    EXPECT_FALSE(tile->getIsDownloading()) << "the unreachable picture failed at once";
    EXPECT_FLOAT_EQ(tile->getDownloadBar()->getProgress(), 0);
    EXPECT_NE(testsupport::findContainingText(lobby, ZQPokerSlotBtnView::kDownloadFailed), nullptr);

    // A run in progress: taps are ignored, the bar follows, the end opens nothing.
    auto* batch = dynamic_cast<ZQBatchDownload*>(poker->getBatchDownload());
    // The delegate calls are made by hand, because a batch that fails at once never stays in
    // progress long enough to be observed.
    tile->didStartDownloading(batch);
    tapNode(tile);
    EXPECT_EQ(runningScene(), lobby);
    tile->updateDowloadProgress(batch, 0.5f);
    EXPECT_FLOAT_EQ(tile->getDownloadBar()->getProgress(), 0.5f);
    tile->didFinishDownloading(batch);
    EXPECT_FALSE(tile->getDownloadBar()->isVisible());
    EXPECT_EQ(runningScene(), lobby);

    // With no batch left in the model there is nothing to download, so the same tile now opens the
    // game.
    poker->setBatchDownload(nullptr);
    tapNode(tile);
    testsupport::nextFrame();
    ASSERT_NE(runningScene(), lobby);
    auto* opened = dynamic_cast<ZQSlotGameScene*>(dynamic_cast<ZQScene*>(runningScene())->getMainLayer());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->getGame(), poker);
}

TEST_F(SlotTileTest, ATileThatLeavesClearsTheBatchItStartedEvenWhenTheModelHasANewOne) {
    // Pictures of the server's HTTP base: the run waits for the answers.
    engine::RefPtr<ZQBatchDownload> started(ZQBatchDownload::create({"icon/poker_slot/gold_topbar.png"}));
    // The local RefPtr keeps its own reference, so the batch can still be inspected after the
    // model has dropped it for another.
    poker->setBatchDownload(started.get());
    ZQPokerSlotBtnView* tile = tileOf("poker_slot");
    tile->didPress(nullptr, nullptr);
    ASSERT_TRUE(tile->getIsDownloading());
    ASSERT_EQ(started->getDelegate(), tile);
    // From here the model's batch is not the one the tile started. A tile that looked its batch up
    // through the model on leaving would clear the wrong delegate, and the started batch would
    // keep pointing at a removed tile.
    poker->setBatchDownload(unreachableBatch());
    tile->removeFromParent();
    testsupport::nextFrame();
    EXPECT_EQ(started->getDelegate(), nullptr);
}

TEST_F(SlotTileTest, TheFruitTileOpensAtOnceAndThePokerTileShowsThePoolsItIsGiven) {
    ZQPokerSlotBtnView* fruit = tileOf("queen_slot");
    EXPECT_FALSE(fruit->getDownloadBar()->isVisible());
    EXPECT_EQ(fruit->getRapidView(), nullptr);
    // Has to be checked before the poker tile is built, since building that one sends the ping.
    EXPECT_TRUE(peer.getSentRequests("slot_ping").empty()) << "only the poker tile pings";

    ZQPokerSlotBtnView* tile = tileOf("poker_slot");
    EXPECT_EQ(peer.getSentRequests("slot_ping").size(), 1u);
    // The answer fills the model; the lobby, not the tile, hands the pools over.
    answerLast("slot_ping", {{"jackpot_data", {{"rapid", 1500000}, {"mega", 3000000000LL}}}});
    // Time passes before the check, so that the "0" is not merely a label read too early.
    testsupport::advance(1.1);
    EXPECT_EQ(tile->getMegaView()->getMoneyLbl()->getString(), "0");
    // The answer held "rapid" and "mega" but no "major": 1500000 is shown as "1.500.000", the
    // missing tier stays at "0", and 3000000000 shows that a pool beyond 32 bits survives the way
    // from the answer to the label.
    tile->updateView(poker->jackpotData);
    testsupport::advance(1.1);
    EXPECT_EQ(tile->getRapidView()->getMoneyLbl()->getString(), "1.500.000");
    EXPECT_EQ(tile->getMajorView()->getMoneyLbl()->getString(), "0") << "a tier without a pool";
    EXPECT_EQ(tile->getMegaView()->getMoneyLbl()->getString(), "3.000.000.000");
    EXPECT_EQ(tile->getMegaView()->getTierShown(), "mega");

    tapNode(fruit);
    testsupport::nextFrame();
    // The cast is to the skin's own scene class, so another slot's screen would fail the check.
    auto* opened = dynamic_cast<ZQQueenSlotGameScene*>(dynamic_cast<ZQScene*>(runningScene())->getMainLayer());
    EXPECT_NE(opened, nullptr);
}

}  // namespace
