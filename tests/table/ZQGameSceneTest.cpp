/*
 * Runs the table screen with a room and a recorded server peer, and checks its rule line, menu,
 * leave requests, notices, chat panel and profile hooks. A "leave" option becomes a register or
 * unregister request, which can be read after peer.flush(); answer() then feeds a reply back,
 * which changes the notice and the text of the leave row. show() builds the room and table that
 * the tests start from. The hooks in ZQTableLinks and the manager's current room are shared state,
 * so tests that set them put them back before they end.
 */
#include "TableFixture.h"

#include "table/ZQGamePopoverView.h"
#include "table/ZQGameScene.h"
#include "table/ZQTableLinks.h"

#include "engine/scene/actions/ScaleTo.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/Director.h"
#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "model/ZQBetEntry.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "widgets/ZQBtn.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace {

class GameSceneTest : public TableFixture {
protected:
    // Makes a new room with id 12, the number seen later in requests and hook calls, and replaces
    // the room held by the fixture. The labels and the money icon must exist for every kind of
    // table, including the one that hides its labels. Returns null if the table could not be made.
    ZQGameScene* show(ZQGame* game, int32_t requirement = 1000) {
        room = ZQRoom::create(game);
        room->setId(12);
        room->setRequirement(requirement);
        ZQGameScene* table = ZQGameScene::create(game, room.get());
        EXPECT_NE(table, nullptr);
        // EXPECT_NE lets the function go on, and the fatal ASSERT form cannot be used in a
        // function that returns a value.
        if (!table) return nullptr;
        EXPECT_NE(table->getBetLbl(), nullptr);
        EXPECT_NE(table->getRuleLbl(), nullptr);
        EXPECT_NE(table->getMoneyIcon(), nullptr);
        scene_->addChild(table);
        testsupport::nextFrame();
        return table;
    }
    // Registers player 7 as the current player. Tests that press "leave" call this first, so a
    // request that is not sent cannot be blamed on a missing player.
    ZQPlayer* signIn() {
        ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(7);
        ZQPlayerManager::getInstance()->setPlayer(player);
        return player;
    }
    // Levels are appended, and the order matters: the first one is the fallback when none matches
    // the room's requirement.
    void addLevel(ZQGame* game, int32_t minBet, int32_t maxBet) {
        engine::RefPtr<ZQBetEntry> level = ZQBetEntry::create();
        level->setMinBet(minBet);
        level->setMaxBet(maxBet);
        game->betEntries.pushBack(level.get());
    }

    engine::RefPtr<ZQRoom> room;
};

