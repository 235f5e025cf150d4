/*
 * Checks that the openers installed by the app lead from seats, grids, lobby entries and menus to
 * the profile, top-player, leaderboard and help panels. Each test works in an otherwise empty
 * scene: it triggers an opener by a call or an injected tap, lets a frame run and searches the
 * scene tree for the panel. The openers sit in shared tables, so they are installed before each
 * test and cleared when its objects are released.
 */
#include "app/ZQAppHooks.h"

#include "app/ZQAppGames.h"

#include "lobby/ZQLobbyEntries.h"
#include "social/ZQGameHelpView.h"
#include "widgets/ZQModalViewDelegate.h"
#include "social/ZQLeaderboardView.h"
#include "social/ZQProfileView.h"
#include "social/ZQTopPlayerView.h"
#include "table/ZQGamePopoverView.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerGridView.h"
#include "table/ZQPlayerView.h"
#include "table/ZQTableLinks.h"

#include "engine/ui/WebView.h"
#include "model/ZQGameManager.h"
#include "model/ZQMinigame.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "support/ClientFixture.h"
#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <gtest/gtest.h>

namespace {

class PlayerPanelHooksTest : public testsupport::ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The menus and the room lists name games.
        ZQAppGames::install();
        ZQViewUtils::setScreenSize(engine::Size(1136, 640));
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        // A frame runs here so that the scene is up before the tests add nodes to it and search
        // it.
        testsupport::nextFrame();
        ZQAppHooks::install();
        // The tests compare panels with this very object, so a profile of another player object
        // with the same name would not pass.
        seated = ZQPlayerManager::getInstance()->getPlayer(7);
        seated->setUsername(engine::Value("lan"));
    }
    void releaseTestObjects() override {
        // The manager forgets the room before the test drops its own reference, so it is not left
        // pointing at a destroyed one. Assigning fresh tables then removes the installed openers
        // for whatever runs next.
        ZQGameManager::getInstance()->setCurrentRoom(nullptr);
        room.reset();
        ZQTableLinks::shared() = ZQTableLinks();
        ZQLobbyEntries::get() = ZQLobbyEntries();
    }
    // Runs a frame before searching, so that a panel opened just before has joined the scene;
    // gives null when there is no profile.
    ZQProfileView* profileOnScreen() {
        testsupport::nextFrame();
        return testsupport::findFirst<ZQProfileView>(scene);
    }
    engine::Scene* scene = nullptr;
    ZQPlayer* seated = nullptr;
    engine::RefPtr<ZQRoom> room;
};

TEST_F(PlayerPanelHooksTest, ASeatOpensTheProfileOfItsPlayer) {
    ZQGame* game = ZQGameManager::getInstance()->getGame("tienlen", "money");
    // Held by the fixture and not by a local, so the room outlives the test body and
    // releaseTestObjects can detach it from the manager first.
    room.reset(ZQRoom::create(game));
    room->addPlayer(seated, 0);
    ZQGameManager::getInstance()->setCurrentRoom(room.get());
    ZQGameScene* table = ZQGameScene::create(game, room.get());
    ASSERT_NE(table, nullptr);
    table->setContentSize(engine::Size(1136, 640));
    scene->addChild(table);
    // Takes the player's id, 7, and not the 0 under which the player was added to the room.
    table->openSeatInfo(7);
    ZQProfileView* profile = profileOnScreen();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getPlayer(), seated);
}

TEST_F(PlayerPanelHooksTest, TheStandingPlayersGridOpensTheProfileOfATappedPlayer) {
    engine::Vector<ZQPlayer*> standing;
    standing.pushBack(seated);
    ZQPlayerGridView* grid =
        ZQPlayerGridView::create("Người xem", ZQGameManager::getInstance()->getGame("tienlen", "money"), standing);
    ASSERT_NE(grid, nullptr);
    grid->display();
    testsupport::nextFrame();
    // Only one player is standing, so the first seat has to be that player's.
    ZQPlayerView* seat = grid->getSeats().at(0);
    const engine::Size& size = seat->getContentSize();
    // The seat's centre is given in its own coordinates and converted for the tap: a seat of 100
    // by 80 is touched at its local point (50, 40), wherever the grid has placed it.
    testsupport::tapAtScreenPoint(seat->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    ZQProfileView* profile = profileOnScreen();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getPlayer(), seated);
}

// Keeps the dismissed panels in order, so one comparison shows which panel was reported and how
// often.
class AnOpener : public ZQModalViewDelegate {
public:
    void didDismiss(ZQModalView* modal) override { dismissed.push_back(modal); }
    std::vector<ZQModalView*> dismissed;
};

