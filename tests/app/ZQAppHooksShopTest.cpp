/*
 * Checks that the openers installed by the app lead from the lobby, the table menu, the player's
 * own profile and a slot game's top bar to the shop's panels. SetUp builds a signed-in lobby with
 * nothing covering it. A test then taps a node or calls a handler, flushes the peer and looks for
 * the panel in the running scene, in some cases also counting the requests sent. TearDown clears
 * the shared opener tables for the next test.
 */
#include "app/ZQAppHooks.h"

#include "games/slots/ZQMyNhanSlotTopView.h"
#include "kit/YWLabel.h"
#include "lobby/StartMenuScene.h"
#include "lobby/ZQLobbyBottomBar.h"
#include "lobby/ZQLobbyEntries.h"
#include "lobby/ZQLobbyTimeBonus.h"
#include "lobby/ZQLobbyTopBar.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQScene.h"
#include "shop/cashout/ZQPaymentView.h"
#include "shop/history/ZQMoneyHistoryView.h"
#include "shop/rewards/ZQTimeBonusBtn.h"
#include "shop/topup/ZQPurchaseView.h"
#include "social/ZQProfileView.h"
#include "social/ZQSocialLinks.h"
#include "table/ZQGamePopoverView.h"
#include "table/ZQTableLinks.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"

#include "support/ClientFixture.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

namespace {

class ShopOpenersTest : public testsupport::ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        engine::Director* director = engine::Director::getInstance();
        // The view comes first because the visible size read on the next line, which the widgets
        // use for their layout, depends on it.
        director->setOpenGLView(engine::GLView::createWithRect("openers", engine::Rect(0, 0, 1136, 640)));
        ZQViewUtils::setScreenSize(director->getVisibleSize());
        ZQPlayerManager::getInstance();
        ZQGameManager::getInstance();
        // Signed in: the connection check puts no loading screen over the lobby.
        ZQSocketClient::getInstance()->setIsAuth(true);
        ZQAppHooks::install();
        // The one-time picture download is behind us: no progress panel covers the lobby.
        ZQSoundUtils::getInstance()->setMainLoadStatus(true);
        // The lobby is started last: the sign-in and download flags must be set by then, or a
        // panel could cover the buttons and take the taps.
        director->runWithScene(StartMenuScene::createScene());
        peer.flush();
        // Becomes null if the main layer is of another class, so the test that uses the lobby
        // asserts on it first.
        lobby = dynamic_cast<StartMenuScene*>(
            dynamic_cast<ZQScene*>(director->getRunningScene())->getMainLayer());
    }

    void TearDown() override {
        // The openers are shared by the whole process; fresh tables keep those installed here from
        // reaching a later test.
        ZQLobbyEntries::get() = ZQLobbyEntries();
        ZQTableLinks::shared() = ZQTableLinks();
        ZQSocialLinks::shared() = ZQSocialLinks();
        ClientFixture::TearDown();
    }

    void tapNode(engine::Node* node) {
        // A failed ASSERT leaves only this helper and the calling test goes on, so a missing node
        // is reported here and no tap is sent.
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        testsupport::tapAtScreenPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        // Lets the peer handle what the tap asked for before the caller looks at the result.
        peer.flush();
    }

    // Searches whatever scene is running at the time of the call and gives null when it holds no
    // such panel.
    template <typename Panel>
    Panel* shown() {
        return testsupport::findFirst<Panel>(engine::Director::getInstance()->getRunningScene());
    }

    StartMenuScene* lobby = nullptr;
};

