/*
 * Drives the lobby, the room lists and their panels against a simulated platform and checks both
 * what they show and what they request. A test opens a screen, taps or types, reads the requests
 * that the peer recorded, and feeds a reply to the newest one through answerLast. Calls to run
 * after a tap give a scene change time to finish before runningLayer is asked for the new screen.
 * The player, the games and the settings live in singletons, so what one case changes there
 * carries over to the next case of the same test.
 */
#include "LobbyFixture.h"

#include "app/ZQAppHooks.h"
#include "games/slots/ZQPokerSlotBtnView.h"
#include "games/slots/ZQPokerSlotJackpotView.h"

#include <algorithm>
#include <functional>

#include "engine/scene/LayerColor.h"
#include "engine/ui/TableView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "lobby/RoomListScene.h"
#include "lobby/StartMenuScene.h"
#include "lobby/ZQBetLevelTile.h"
#include "lobby/ZQChangePasswordView.h"
#include "lobby/ZQCreateRoomView.h"
#include "lobby/ZQLobbyBottomBar.h"
#include "lobby/ZQLobbyEntries.h"
#include "lobby/ZQLobbyStepper.h"
#include "lobby/ZQLobbyTopBar.h"
#include "lobby/ZQQuickRoomListScene.h"
#include "lobby/ZQRoomCell.h"
#include "lobby/ZQRoomListLayer.h"
#include "model/ZQGame.h"
#include "model/ZQRoom.h"
#include "net/ZQImageManager.h"
#include "net/ZQServerConfig.h"
#include "screen/ZQProgressView.h"
#include "support/NodeQueries.h"
#include "support/ScreenBoxes.h"
#include "support/TouchInjection.h"
#include "table/ZQGameOptionView.h"
#include "table/ZQGameScene.h"
#include "table/ZQHorBetSlider.h"
#include "table/ZQPlayerRoomCellView.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/ZQBadgeNumberView.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQMoneyLabel.h"
#include "widgets/ZQNotificationRunView.h"

using testsupport::expectApartAndOnScreen;
using testsupport::NodeBox;

// The lobby of a signed-in player in Vietnam whose pictures are already downloaded.
class LobbyScreensTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        player = signInInVietnam();
        // The first test reads these balances back from the top bar as "125.000 GEM" and "3.000
        // XU".
        player->updateData({{"currency", {{"money", 125000}, {"test_money", 3000}}}});
    }

    StartMenuScene* openLobby() {
        runScene(StartMenuScene::createScene());
        return runningLayer<StartMenuScene>();
    }

    // Gives null when the lobby has no tile for the code. Callers hand the result straight to
    // tapNode, so they should pass the code of a game that is on offer.
    ZQGameOptionView* tileOf(StartMenuScene* lobby, const std::string& code) {
        for (ZQGameOptionView* tile : lobby->getGameTiles()) {
            if (tile->getGame()->getGameCode().asString() == code) return tile;
        }
        return nullptr;
    }

    // The platform's answer to the last socket request of that name.
    void answerLast(const std::string& requestName, const json& response, const json& error = json()) {
        // The reply carries the requestId of the newest request with this name. Earlier requests
        // of the same name that are still open stay unanswered.
        std::vector<json> requests = peer.getSentRequests(requestName);
        // A failed assertion here leaves this helper but not the test that called it, which
        // carries on with the failure recorded.
        ASSERT_FALSE(requests.empty()) << requestName;
        json params = {{"requestId", requests.back().value("requestId", "")}};
        // Response and error travel as JSON text inside the message and not as nested objects. A
        // null argument leaves its key out, so a refusal is made by passing json() as the response
        // and an object as the error.
        if (!response.is_null()) params["response"] = response.dump();
        if (!error.is_null()) params["error"] = error.dump();
        peer.deliverNow("responseReceiveResponseSocket", params);
        peer.flush();
    }

    std::size_t sentCount(const std::string& requestName) const { return peer.getSentRequests(requestName).size(); }

    // A screen over the running one, then back: the screen below appears again.
    void coverAndComeBack() {
        engine::Director* director = engine::Director::getInstance();
        director->pushScene(engine::Scene::create());
        // The pushed scene gets a moment on screen before it is popped, so that the screen below
        // has really left and its return counts as a new appearance.
        run(0.05);
        director->popScene();
        run(0.05);
    }

    ZQGame* quickGame(const std::string& code) {
        ZQGame* game = ZQGameManager::getInstance()->getGame(code, "money");
        // This changes the shared game object, which keeps its "quick" type and its two bet
        // levels, 500 and 2000, for every later lookup in the same test.
        game->setRoomType(engine::Value("quick"));
        game->updateData({{"bet_data", {{{"min_bet", 500}, {"max_bet", 500}}, {{"min_bet", 2000}, {"max_bet", 2000}}}}});
        return game;
    }

    // Null means that no request of this name was sent, while an empty object means that one was
    // sent without params.
    json lastParams(const std::string& requestName) {
        std::vector<json> requests = peer.getSentRequests(requestName);
        if (requests.empty()) return json();
        return requests.back().value("params", json::object());
    }

    ZQPlayer* player = nullptr;
};