TEST_F(GameSceneTest, RuleLineShowsRuleAndBetOfTheRoom) {
    struct Case { const char* name; bool raiseBet; bool levels; int32_t requirement; const char* bet; };
    // 5000 also lies within the first level, 1000 to 10000, yet the second is expected because its
    // minimum equals the requirement. 777 equals no minimum and falls back to the first level.
    // Without levels, a raise-bet game shows no bet at all, not the plain requirement.
    const Case cases[] = {
        {"plain requirement", false, false, 25000, "25.000"},
        {"raise bet, matching level", true, true, 5000, "5K/50K"},
        {"raise bet, no matching level takes the first", true, true, 777, "1K/10K"},
        {"raise bet without levels", true, false, 1000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZQGame* bacay = game("bacay");
        bacay->setRuleShortText(engine::Value("Ba cây"));
        bacay->setProperties(c.raiseBet ? std::vector<std::string>{"raise_bet"} : std::vector<std::string>{});
        // Levels added in an earlier pass must not carry over; the last case depends on an empty
        // list.
        bacay->betEntries.clear();
        if (c.levels) {
            addLevel(bacay, 1000, 10000);
            addLevel(bacay, 5000, 50000);
        }
        ZQGameScene* table = show(bacay, c.requirement);
        EXPECT_EQ(table->getRuleLbl()->getString(), "Luật: Ba cây | Mệnh giá:");
        EXPECT_EQ(table->getBetLbl()->getString(), c.bet);
        EXPECT_GT(table->getBetLbl()->getPositionX(), table->getMoneyIcon()->getPositionX());
        // Each pass adds its own table, so the old one is taken out before the next is shown.
        table->removeFromParent();
    }
}

TEST_F(GameSceneTest, TaixiuLayerKeepsItsFrameHiddenAndSendsNoLeave) {
    ZQGameScene* layer = show(game("taixiu"));
    EXPECT_EQ(layer->getTaixiuRoom(), room.get());
    // The casts give the list one element type; pointers to different node classes would not
    // deduce to a common one.
    for (engine::Node* node : {static_cast<engine::Node*>(layer->getSettingsBtn()), static_cast<engine::Node*>(layer->getChatBtn()),
                               static_cast<engine::Node*>(layer->getTableSprite()), static_cast<engine::Node*>(layer->getRuleLbl()),
                               static_cast<engine::Node*>(layer->getBetLbl())}) {
        EXPECT_FALSE(node->isVisible());
    }
    EXPECT_EQ(layer->getBetLbl()->getString(), "");
    signIn();
    // Calls the delegate method directly, since the settings button that would open the menu is
    // hidden here.
    layer->didPressOption(layer->getPopover(), "leave");
    peer.flush();
    EXPECT_TRUE(peer.getSentRequests("register_leave").empty());
}

TEST_F(GameSceneTest, SettingsTapOpensTheMenuAndItsLeaveRowRegisters) {
    signIn();
    ZQGameScene* table = show(game("tienlen"));
    tapNode(table->getSettingsBtn());
    // Fatal, because the next tap needs the menu to be in the scene.
    ASSERT_EQ(table->getPopover()->getParent(), table);
    tapNode(table->getPopover()->getLeaveBtn());
    peer.flush();
    EXPECT_EQ(table->getPopover()->getParent(), nullptr);
    json sent = lastRequest("register_leave");
    ASSERT_FALSE(sent.is_null());
    // JSON objects compare by content, so the order of keys does not matter. The room_id of 12
    // comes from show().
    EXPECT_EQ(sent["params"], json::parse(R"({"currency_type":"money","game_code":"tienlen","room_id":12})"));
}

TEST_F(GameSceneTest, RegisteredPlayerCancelsInstead) {
    ZQPlayer* player = signIn();
    ZQGameScene* table = show(game("tienlen"));
    // The table chooses between the two requests by the room's list of registered ids, so putting
    // the player there is enough to turn "leave" into a cancel.
    room->updateWithData(json{{"register_leave_ids", {player->getIdObject()}}});
    table->didPressOption(table->getPopover(), "leave");
    peer.flush();
    EXPECT_TRUE(peer.getSentRequests("register_leave").empty());
    EXPECT_EQ(peer.getSentRequests("unregister_leave").size(), 1u);
}

TEST_F(GameSceneTest, LeaveAnswersShowOneNoticeForThreeSeconds) {
    signIn();
    ZQGameScene* table = show(game("tienlen"));
    table->didPressOption(table->getPopover(), "leave");
    peer.flush();
    answer("register_leave", json::object());
    YWLabel* first = table->getTipLbl();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), "BẠN ĐÃ ĐĂNG KÝ RỜI BÀN. ẤN LẠI ĐỂ HUỶ ĐĂNG KÝ");
    EXPECT_EQ(table->getPopover()->getLeaveBtn()->getText(), "HUỶ ĐĂNG KÝ RỜI BÀN");

    // Two of the first notice's three seconds pass before the second one replaces it. Its own
    // timer would have ended at 3.0 s, the second one's ends at 5.0 s.
    testsupport::advance(2.0);
    // The callback is called directly with an empty result and no error, so no cancel request has
    // to be sent first.
    table->unregisterLeaveCallback(ZQJsonResponse::create(json::object(), json()));
    // Held by reference so that its parent can still be checked once the table has dropped it.
    engine::RefPtr<YWLabel> second(table->getTipLbl());
    ASSERT_NE(second.get(), nullptr);
    EXPECT_EQ(testsupport::findByText(table, "BẠN ĐÃ ĐĂNG KÝ RỜI BÀN. ẤN LẠI ĐỂ HUỶ ĐĂNG KÝ"), nullptr);
    EXPECT_EQ(second->getString(), "ĐÃ BỎ ĐĂNG KÝ RỜI PHÒNG");
    EXPECT_EQ(table->getPopover()->getLeaveBtn()->getText(), "ĐĂNG KÝ RỜI BÀN");
    // Now at 3.5 s, past the end of the first timer. If that timer were still alive, it would have
    // removed the second notice.
    testsupport::advance(1.5);
    EXPECT_EQ(table->getTipLbl(), second.get()) << "the first notice's timer went with it";
    // Now at 5.1 s, just past the second notice's own end.
    testsupport::advance(1.6);
    EXPECT_EQ(table->getTipLbl(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(GameSceneTest, FailedLeaveShowsTheErrorAndChangesNothing) {
    signIn();
    ZQGameScene* table = show(game("tienlen"));
    table->didPressOption(table->getPopover(), "leave");
    peer.flush();
    // A null result with an error object is the failure reply. It must reach the error list
    // without showing a notice or changing the leave row.
    answer("register_leave", nullptr, json{{"message", "err:busy"}});
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(table->getTipLbl(), nullptr);
    EXPECT_EQ(table->getPopover()->getLeaveBtn()->getText(), "ĐĂNG KÝ RỜI BÀN");
}

TEST_F(GameSceneTest, OtherOptionsAndOwnerOnAPlainTableDoNothing) {
    signIn();
    ZQGameScene* table = show(game("bacay"));
    // The child count is compared afterwards, so a panel or notice added by any of these options
    // would show up.
    size_t children = table->getChildren().size();
    for (const char* option : {"owner", "result", "nonsense"}) table->didPressOption(table->getPopover(), option);
    peer.flush();
    EXPECT_TRUE(peer.getSentRequests("register_leave").empty());
    EXPECT_EQ(table->getChildren().size(), children);
}

TEST_F(GameSceneTest, ChatTapOpensOnePanelForTheRoomThroughTheHooks) {
    std::vector<std::string> calls;
    // The three hooks are given in order: create, update, close for turn. Each one logs the room
    // id, or a fixed text, so the test can check the exact sequence.
    ZQTableLinks::shared().chatPanel =
        {[&](const engine::Size&, ZQRoom* r, bool taixiu) {
             calls.push_back(std::string(taixiu ? "create taixiu " : "create ") + std::to_string(r->getId()));
             return static_cast<engine::Node*>(YWNode::create());
         },
         [&](engine::Node*, ZQRoom* r, bool taixiu) {
             calls.push_back(std::string(taixiu ? "update taixiu " : "update ") + std::to_string(r->getId()));
         },
         [&](engine::Node*) { calls.push_back("close for turn"); }};
    ZQGameScene* table = show(game("tienlen"));
    // The turn asks nothing of a panel never made.
    table->closeChatPanelBecauseYourTurn();
    tapNode(table->getChatBtn());
    engine::Node* panel = table->getChatPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), table);
    // Closing takes the panel off the table, but the table keeps it. The next press must show the
    // same node again and call only the update hook.
    panel->removeFromParent();
    table->chatPressed(nullptr, nullptr);
    EXPECT_EQ(table->getChatPanel(), panel);
    table->closeChatPanelBecauseYourTurn();
    // A second table with a new room, again with id 12. It keeps its panel in a separate slot and
    // passes true to the hooks.
    ZQGameScene* layer = show(game("taixiu"));
    layer->chatPressed(nullptr, nullptr);
    EXPECT_NE(layer->getTaixiuChatPanel(), nullptr);
    // The first opening creates and then updates; the reopening only updates. The close call made
    // before any panel existed left no entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"create 12", "update 12", "update 12", "close for turn",
                                               "create taixiu 12", "update taixiu 12"}));
    ZQTableLinks::shared().chatPanel = {};
}

