/*
 * Checks when the loading view covers the screen after a connection is lost, and when it must stay
 * away. The tests drive a simulated peer: they report a close or an exception, flush it so the
 * client hears of it, and move the clock forward where a timed check has to run. Sign-in comes
 * first in all but one test, because the view depends on a completed one.
 */
#include "SessionFixture.h"

#include "widgets/ZQDialogView.h"
#include "widgets/ZQLoadingView.h"

class ConnectionCheckTest : public SessionTest {};

TEST_F(ConnectionCheckTest, NeverBeforeTheFirstCompleteSignIn) {
    client->startConnection();
    peer.flush();
    peer.reportSocketClose();
    peer.flush();
    // Seven seconds is more than twice the 3.1 that bring a check in the tests below, so a check
    // had time to run and still showed nothing.
    testsupport::advance(7);
    EXPECT_FALSE(loadingViewShown());
}

TEST_F(ConnectionCheckTest, ALostSessionIsCoveredUntilThePlayersDataArrivesAgain) {
    signInWithPassword();
    ASSERT_TRUE(client->getIsAuth());
    peer.reportSocketClose();
    peer.flush();
    EXPECT_TRUE(loadingViewShown());

    // A new sign-in with the saved login: the view stays until the data, then goes at once.
    peer.setAnswers("get_player_data", {});
    client->startConnection();
    settle();
    EXPECT_TRUE(loadingViewShown());
    EXPECT_EQ(authObjects().back().value("type", ""), "auth_player");
    answer(lastRequestId("get_player_data"), {{"id", 7}});
    EXPECT_FALSE(loadingViewShown());
}

// A failure report alone does not show the view, unlike a socket close, which does so at once.
TEST_F(ConnectionCheckTest, AFailureReportShowsTheViewAtTheNextCheck) {
    signInWithPassword();
    peer.reportSocketException(json("timeout"));
    peer.flush();
    EXPECT_FALSE(loadingViewShown());
    testsupport::advance(3.1);
    EXPECT_TRUE(loadingViewShown());
}

// The view belongs to the scene that was running, so replacing that scene removes it. The next
// check must attach it to the new running scene.
TEST_F(ConnectionCheckTest, AReplacedScreenTakesTheViewAlongAndTheNextCheckShowsItAgain) {
    signInWithPassword();
    peer.reportSocketClose();
    peer.flush();
    ASSERT_TRUE(loadingViewShown());
    ZQLayer* layer = ZQLayer::create();
    layer->setName("other");
    engine::Director::getInstance()->replaceScene(ZQScene::createWithMainLayer(layer));
    testsupport::nextFrame();
    EXPECT_FALSE(loadingViewShown());
    testsupport::advance(3.1);
    EXPECT_TRUE(loadingViewShown());
    EXPECT_EQ(client->getLoadingView()->getParent(), engine::Director::getInstance()->getRunningScene());
}

TEST_F(ConnectionCheckTest, NotAfterALogout) {
    signInWithPassword();
    client->logoutAndCloseConnection();
    settle();
    testsupport::advance(3.1);
    EXPECT_FALSE(loadingViewShown());
}

TEST_F(ConnectionCheckTest, NotWhileTheMaintenanceAlertStandsAndClosingItChecksAtOnce) {
    signInWithPassword();
    // Keeps a reconnection from succeeding, so the view shown at the end is not taken away again.
    peer.setOpensOnConnect(false);
    push("maintenance_notice", {{"duration", "0"}, {"end", "2026-12-28T03:30:00Z"}});
    peer.flush();
    testsupport::advance(3.1);
    EXPECT_FALSE(loadingViewShown());
    ASSERT_NE(players->maintenanceAlert, nullptr);
    // Emptied so that the count below covers just the connection attempt made by closing the
    // alert.
    peer.clearOutgoing();
    players->maintenanceAlert->okPressed();
    EXPECT_TRUE(loadingViewShown());
    EXPECT_EQ(sent("startSocketConnection").size(), 1u);
}