TEST_F(LobbyScreensTest, TheLobbyShowsATilePerOfferedGameAndThePlayersBalances) {
    StartMenuScene* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    // The codes are collected in tile order, so the comparison catches a missing or doubled tile
    // and also a wrong order.
    std::vector<std::string> codes;
    for (ZQGameOptionView* tile : lobby->getGameTiles()) {
        codes.push_back(tile->getGame()->getGameCode().asString());
        EXPECT_EQ(tile->getGame()->getCurrencyType(), "money");
    }
    EXPECT_EQ(codes, ZQFeature::getInstance()->getAvailableGameCodes());
    EXPECT_EQ(lobby->getTopBar()->getNameLabel()->getString(), "an");
    EXPECT_EQ(lobby->getTopBar()->getMoneyLabel()->getString(), "125.000 GEM");
    EXPECT_EQ(lobby->getTopBar()->getTestMoneyLabel()->getString(), "3.000 XU");

    // The new amount is pushed to the open lobby by the notification, without building the screen
    // again. An amount below a thousand shows no dot.
    player->updateData({{"currency", {{"money", 90}}}});
    ZQPlayerManager::getInstance()->notifyPlayerChange(player);
    EXPECT_EQ(lobby->getTopBar()->getMoneyLabel()->getString(), "90 GEM");
}

TEST_F(LobbyScreensTest, TheOneTimePictureDownloadRunsOnlyInVietnamAndOnlyUntilItHasCompleted) {
    struct Case {
        const char* country;
        bool loadedBefore;
        bool expectPanel;
    };
    // The panel is expected in the first case alone. The second differs from it just in the load
    // status and the third just in the country, so each condition is shown to block the download
    // by itself.
    for (const Case& c : {Case{"VN", false, true}, Case{"VN", true, false}, Case{"US", false, false}}) {
        SCOPED_TRACE(std::string(c.country) + (c.loadedBefore ? " loaded" : " not loaded"));
        engine::Director::getInstance()->reset();
        // Country and load status are set before the lobby opens, because it is the opening lobby
        // that decides on the download from them.
        ZQSoundUtils::getInstance()->setGeoTarget(c.country);
        ZQSoundUtils::getInstance()->setMainLoadStatus(c.loadedBefore);
        openLobby();
        run(0.05);
        EXPECT_EQ(testsupport::findFirst<ZQProgressView>(engine::Director::getInstance()->getRunningScene()) != nullptr,
                  c.expectPanel);
    }
}

TEST_F(LobbyScreensTest, PicturesAlreadyCachedCompleteTheOneTimeDownloadWithoutAPanel) {
    for (const std::string& name : StartMenuScene::mainPictureNames()) {
        const std::string url = ZQServerConfig::getHttpBaseUrl() + "/" + name;
        std::string file = url;
        // Rebuilds the cache's file name by dropping every slash and colon from the URL, so
        // "x:/a/b.png" would become "xab.png". The remove_if call moves the kept characters to the
        // front and erase cuts off the rest. The assertion below confirms that the image manager
        // looks for the same name.
        file.erase(std::remove_if(file.begin(), file.end(), [](char c) { return c == '/' || c == ':'; }), file.end());
        engine::FileUtils* files = engine::FileUtils::getInstance();
        files->writeStringToFile("picture", files->getWritablePath() + file);
        ASSERT_TRUE(ZQImageManager::getInstance()->isImageInCache(engine::Value(url))) << name;
    }
    // The status goes back to not loaded once the files are in place. The lobby then has to notice
    // by itself that every picture is cached and set the status again, which the last check reads.
    ZQSoundUtils::getInstance()->setMainLoadStatus(false);
    openLobby();
    run(0.05);
    EXPECT_EQ(testsupport::findFirst<ZQProgressView>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_TRUE(ZQSoundUtils::getInstance()->getMainLoadStatus());
}

TEST_F(LobbyScreensTest, ATileOpensTheRoomListWhichJoinsARoomAndTheTableAppears) {
    StartMenuScene* lobby = openLobby();
    tapNode(tileOf(lobby, "tienlen"));
    run(0.05);
    auto* list = runningLayer<RoomListScene>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getGame()->getGameCode().asString(), "tienlen");
    EXPECT_EQ(lastParams("get_room_list").value("game_code", ""), "tienlen");
    // Until the answer arrives the table holds a placeholder row with the empty text. The answer
    // has to replace that row, not add to it, which is checked again once the two rooms are in.
    EXPECT_NE(testsupport::findFirst<EmptyResultCell>(list->getTableView()), nullptr);
    EXPECT_NE(testsupport::findByText(list->getTableView(), RoomListScene::kEmptyText), nullptr);

    answerLast("get_room_list",
               {{"game_code", "tienlen"},
                {"currency_type", "money"},
                {"rooms",
                 {{{"id", 12}, {"requirement", 1000}, {"number_of_players", 2}, {"max_number_of_players", 4}},
                  {{"id", 15}, {"requirement", 5000}, {"number_of_players", 1}, {"max_number_of_players", 4}}}}});
    std::vector<ZQRoomCell*> cells = testsupport::findAll<ZQRoomCell>(list->getTableView());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(testsupport::findFirst<EmptyResultCell>(list->getTableView()), nullptr);
    EXPECT_NE(testsupport::findByText(list->getTableView(), "Phòng 12"), nullptr);
    EXPECT_NE(testsupport::findByText(list->getTableView(), "Cược 5.000"), nullptr);
    EXPECT_FALSE(list->getRefreshBtn()->getIsLoading());

    ZQRoomCell* second = nullptr;
    // The order in which cells are found in the node tree needn't be the order of the rows, so the
    // cell is picked by its index. Index 1 is the second room of the answer, the one with id 15.
    for (ZQRoomCell* cell : cells) {
        if (cell->getIdx() == 1) second = cell;
    }
    tapNode(second);
    json join = lastParams("join_room");
    EXPECT_EQ(join.value("room_id", 0), 15);
    EXPECT_EQ(join.value("game_code", ""), "tienlen");

    // The server seats the player who joins; a table without the player's seat leaves at once.
    answerLast("join_room", {{"game_code", "tienlen"}, {"currency_type", "money"}, {"id", 15}, {"requirement", 5000},
                             {"max_number_of_players", 4}, {"players", {{"0", {{"id", 7}}}}}});
    run(0.05);
    auto* table = runningLayer<ZQGameScene>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getRoom()->getId(), 15);
    // The lobby, the room list and the table are stacked on one another, so leaving the table can
    // lead back to the list.
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 3u);
}