TEST_F(GameSceneTest, AChatPanelClosedDuringAPressAnimationGoesWholeWithTheTable) {
    engine::RefPtr<engine::Node> button;
    // Update and close are left empty, so opening the panel also has to work with the create hook
    // alone.
    ZQTableLinks::shared().chatPanel = {[&](const engine::Size&, ZQRoom*, bool) {
                                            YWNode* panel = YWNode::create();
                                            // This reference outlives the panel, which lets the
                                            // test inspect the button after everything else is
                                            // gone.
                                            button.reset(YWNode::create());
                                            panel->addChild(button.get());
                                            return static_cast<engine::Node*>(panel);
                                        },
                                        nullptr, nullptr};
    ZQGameScene* table = show(game("tienlen"));
    table->chatPressed(nullptr, nullptr);
    ASSERT_NE(button.get(), nullptr);
    // A phrase tapped: its button starts the press animation and the panel closes on sending,
    // kept by the table for its next opening.
    button->runAction(engine::ScaleTo::create(0.2f, 0.9f));
    // False skips the cleanup that would stop running actions, so the 0.2 s scaling is still
    // registered on the button when the panel leaves the tree.
    table->getChatPanel()->removeFromParentAndCleanup(false);
    testsupport::nextFrame();
    // The panel is no longer a child, so removing the table does not reach it through the tree.
    // The table has to clean it up through its own reference.
    table->removeFromParent();
    testsupport::nextFrame();
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    EXPECT_EQ(actions->getNumberOfRunningActionsInTarget(button.get()), 0u);
    EXPECT_EQ(button->getReferenceCount(), 1u) << "only this test holds the button";
    ZQTableLinks::shared().chatPanel = {};
}