TEST_F(ShopOpenersTest, TheLobbyOpensTheTopUpAndTheCashOutStoreAndShowsTheFreeBonus) {
    ASSERT_NE(lobby, nullptr);
    tapNode(lobby->getTopBar()->getTopUpBtn());
    ZQPurchaseView* topUp = shown<ZQPurchaseView>();
    ASSERT_NE(topUp, nullptr);
    // The first panel has to go before the next tap; if it stayed, the search after tapping the
    // balance would find it and pass without a new one being opened.
    topUp->closePressed();
    peer.flush();
    tapNode(lobby->getTopBar()->getMoneyLabel());
    EXPECT_NE(shown<ZQPurchaseView>(), nullptr) << "the GEM balance opens it too";
    // Clears the panel opened from the balance, so that nothing lies over the bottom bar for the
    // next tap.
    ZQModalView::dismissAllModalViews();
    peer.flush();

    tapNode(lobby->getBottomBar()->getCashOutBtn());
    EXPECT_NE(shown<ZQPaymentView>(), nullptr);
    ZQModalView::dismissAllModalViews();

    ASSERT_NE(lobby->getTimeBonus(), nullptr);
    // The cast checks the class of the button inside the lobby's bonus holder: another kind of
    // button there would give null and fail.
    EXPECT_NE(dynamic_cast<ZQTimeBonusBtn*>(lobby->getTimeBonus()->getButton()), nullptr);
    EXPECT_EQ(lobby->getTimeBonus()->getParent(), lobby->getTopBar());
    tapNode(lobby->getTimeBonus()->getButton());
    EXPECT_EQ(peer.getSentRequests("claim_time_bonus").size(), 1u) << "an all-zero bonus can be claimed";
}

TEST_F(ShopOpenersTest, TheTableMenuOpensTheTopUp) {
    ZQGame* game = ZQGameManager::getInstance()->getGame("tienlen", "money");
    ZQBtn* anchor = ZQBtn::create(engine::Size(60, 60), "", "");
    anchor->setPosition(20, 565);
    ZQGamePopoverView* popover = ZQGamePopoverView::create(anchor, game);
    ASSERT_NE(popover, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(popover);
    peer.flush();
    ZQBtn* topUpRow = nullptr;
    for (ZQBtn* row : testsupport::findAll<ZQBtn>(popover->getBox())) {
        // The row is found by its shown text; if the menu has no such row the pointer stays null
        // and tapNode reports it.
        if (row->getText() == "NẠP TIỀN") topUpRow = row;
    }
    tapNode(topUpRow);
    EXPECT_NE(shown<ZQPurchaseView>(), nullptr);
}

TEST_F(ShopOpenersTest, TheOwnProfileOpensTheMoneyHistory) {
    ZQPlayer* own = ZQPlayerManager::getInstance()->getPlayer(1001);
    // Player 1001 becomes the signed-in player before the profile is built, so the profile is the
    // player's own and not that of someone else.
    ZQPlayerManager::getInstance()->setPlayer(own);
    ZQProfileView* profile = ZQProfileView::create(engine::Director::getInstance()->getVisibleSize(), own);
    ASSERT_NE(profile, nullptr);
    profile->display();
    peer.flush();
    tapNode(profile->getHistoryBtn());
    ZQMoneyHistoryView* history = shown<ZQMoneyHistoryView>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->getContentSize(), profile->getContentSize());
    // Opening the panel must ask for the history exactly once; a second request fails the check
    // just as a missing one does.
    EXPECT_EQ(peer.getSentRequests("get_payment_history").size(), 1u);
}

TEST_F(ShopOpenersTest, TheSlotTopBarOpensTheTopUpAndHearsItClose) {
    ZQPokerSlotTopView* bar = ZQMyNhanSlotTopView::create();
    ASSERT_NE(bar, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(bar);
    // Called directly with two null arguments, so the check depends neither on where the button
    // lies nor on touch handling.
    bar->purchasePressed(nullptr, nullptr);
    ZQPurchaseView* topUp = shown<ZQPurchaseView>();
    ASSERT_NE(topUp, nullptr);
    // Being the panel's delegate is how the bar hears it close; the test checks this link and does
    // not close the panel.
    EXPECT_EQ(topUp->getModalViewDelegate(), bar);
}

}  // namespace