TEST_F(LobbyScreensTest, ALockedRoomAsksForItsPasswordBeforeJoining) {
    ZQGame* game = ZQGameManager::getInstance()->getGame("bacay", "money");
    // The list is opened directly, without a lobby under it, and its own request for rooms is the
    // one answered next.
    runScene(RoomListScene::createScene(game));
    answerLast("get_room_list",
               {{"game_code", "bacay"},
                {"currency_type", "money"},
                {"rooms", {{{"id", 3}, {"requirement", 1000}, {"has_password", true}, {"max_number_of_players", 6}}}}});
    auto* list = runningLayer<RoomListScene>();
    ASSERT_NE(list, nullptr);
    ZQRoomCell* cell = testsupport::findFirst<ZQRoomCell>(list->getTableView());
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getLockIcon()->isVisible());

    tapNode(cell);
    // The tap on a locked room may do no more than open the dialog. The join request goes out
    // after okPressed, with the typed text as its password.
    EXPECT_TRUE(peer.getSentRequests("join_room").empty());
    auto* dialog = testsupport::findFirst<ZQDialogView>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(dialog, nullptr);
    dialog->setTextForTextBox("9876");
    dialog->okPressed();
    EXPECT_EQ(lastParams("join_room").value("password", ""), "9876");
}

TEST_F(LobbyScreensTest, TheCreateRoomPanelSendsTheChosenLevelSeatsAndPassword) {
    ZQGame* game = ZQGameManager::getInstance()->getGame("tienlen", "money");
    // These limits fix the numbers checked below. The seat stepper starts at the default of 4, so
    // one press on minus gives 3, and with two bet levels the slider runs from 1000 at one end to
    // 5000 at the other.
    game->updateData({{"min_players", 2},
                      {"max_players", 4},
                      {"default_players", 4},
                      {"bet_data", {{{"min_bet", 1000}, {"max_bet", 1000}}, {{"min_bet", 5000}, {"max_bet", 5000}}}}});
    runScene(RoomListScene::createScene(game));
    auto* list = runningLayer<RoomListScene>();
    ASSERT_NE(list, nullptr);
    tapNode(list->getCreateRoomBtn());
    // The panel is expected to leave its parent when the room has been created. The reference
    // keeps it alive so that getParent can still be asked after that.
    engine::RefPtr<ZQCreateRoomView> panel =
        testsupport::findFirst<ZQCreateRoomView>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(panel.get(), nullptr);
    ASSERT_EQ(game->getPossibleMinBets(), (std::vector<int64_t>{1000, 5000}));

    EXPECT_EQ(panel->getSeatStepper()->getValue(), 4);
    EXPECT_EQ(panel->getBetSlider()->getBet(), 1000);
    EXPECT_EQ(panel->getBetLabel()->getString(), "Cược 1.000");
    ZQHorBetSlider* slider = panel->getBetSlider();
    // The drag keeps the knob's own height and moves sideways to the slider's right end. Both
    // points are in world coordinates; the end is converted from the slider's own space, where it
    // lies at the full content width.
    const engine::Vec2 knob = NodeBox::of(slider->getKnob()).centre();
    const engine::Vec2 end = slider->convertToWorldSpace(engine::Vec2(slider->getContentSize().width, 0));
    testsupport::drag(knob, engine::Vec2(end.x, knob.y));
    peer.flush();
    EXPECT_EQ(slider->getBet(), 5000);
    EXPECT_EQ(panel->getBetLabel()->getString(), "Cược 5.000");
    tapNode(panel->getSeatStepper()->getMinusBtn());
    type(panel->getPasswordField(), "1234");
    tapNode(panel->getCreateBtn());
    json create = lastParams("create_room");
    EXPECT_EQ(create.value("requirement", 0), 5000);
    EXPECT_EQ(create.value("max_number_of_players", 0), 3);
    EXPECT_EQ(create.value("password", ""), "1234");
    // The button shows that it is loading between the tap and the answer; the answer below then
    // closes the panel and opens the table.
    EXPECT_TRUE(panel->getCreateBtn()->getIsLoading());

    answerLast("create_room", {{"game_code", "tienlen"}, {"currency_type", "money"}, {"id", 40},
                               {"max_number_of_players", 3}, {"players", {{"0", {{"id", 7}}}}}});
    run(0.05);
    EXPECT_EQ(panel->getParent(), nullptr);
    auto* table = runningLayer<ZQGameScene>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getRoom()->getId(), 40);
}