TEST_F(GameSceneTest, SeatInfoOpensTheSeatedPlayersProfileThroughTheHooks) {
    std::vector<std::string> calls;
    ZQTableLinks::shared().seats =
        {[&](const engine::Size& size, ZQPlayer* player) {
             calls.push_back("profile " + player->getUsername().asString() + " " +
                             std::to_string(static_cast<int>(size.width)));
         },
         [&](engine::Node* layer, const engine::Size&) {
             calls.push_back(layer ? "friends" : "friends without layer");
         }};
    ZQGameScene* table = show(game("tienlen"));
    // A width of 900 lets the log show that the hook receives the table's own size.
    table->setContentSize(engine::Size(900, 600));
    ZQPlayer* seated = ZQPlayerManager::getInstance()->getPlayer(7);
    seated->setUsername(engine::Value("lan"));
    room->addPlayer(seated, 1);
    ZQGameManager::getInstance()->setCurrentRoom(room.get());

    // The argument is the player id, 7, not the 1 passed to addPlayer. Id 8 belongs to nobody in
    // this room.
    table->openSeatInfo(7);
    // An empty seat: the friend list is not among the features, so nothing opens.
    table->openSeatInfo(8);
    // A null player is refused before the hook runs, so the log gains no entry.
    EXPECT_FALSE(table->openProfile(nullptr));
    EXPECT_TRUE(table->openFriendList());
    EXPECT_EQ(calls, (std::vector<std::string>{"profile lan 900", "friends"}));
    // The manager outlives this test and must not keep pointing at its room.
    ZQGameManager::getInstance()->setCurrentRoom(nullptr);

    ZQTableLinks::shared().seats = {};
    // With the hooks empty, both calls report false, even for a valid player.
    EXPECT_FALSE(table->openProfile(seated));
    EXPECT_FALSE(table->openFriendList());
}

}  // namespace