// What the lobby's and the room lists' entries open once the app has installed them.
TEST_F(PlayerPanelHooksTest, TheLobbyEntriesOpenTheirPanels) {
    const engine::Size size(1136, 640);
    ZQGame* xocdia = ZQGameManager::getInstance()->getGame("xocdia", "test_money");
    AnOpener opener;
    ZQModalViewDelegate* bar = &opener;
    const ZQLobbyEntries& entries = ZQLobbyEntries::get();
    entries.openProfile(size, seated, bar);
    ZQProfileView* profile = profileOnScreen();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->getPlayer(), seated);
    profile->closePressed();
    // Comparing the whole list fails on a missing report, a second one or a report of another
    // panel. The profile is compared by address only, since it may be gone after closing.
    EXPECT_EQ(opener.dismissed, std::vector<ZQModalView*>{profile}) << "the top bar hears the profile close";

    entries.openTopPlayers(size);
    testsupport::nextFrame();
    EXPECT_NE(testsupport::findFirst<ZQTopPlayerView>(scene), nullptr);

    entries.openLeaderboard(scene, size, xocdia);
    testsupport::nextFrame();
    ZQLeaderboardView* leaderboard = testsupport::findFirst<ZQLeaderboardView>(scene);
    ASSERT_NE(leaderboard, nullptr);
    // This entry is handed the parent to use, and the panel must be its direct child; being
    // somewhere in the tree is not enough.
    EXPECT_EQ(leaderboard->getParent(), scene);
    EXPECT_EQ(leaderboard->getGame(), xocdia);

    entries.openHelp(size, xocdia);
    testsupport::nextFrame();
    ZQGameHelpView* help = testsupport::findFirst<ZQGameHelpView>(scene);
    ASSERT_NE(help, nullptr);
    // Looks for the path and query only, so the server's host does not matter. Both values come
    // from the game passed in: "xocdia" and "test_money".
    EXPECT_NE(help->getWebView()->getURL().find("/game/xocdia/help?currency_type=test_money"), std::string::npos);
}

// The help row of the table menu and of the minigame menu opens the rules of the menu's game.
TEST_F(PlayerPanelHooksTest, TheMenusOpenTheHelpOfTheirGame) {
    ZQMinigame* sicbo = ZQGameManager::getInstance()->getMinigame("sicbo", "money");
    ZQBtn* anchor = ZQBtn::create(engine::Size(60, 60), "", "");
    anchor->setPosition(20, 565);
    // Both menus are built before the loop starts, and the second has no parent while frames run
    // for the first, so each case holds a reference that keeps its menu alive.
    struct Case { engine::RefPtr<ZQGamePopoverView> menu; const char* page; };
    const Case cases[] = {
        {engine::RefPtr<ZQGamePopoverView>(ZQGamePopoverView::create(anchor, ZQGameManager::getInstance()->getGame("tienlen", "money"))),
         "/game/tienlen/help?currency_type=money"},
        {engine::RefPtr<ZQGamePopoverView>(ZQGamePopoverView::createForMinigame(anchor, sicbo)),
         "/game/sicbo/help?currency_type=money"},
    };
    for (const Case& c : cases) {
        // Adds the page to each failure message, which tells the two cases apart; a failed ASSERT
        // ends the whole test, so a later case is then not run.
        SCOPED_TRACE(c.page);
        ASSERT_TRUE(c.menu);
        scene->addChild(c.menu.get());
        testsupport::nextFrame();
        ZQBtn* helpRow = nullptr;
        // Searches this menu's box and not the scene, so a row of the other menu cannot be taken
        // by mistake. The row is known by its shown text, and without a match the pointer stays
        // null for the assertion below.
        for (ZQBtn* row : testsupport::findAll<ZQBtn>(c.menu->getBox())) {
            if (row->getText() == "HƯỚNG DẪN") helpRow = row;
        }
        ASSERT_NE(helpRow, nullptr);
        const engine::Size& rowSize = helpRow->getContentSize();
        testsupport::tapAtScreenPoint(helpRow->convertToWorldSpace(engine::Vec2(rowSize.width / 2, rowSize.height / 2)));
        testsupport::nextFrame();
        ZQGameHelpView* help = testsupport::findFirst<ZQGameHelpView>(scene);
        ASSERT_NE(help, nullptr);
        EXPECT_NE(help->getWebView()->getURL().find(c.page), std::string::npos) << help->getWebView()->getURL();
        // Without this the search in the next round could find the old panel, and the sicbo menu
        // would be checked against the tienlen page.
        help->removeFromParent();
    }
}

}  // namespace