TEST_F(LobbyScreensTest, AQuickGameOpensBetLevelTilesThatJoinByLevel) {
    ZQGame* game = ZQGameManager::getInstance()->getGame("xocdia", "money");
    // With the "quick" room type the tile leads to the bet-level list and not to a list of rooms,
    // so the type is set before the tap.
    game->setRoomType(engine::Value("quick"));
    game->updateData({{"bet_data", {{{"min_bet", 500}, {"max_bet", 500}}, {{"min_bet", 2000}, {"max_bet", 2000}}}}});
    StartMenuScene* lobby = openLobby();
    tapNode(tileOf(lobby, "xocdia"));
    run(0.05);
    auto* quick = runningLayer<ZQQuickRoomListScene>();
    ASSERT_NE(quick, nullptr);
    ASSERT_EQ(quick->getBetLevelTiles().size(), game->getPossibleMinBets().size());
    ASSERT_EQ(quick->getBetLevelTiles().size(), 2u);
    // The tile shows the level with a dot between the thousands, while the request that its tap
    // sends carries the plain number 2000.
    EXPECT_EQ(quick->getBetLevelTiles()[1]->getText(), "2.000");

    tapNode(quick->getBetLevelTiles()[1]);
    EXPECT_EQ(lastParams("join_room_by_requirement").value("requirement", 0), 2000);
    // The server's refusal has an error and no response. It must leave the player on the bet-level
    // list, and the platform is asked to show ads.
    answerLast("join_room_by_requirement", json(), {{"message", "err:some_refusal"}});
    EXPECT_TRUE(sent("requestShowAds"));
    EXPECT_NE(runningLayer<ZQQuickRoomListScene>(), nullptr);
}

// The lobby asks for the players online, the notification counts and the jackpots, the bet-level
// list for the jackpots, each time it comes on screen; a room list asks for none of them.
TEST_F(LobbyScreensTest, EachScreenAsksForItsCountsAndJackpotsEveryTimeItAppears) {
    struct Case {
        const char* screen;
        // A function and not a finished scene, because the scene has to be created after the
        // director is reset and the recorded requests are cleared.
        std::function<ZQScene*()> make;
        std::size_t online, notifications, jackpots;  // per appearance
    };
    const std::vector<Case> cases = {
        {"lobby", [] { return StartMenuScene::createScene(); }, 1, 1, 1},
        {"room list", [] { return RoomListScene::createScene(ZQGameManager::getInstance()->getGame("tienlen", "money")); },
         0, 0, 0},
        {"bet-level list", [this] { return ZQQuickRoomListScene::createScene(quickGame("xocdia")); }, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        engine::Director::getInstance()->reset();
        // Requests sent for the previous case would otherwise be counted for this one.
        peer.clearOutgoing();
        runScene(c.make());
        run(0.05);
        for (std::size_t appearances = 1; appearances <= 3; ++appearances) {
            // The counts add up over the appearances and aren't cleared in between. At the third
            // check the lobby must have sent three requests of each kind, the bet-level list three
            // for the jackpots and none of the others, and the room list still none at all.
            EXPECT_EQ(sentCount("get_num_online_players"), c.online * appearances) << appearances;
            EXPECT_EQ(sentCount("get_total_number_of_notifications"), c.notifications * appearances) << appearances;
            EXPECT_EQ(sentCount("get_jackpot_data"), c.jackpots * appearances) << appearances;
            coverAndComeBack();
        }
    }
}

TEST_F(LobbyScreensTest, TheBottomBarShowsTheOnlineCountTheLobbyAskedForEachTimeItAppears) {
    StartMenuScene* lobby = openLobby();
    YWLabel* online = lobby->getBottomBar()->getOnlineLabel();
    answerLast("get_num_online_players", {{"num_online_players", 4821}});
    EXPECT_EQ(online->getString(), "4.821 người đang chơi");
    // The badge takes the unread inbox messages, 2, and not the total of 5.
    answerLast("get_total_number_of_notifications", {{"total", 5}, {"unread_inbox_messages", 2}});
    EXPECT_EQ(lobby->getBottomBar()->getInboxBadge()->getLabel()->getString(), "2");

    // Back from a room list the lobby asks again and shows the new count.
    tapNode(tileOf(lobby, "tienlen"));
    run(0.05);
    auto* list = runningLayer<RoomListScene>();
    ASSERT_NE(list, nullptr);
    tapNode(list->getBackBtn());
    run(0.05);
    // The lobby that was covered comes back as the same object, so the label pointer taken at the
    // start is still valid and keeps the old count until the second answer.
    ASSERT_EQ(runningLayer<StartMenuScene>(), lobby);
    ASSERT_EQ(sentCount("get_num_online_players"), 2u);
    EXPECT_EQ(online->getString(), "4.821 người đang chơi") << "until the answer comes";
    answerLast("get_num_online_players", {{"num_online_players", 5230}});
    EXPECT_EQ(online->getString(), "5.230 người đang chơi");
}

// The one big-win ticker goes with the player from the lobby to a room list or the bet-level list
// and back.
TEST_F(LobbyScreensTest, TheRoomListsTakeTheBigWinTickerFromTheLobbyAndGiveItBack) {
    for (const char* code : {"tienlen", "xocdia"}) {
        SCOPED_TRACE(code);
        engine::Director::getInstance()->reset();
        // Making xocdia a quick game lets the loop cover both kinds of list: tienlen leads to a
        // room list and xocdia to the bet-level list.
        if (std::string(code) == "xocdia") quickGame(code);
        StartMenuScene* lobby = openLobby();
        auto* ticker = testsupport::findFirst<ZQNotificationRunView>(lobby);
        ASSERT_NE(ticker, nullptr);

        tapNode(tileOf(lobby, code));
        run(0.05);
        auto* scene = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getRunningScene());
        ASSERT_NE(scene, nullptr);
        // Both kinds of list derive from ZQRoomListLayer, so one cast serves both rounds.
        auto* list = dynamic_cast<ZQRoomListLayer*>(scene->getMainLayer());
        ASSERT_NE(list, nullptr);
        // The pointer is the one found in the lobby, so this shows that the ticker itself was
        // moved and not copied. The lobby must have none left while the list has it.
        EXPECT_EQ(ticker->getParent(), list);
        EXPECT_EQ(testsupport::findFirst<ZQNotificationRunView>(lobby), nullptr);

        tapNode(list->getBackBtn());
        run(0.05);
        EXPECT_EQ(ticker->getParent(), lobby);
    }
}

TEST_F(LobbyScreensTest, TheChangePasswordPanelSendsOnlyAMatchingNewPassword) {
    openLobby();
    // The reference keeps the view alive after a successful change has taken it off its parent,
    // since the last check still asks it for that parent.
    engine::RefPtr<ZQChangePasswordView> view = ZQChangePasswordView::create();
    ASSERT_NE(view.get(), nullptr);
    view->display();
    struct Case {
        const char* newPassword;
        const char* repeat;
    };
    // Four ways to fail: both fields empty, either one empty, and two entries that differ in their
    // last letter. In the first case the fields are equal and still have to be refused, so
    // comparing them isn't enough.
    for (const Case& c : {Case{"", ""}, Case{"abc", ""}, Case{"", "abc"}, Case{"abc", "abd"}}) {
        // Typing replaces what the field held: "old" is entered in four rounds and is still sent
        // as "old" and not as a repetition.
        type(view->getOldPasswordField(), "old");
        type(view->getNewPasswordField(), c.newPassword);
        type(view->getRepeatPasswordField(), c.repeat);
        tapNode(view->getChangeBtn());
        EXPECT_TRUE(peer.getSentRequests("update_password").empty()) << c.newPassword << "/" << c.repeat;
        EXPECT_FALSE(view->getHintLabel()->getString().empty());
    }
    type(view->getNewPasswordField(), "fresh-one");
    type(view->getRepeatPasswordField(), "fresh-one");
    tapNode(view->getChangeBtn());
    json params = lastParams("update_password");
    EXPECT_EQ(params.value("old_password", ""), "old");
    EXPECT_EQ(params.value("password", ""), "fresh-one");

    answerLast("update_password", json(), {{"message", "err:wrong_password"}});
    EXPECT_EQ(shownErrors.size(), 1u);
    EXPECT_NE(view->getParent(), nullptr);
    // After the refusal the panel is still open with its fields filled, so a second tap sends a
    // new request, and that is the one the next answer goes to.
    tapNode(view->getChangeBtn());
    answerLast("update_password", {{"ok", true}});
    EXPECT_EQ(view->getParent(), nullptr);
}

TEST_F(LobbyScreensTest, TheEmptyRowCentresItsTextAndTakesItsColour) {
    EmptyResultCell* cell = EmptyResultCell::create(engine::Size(600, 145));
    ASSERT_NE(cell, nullptr);
    // The colour has an alpha of zero, which the last check reads back as the opacity of the layer
    // that paints the cell's background.
    cell->setBackgroundColor(engine::Color4B(0, 0, 0, 0));
    cell->updateView(engine::Value("Chưa có phòng nào."));
    YWLabel* label = cell->getMessageLabel();
    EXPECT_EQ(label->getString(), "Chưa có phòng nào.");
    // The cell is 600 by 145, so its centre lies at 300 and 72.5. The tolerance of half a unit
    // allows for rounding.
    EXPECT_NEAR(ZQUtils::getXCenter(label), 300, 0.5);
    EXPECT_NEAR(ZQUtils::getYCenter(label), 72.5, 0.5);
    EXPECT_EQ(testsupport::findFirst<engine::LayerColor>(cell)->getOpacity(), 0);
}

TEST_F(LobbyScreensTest, TheMinigameTilesThatTheAppMakesFollowTheGridOnAStripThatScrolls) {
    std::vector<std::string> asked;
    ZQLobbyEntries::get().createMinigameTile = [&asked](const std::string& code) -> engine::Node* {
        asked.push_back(code);
        // A code without a tile gets null. The lobby has to ask for every mini game on offer and
        // leave out those that gave null, so two tiles remain however many codes were asked.
        if (code != "poker_slot" && code != "queen_slot") return nullptr;
        YWNode* tile = YWNode::create();
        tile->setContentSize(engine::Size(300, 479));
        return tile;
    };
    StartMenuScene* lobby = openLobby();
    // The function refers to the local vector, so it is taken out as soon as the lobby has made
    // its tiles and before an assertion can end the test.
    ZQLobbyEntries::get().createMinigameTile = nullptr;
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(asked, ZQFeature::getInstance()->getAvailableMiniGameCodes());
    ASSERT_EQ(lobby->getMinigameTiles().size(), 2u);
    const NodeBox poker = NodeBox::of(lobby->getMinigameTiles()[0], "poker");
    const NodeBox queen = NodeBox::of(lobby->getMinigameTiles()[1], "queen");
    EXPECT_EQ(lobby->getMinigameTiles()[0]->getName(), "poker_slot");
    // The screen is 1136 wide, so the slot tiles start beyond its right edge and can't be seen
    // until the strip is moved.
    EXPECT_GE(poker.left, 1136 - 0.5f) << "after the grid's page";
    EXPECT_GT(queen.left, poker.right);
    EXPECT_GE(poker.bottom, NodeBox::of(lobby->getBottomBar()).top) << "scaled down between the bars";
    EXPECT_LE(poker.top, NodeBox::of(lobby->getTopBar()).bottom);

    // A drag that starts on a room game's tile moves the strip until the slot tiles are on screen.
    const NodeBox first = NodeBox::of(lobby->getGameTiles()[3], "tile");
    // The finger goes 900 units to the left, and the strip then has half a second to come to rest
    // before the tiles are measured again.
    testsupport::drag(first.centre(), first.centre() - engine::Vec2(900, 0), 10);
    run(0.5);
    const NodeBox moved = NodeBox::of(lobby->getMinigameTiles()[1], "queen");
    // The queen tile is the last on the strip, so with its right edge on screen the strip has
    // moved far enough to show the slot tiles.
    EXPECT_LE(moved.right, 1136 + 0.5f);
    EXPECT_TRUE(peer.getSentRequests("get_room_list").empty()) << "the drag pressed no tile";
}

TEST_F(LobbyScreensTest, TheLobbyAndTheRoomListLayTheirPartsOutApartAndOnScreenAtBothPhoneSizes) {
    ZQGame* longNamed = ZQGameManager::getInstance()->getGame("bacay", "money");
    // The name is set once on the shared game object and so holds for both screen sizes.
    longNamed->setName(engine::Value(std::string("CÀO BA CÂY ĐẤU TRƯỜNG SIÊU TỐC CUỐI TUẦN")));
    for (const engine::Size& screen : {engine::Size(1136, 640), engine::Size(2340, 1080)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.width)) + "x" + std::to_string(static_cast<int>(screen.height)));
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setOpenGLView(engine::GLView::createWithRect("lobby test", engine::Rect(0, 0, screen.width, screen.height)));
        // ZQViewUtils keeps a screen size of its own, which has to be brought up to date before
        // the lobby is built.
        ZQViewUtils::setScreenSize(director->getVisibleSize());

        StartMenuScene* lobby = openLobby();
        run(0.05);
        // The loop below pairs tiles and captions by index, so their numbers have to agree before
        // it starts.
        ASSERT_EQ(lobby->getGameTiles().size(), lobby->getCaptions().size());
        std::vector<NodeBox> boxes = {NodeBox::of(lobby->getTopBar(), "top bar"),
                                      NodeBox::of(lobby->getBottomBar(), "bottom bar")};
        auto* ticker = testsupport::findFirst<ZQNotificationRunView>(lobby);
        ASSERT_NE(ticker, nullptr) << "the big-win ticker shows once the pictures are in";
        boxes.push_back(NodeBox::of(ticker, "ticker"));
        for (std::size_t i = 0; i < lobby->getGameTiles().size(); ++i) {
            const NodeBox tile = NodeBox::of(lobby->getGameTiles()[i], "tile " + std::to_string(i));
            const NodeBox caption = NodeBox::of(lobby->getCaptions()[i], "caption " + std::to_string(i));
            // A caption has to be no wider than its tile, centred on it and wholly below it, with
            // half a unit allowed for rounding in each of the three.
            EXPECT_LE(caption.width(), tile.width() + 0.5f) << caption.what;
            EXPECT_NEAR(caption.centre().x, tile.centre().x, 0.5f) << caption.what;
            EXPECT_LE(caption.top, tile.bottom + 0.5f) << caption.what;
            boxes.push_back(tile);
            boxes.push_back(caption);
        }
        expectApartAndOnScreen(boxes, screen);
        ZQLobbyTopBar* top = lobby->getTopBar();
        ZQLobbyBottomBar* bottom = lobby->getBottomBar();
        // The parts of the top bar form a group of their own. Checked together with the bar's box,
        // which encloses them, they would count as overlapping it. The bottom bar's parts are
        // treated the same way.
        expectApartAndOnScreen({NodeBox::of(top->getSettingsBtn(), "settings"), NodeBox::of(top->getNameLabel(), "name"),
                                NodeBox::of(top->getMoneyLabel(), "gem"), NodeBox::of(top->getTopUpBtn(), "top-up")},
                               screen);
        // The count is set directly instead of answering the lobby's request. Five digits make the
        // label read "12.345" before its text, so it is measured at a realistic width.
        bottom->updateOnlinePlayers(12345);
        expectApartAndOnScreen({NodeBox::of(bottom->getOnlineLabel(), "online"), NodeBox::of(bottom->getInboxBtn(), "inbox"),
                                NodeBox::of(bottom->getCashOutBtn(), "cash-out"),
                                NodeBox::of(bottom->getChangePasswordBtn(), "change password")},
                               screen);

        runScene(RoomListScene::createScene(longNamed));
        auto* list = runningLayer<RoomListScene>();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(testsupport::findFirst<ZQNotificationRunView>(list), nullptr);
        expectApartAndOnScreen({NodeBox::of(list->getTopBar(), "top bar"),
                                NodeBox::of(testsupport::findFirst<ZQNotificationRunView>(list), "ticker"),
                                NodeBox::of(list->getBackBtn(), "back"), NodeBox::of(list->getTitle(), "title"),
                                NodeBox::of(list->getLeaderboardBtn(), "leaderboard"),
                                NodeBox::of(list->getHelpBtn(), "help"),
                                NodeBox::of(list->getRefreshBtn(), "refresh"),
                                NodeBox::of(list->getQuickJoinBtn(), "quick join"),
                                NodeBox::of(list->getCreateRoomBtn(), "create room"),
                                NodeBox::of(list->getTableView(), "rooms")},
                               screen);
        EXPECT_LT(list->getTitle()->getScale(), 1.0f) << "the long name is shrunk to the room it has";

        ZQGame* quick = quickGame("xocdia");
        // Nine levels take the place of the two that quickGame has just set again in this round.
        // The count checked below shows that they replace the old ones, as adding them would give
        // eleven.
        quick->updateData({{"bet_data",
                            {{{"min_bet", 100}}, {{"min_bet", 500}}, {{"min_bet", 1000}}, {{"min_bet", 2000}},
                             {{"min_bet", 5000}}, {{"min_bet", 10000}}, {{"min_bet", 20000}}, {{"min_bet", 50000}},
                             {{"min_bet", 100000}}}}});
        runScene(ZQQuickRoomListScene::createScene(quick));
        auto* levels = runningLayer<ZQQuickRoomListScene>();
        ASSERT_NE(levels, nullptr);
        ASSERT_EQ(levels->getBetLevelTiles().size(), 9u) << "three rows";
        ASSERT_NE(testsupport::findFirst<ZQNotificationRunView>(levels), nullptr);
        std::vector<NodeBox> levelBoxes = {NodeBox::of(levels->getTopBar(), "top bar"),
                                           NodeBox::of(testsupport::findFirst<ZQNotificationRunView>(levels), "ticker"),
                                           NodeBox::of(levels->getBackBtn(), "back"),
                                           NodeBox::of(levels->getTitle(), "title")};
        for (ZQBetLevelTile* tile : levels->getBetLevelTiles()) levelBoxes.push_back(NodeBox::of(tile, tile->getText()));
        expectApartAndOnScreen(levelBoxes, screen);
    }
}

TEST_F(LobbyScreensTest, TheSettingsAndInboxButtonsOpenTheirPanelsOverTheLobbyAndTheBadgeCountsUnread) {
    std::vector<std::pair<std::string, engine::Node*>> opened;
    ZQLobbyEntries& entries = ZQLobbyEntries::get();
    entries.openSettings = [&](engine::Node* layer) { opened.emplace_back("settings", layer); };
    entries.openInbox = [&](engine::Node* layer) { opened.emplace_back("inbox", layer); };
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    // The number is set before the lobby opens and no notification follows, so the badge has to
    // take its first value from the manager by itself.
    players->setNumberOfInboxMessages(3);
    StartMenuScene* lobby = openLobby();
    ZQBadgeNumberView* badge = lobby->getBottomBar()->getInboxBadge();
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->getLabel()->getString(), "3");

    tapNode(lobby->getTopBar()->getSettingsBtn());
    tapNode(lobby->getBottomBar()->getInboxBtn());
    // Both entries must receive the lobby layer itself. Comparing the whole list also shows that
    // each tap called its entry once and in order.
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, engine::Node*>>{{"settings", lobby}, {"inbox", lobby}}));

    // A count of 120 no longer fits and is shown as "99+". With 0 the badge is hidden, so its text
    // isn't compared.
    for (const auto& [unread, shown] : std::vector<std::pair<int32_t, std::string>>{{120, "99+"}, {0, ""}}) {
        players->setNumberOfInboxMessages(unread);
        players->notifyNumberOfNotifications();
        EXPECT_EQ(badge->isVisible(), unread > 0);
        if (unread > 0) {
            EXPECT_EQ(badge->getLabel()->getString(), shown);
        }
    }
    // Both functions refer to the local vector, so they are removed before it goes out of scope.
    entries.openSettings = nullptr;
    entries.openInbox = nullptr;
}

TEST_F(LobbyScreensTest, ARoomWithABankerShowsTheBankerInItsRow) {
    ZQGame* game = ZQGameManager::getInstance()->getGame("xocdia", "money");
    runScene(RoomListScene::createScene(game));
    answerLast("get_room_list",
               {{"game_code", "xocdia"},
                {"currency_type", "money"},
                {"rooms",
                 {{{"id", 5}, {"requirement", 1000}, {"max_number_of_players", 9}},
                  {{"id", 6},
                   {"requirement", 2000},
                   {"max_number_of_players", 9},
                   {"has_password", true},
                   {"owner_id", 88},
                   {"owner", {{"id", 88}, {"username", "chu_ban_rat_rat_dai_ten_nguoi_choi"}}}}}}});
    auto* list = runningLayer<RoomListScene>();
    ASSERT_NE(list, nullptr);
    std::vector<ZQRoomCell*> cells = testsupport::findAll<ZQRoomCell>(list->getTableView());
    ASSERT_EQ(cells.size(), 2u);
    for (ZQRoomCell* cell : cells) {
        ZQPlayerRoomCellView* banker = cell->getBankerCell();
        // The first room came without an owner. Its row still has a banker cell, but a hidden one.
        if (cell->getIdx() == 0) {
            EXPECT_FALSE(banker->isVisible());
            continue;
        }
        ASSERT_TRUE(banker->isVisible());
        // The label still holds the whole name, so it is made to fit by its scale and not by
        // cutting the text.
        EXPECT_EQ(banker->getNameLbl()->getString(), "chu_ban_rat_rat_dai_ten_nguoi_choi");
        EXPECT_LE(NodeBox::of(banker->getNameLbl()).right, NodeBox::of(cell->getLockIcon()).left)
            << "a long name is shrunk before the lock";
    }
}

// The app's lobby entries for the slot machines: the lobby observes the "money" poker machine while it
// is on screen and hands its pools to the poker tile once the game pictures are in and the device is
// in Vietnam.
TEST_F(LobbyScreensTest, OnScreenTheLobbyFollowsThePokerPoolsForThePokerTile) {
    // The app's hooks supply the function that makes the mini game tiles, so they have to be
    // installed before the lobby builds its strip.
    ZQAppHooks::install();
    StartMenuScene* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    ZQPokerSlotBtnView* tile = nullptr;
    for (engine::Node* node : lobby->getMinigameTiles()) {
        if (node->getName() == "poker_slot") tile = dynamic_cast<ZQPokerSlotBtnView*>(node);
    }
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(peer.getSentRequests("slot_ping").size(), 2u) << "the tile when it is made, the lobby when it enters";
    const auto poolShown = [&] {
        // The time run before reading lets a change of the amount finish. Where the amount must
        // stay as it is, the wait also gives an unwanted update the chance to show itself.
        run(1.1);
        return tile->getRapidView()->getMoneyLbl()->getString();
    };
    // The mega pool is the same in each push, so a change on the tile can be traced to the rapid
    // pool. At 3,000,000,000 it lies above the 32-bit signed limit of 2,147,483,647 and has to be
    // carried as a 64-bit number.
    const auto pushPools = [&](int64_t rapid) {
        push("slot_jackpot_change", {{"currency_type", "money"},
                                     {"game_code", "poker_slot"},
                                     {"jackpot_data", {{"rapid", rapid}, {"mega", 3000000000LL}}}});
    };
    // Of the two pings the newer one gets this answer. It names no major pool, and that tier has
    // to show 0.
    answerLast("slot_ping", {{"jackpot_data", {{"rapid", 1500000}, {"mega", 3000000000LL}}}});
    EXPECT_EQ(poolShown(), "1.500.000");
    EXPECT_EQ(tile->getMajorView()->getMoneyLbl()->getString(), "0") << "a tier without a pool";
    EXPECT_EQ(tile->getMegaView()->getMoneyLbl()->getString(), "3.000.000.000");

    // Outside Vietnam, or before the game pictures, the tile keeps what it shows.
    ZQSoundUtils::getInstance()->setGeoTarget("US");
    pushPools(2000000);
    EXPECT_EQ(poolShown(), "1.500.000");
    ZQSoundUtils::getInstance()->setGeoTarget("VN");
    ZQSoundUtils::getInstance()->setMainLoadStatus(false);
    pushPools(2000000);
    EXPECT_EQ(poolShown(), "1.500.000");
    // Nothing is pushed between the last check and this call, so the amount that now appears comes
    // from pools kept since the earlier push.
    lobby->didFinishDownloading(nullptr);
    EXPECT_EQ(poolShown(), "2.000.000") << "pools that came before the pictures show once they are in";
    pushPools(2500000);
    EXPECT_EQ(poolShown(), "2.500.000");

    // A screen over the lobby: it no longer observes the model.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    run(0.1);
    // The covered lobby and its tile are still alive under the pushed scene, so the label can be
    // read. It would show 4.000.000 if the lobby were still following the pools.
    pushPools(4000000);
    EXPECT_EQ(poolShown(), "2.500.000");
}
