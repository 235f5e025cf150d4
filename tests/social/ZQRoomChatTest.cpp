/*
 * Drives the room chat panel, the table's chat button and the message bubble by taps and server
 * pushes, and checks both what goes out and what is shown. A test starts signed in as player 1001
 * with room_, id 31, as the current room. Its single panel comes from openPanel and is taken off
 * and put back on the scene rather than remade, so state left by one opening can be checked in the
 * next. Sent text reaches the chat list only when a push brings it back, so the outgoing and
 * incoming sides are driven separately.
 */
#include "SocialFixture.h"

#include "app/ZQAppHooks.h"
#include "social/chat/ZQLogView.h"
#include "social/chat/ZQMessageBubbleView.h"
#include "social/chat/ZQMessageView.h"
#include "social/chat/ZQPartialChatLogView.h"
#include "social/ZQSocialLooks.h"
#include "social/ZQTextHeightCache.h"

#include "kit/YWLabel.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQLog.h"
#include "model/ZQMessage.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerView.h"
#include "table/ZQTableLinks.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"

#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Sprite.h"

#include "support/FrameStepping.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

class RoomChatTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        signIn(1001, "lan_nguyen");
        room_ = room(game("xocdia"), 1000, 3, 9);
        room_->setId(31);
        ZQGameManager::getInstance()->setCurrentRoom(room_);
    }
    void releaseTestObjects() override {
        // Runs after tests that never set a Tài Xỉu room as well. The room is taken from the
        // manager while the manager still exists, before the base fixture's own release.
        ZQGameManager::getInstance()->setTaixiuRoom(nullptr);
        SocialFixture::releaseTestObjects();
    }

    // Makes the panel on the first call and reuses it afterwards, so the typed text and the
    // selected tab carry over. The tests close the panel before they call this again, since it
    // adds the panel to the scene each time.
    ZQPartialChatLogView* openPanel() {
        if (!panel_) {
            // The entry in kept lets a test go on asking the panel for its parent, dialog and
            // lists after closing has taken it off the scene.
            panel_ = ZQPartialChatLogView::create(scene->getContentSize(), room_);
            kept.emplace_back(panel_);
        }
        panel_->updateData(room_);
        scene->addChild(panel_);
        testsupport::nextFrame();
        return panel_;
    }
    // The push is flushed before this returns, so a test can look at the lists or the bubble on
    // the next line.
    void pushMessage(int32_t roomId, int32_t from, const std::string& name, const std::string& text) {
        push("room_receive_message", {{"room", {{"id", roomId}}},
                                      {"from_player", {{"id", from}, {"username", name}}},
                                      {"message", text}});
    }
    // Types into the panel's dialog and confirms it.
    void typeAndSend(const std::string& text) {
        // Needs an earlier openPanel, as panel_ is null until then.
        tapNode(panel_->getEntryField());
        ZQDialogView* dialog = panel_->getTextDialog();
        // ASSERT_EQ leaves only this helper: on a failure nothing is typed, but the calling test
        // goes on with its next line.
        ASSERT_EQ(dialog->getParent(), scene);
        dialog->getTextBox()->injectText(text);
        tapNode(dialog->getOkBtn());
    }
    std::vector<std::string> sentMessages() const {
        std::vector<std::string> texts;
        // A request without a message field shows up as "?", which tells it apart from one that
        // sent an empty text.
        for (const json& params : sent("chat_in_room")) texts.push_back(params.value("message", "?"));
        return texts;
    }
    // Asks the list itself in its role as the table's data source, so this is the number of rows
    // shown, not the number of messages the room holds.
    static ssize_t rows(ZQRoomLinesView* list) {
        return list->numberOfCellsInTableView(list->getTableView());
    }

    ZQRoom* room_ = nullptr;
    ZQPartialChatLogView* panel_ = nullptr;
};

TEST_F(RoomChatTest, TypedTextAndQuickPhrasesGoOutAsChatInRoomAndClose) {
    openPanel();
    typeAndSend("xin chào cả bàn");
    // Fatal on purpose, because the next check indexes the first request.
    ASSERT_EQ(sent("chat_in_room").size(), 1u);
    // Compares the whole object, so an extra field fails as surely as a missing one. The outer
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(sent("chat_in_room")[0],
              (json{{"game_code", "xocdia"}, {"currency_type", "money"}, {"room_id", 31}, {"message", "xin chào cả bàn"}}));
    EXPECT_EQ(panel_->getParent(), nullptr);
    EXPECT_EQ(panel_->getTextDialog()->getParent(), nullptr);
    // Nothing is shown before the server pushes the message back.
    EXPECT_EQ(rows(panel_->getChatList()), 0);

    openPanel();
    EXPECT_EQ(panel_->getTextDialog()->getText(), "") << "the next opening starts empty";
    tapNode(panel_->getChatList()->getPhraseButtons()[2]);
    EXPECT_EQ(sentMessages().back(), "Cho mày chết");
    EXPECT_EQ(panel_->getParent(), nullptr);

    // Cancel sends nothing and keeps the text for the next opening.
    openPanel();
    tapNode(panel_->getEntryField());
    panel_->getTextDialog()->getTextBox()->injectText("để sau");
    tapNode(panel_->getTextDialog()->getCancelBtn());
    // The two are the typed line and the quick phrase from above; the cancelled text adds no
    // third.
    EXPECT_EQ(sentMessages().size(), 2u);
    EXPECT_EQ(panel_->getParent(), nullptr);
    EXPECT_EQ(panel_->getTextDialog()->getText(), "để sau");
}

TEST_F(RoomChatTest, TextsAreSentAsTyped) {
    std::string longLine;
    // The letter takes three bytes in UTF-8 as a single code point, so the long case is 250 * 3 +
    // 3 = 753 bytes. A limit counted in bytes or in letters would show up as a shortened text.
    for (int i = 0; i < 250; ++i) longLine += "ệ";
    for (const std::string& typed : {std::string(), std::string("  hai khoảng trắng  "), longLine + "xyz"}) {
        openPanel();
        // Empties the box before each case, so that what is sent can only be this case's text.
        panel_->getTextDialog()->setTextForTextBox("");
        typeAndSend(typed);
        EXPECT_EQ(sentMessages().back(), typed) << typed.size() << " bytes typed";
    }
}

TEST_F(RoomChatTest, PushedMessagesOfItsOwnRoomFillTheChatListNewestAtTheBottom) {
    openPanel();
    ZQMessageView* chat = panel_->getChatList();
    engine::TableView* table = chat->getTableView();
    pushMessage(31, 2002, "minh", "chào");
    pushMessage(31, 2003, "thu", "vào đi");
    EXPECT_EQ(rows(chat), 2);
    const engine::Vec2 top = table->getContentOffset();
    EXPECT_FLOAT_EQ(top.y, table->minContainerOffset().y) << "two rows fit: the list does not scroll";

    // Together with the two rows above this makes 32, enough to outgrow the view, which the height
    // check below confirms before the scroll position is judged.
    for (int i = 0; i < 30; ++i) pushMessage(31, 2002, "minh", "tin số " + std::to_string(i));
    EXPECT_EQ(rows(chat), 32);
    EXPECT_GT(table->getContentSize().height, table->getViewSize().height);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->maxContainerOffset().y) << "the newest row at the bottom";

    // A message for the Tài Xỉu room, even one with the same id, stays out of the table's chat.
    ZQRoom* taixiu = room(game("taixiu"), 0, 0, 0);
    // Gives both rooms id 31, so the id alone cannot tell them apart.
    taixiu->setId(31);
    ZQGameManager::getInstance()->setTaixiuRoom(taixiu);
    // With no current table room, the Tài Xỉu room is the one left for the push to match, while
    // the list still holds room_ and its 32 rows.
    ZQGameManager::getInstance()->setCurrentRoom(nullptr);
    pushMessage(31, 2004, "tx", "tài!");
    EXPECT_EQ(chat->getRoom(), room_);
    EXPECT_EQ(rows(chat), 32);
}

// A list longer than the shared cache of measured texts is measured once: a reload takes the heights
// of the lines it still shows from the reload before, and measures only what is new.
TEST_F(RoomChatTest, AReloadMeasuresOnlyTheLinesItHasNotShownBefore) {
    const std::size_t lines = 5000;
    // Raises the room's limit to the number of lines added, so none drops out while the list is
    // filled.
    room_->setKeptLines(lines);
    ZQPlayer* sender = ZQPlayerManager::getInstance()->getPlayer(2002);
    const auto add = [&](const std::string& text) {
        engine::RefPtr<ZQMessage> message(ZQMessage::create());
        message->setPlayer(sender);
        message->setMessage(engine::Value(text));
        room_->addMessage(message.get());
    };
    for (std::size_t i = 0; i < lines; ++i) add("tin số " + std::to_string(i));
    openPanel();
    ZQMessageView* chat = panel_->getChatList();
    // Gives the list a full set of heights of its own before the shared cache is emptied.
    chat->reloadData();
    const float height = chat->getTableView()->getContentSize().height;

    // From here the size of the shared cache counts the measuring done: a text measured again
    // would put an entry back.
    ZQTextHeightCache::shared().clear();
    chat->reloadData();
    EXPECT_EQ(ZQTextHeightCache::shared().size(), 0u) << "nothing measured again";
    EXPECT_FLOAT_EQ(chat->getTableView()->getContentSize().height, height);

    add("một tin mới");
    chat->reloadData();
    EXPECT_EQ(ZQTextHeightCache::shared().size(), 1u) << "only the new line";
    // The room is at its limit, so the 5001st line pushes out the oldest and the count stays at
    // 5000.
    EXPECT_EQ(rows(chat), static_cast<int>(lines));
}

TEST_F(RoomChatTest, LogLinesFollowTheRoomAndANullRoomLeavesBothListsAsTheyAre) {
    openPanel();
    ZQLog* line = ZQLog::create();
    line->setLog(engine::Value("Ván 12: minh thắng 5.000"));
    ZQGameManager::getInstance()->addLog(line);
    EXPECT_EQ(rows(panel_->getLogList()), 1);
    pushMessage(31, 2002, "minh", "chào");
    EXPECT_EQ(rows(panel_->getChatList()), 1);

    // Only the panel lets go of its room; both lists keep the one row each that they had.
    panel_->updateData(nullptr);
    EXPECT_EQ(panel_->getRoom(), nullptr);
    EXPECT_EQ(rows(panel_->getChatList()), 1);
    EXPECT_EQ(rows(panel_->getLogList()), 1);
    EXPECT_EQ(panel_->getChatList()->getRoom(), room_) << "the lists hold the room of the lines they show";
    // Without a room a phrase sends nothing.
    tapNode(panel_->getChatList()->getPhraseButtons()[0]);
    EXPECT_TRUE(sent("chat_in_room").empty());
}

TEST_F(RoomChatTest, ARoomKeepsOnlyItsNewestLines) {
    // Pushes "tin 0" up to "tin kKeptLines + 4", five more than the room keeps. Numbers 0 to 4
    // fall out at the front, which leaves "tin 5" as the oldest.
    for (int i = 0; i < static_cast<int>(ZQRoom::kKeptLines) + 5; ++i) {
        pushMessage(31, 2002, "minh", "tin " + std::to_string(i));
    }
    // Fatal because front() and back() on an empty list would be undefined.
    ASSERT_EQ(room_->getMessages().size(), ZQRoom::kKeptLines);
    EXPECT_EQ(room_->getMessages().front()->getMessage().asString(), "tin 5");
    EXPECT_EQ(room_->getMessages().back()->getMessage().asString(), "tin " + std::to_string(ZQRoom::kKeptLines + 4));
}

TEST_F(RoomChatTest, TabsSwapTheirPicturesAndTheListAndTheLastTabStaysSelected) {
    providePictures({ZQSocialLooks::kTabFile, ZQSocialLooks::kSelectedTabFile});
    openPanel();
    for (int i = 0; i < 30; ++i) pushMessage(31, 2002, "minh", "tin " + std::to_string(i));
    engine::TableView* table = panel_->getChatList()->getTableView();
    // The pushes leave the list at its newest row, so it is moved away first; otherwise the check
    // after the tap would pass without any scrolling.
    table->setContentOffset(table->minContainerOffset());
    tapNode(panel_->getChatTabBtn());
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->maxContainerOffset().y) << "the selected tab scrolls down";

    tapNode(panel_->getLogTabBtn());
    EXPECT_EQ(panel_->getSelectedTab(), ZQPartialChatLogView::LogTab);
    EXPECT_EQ(pictureOf(panel_->getLogTabBtn()->getBackground()), ZQSocialLooks::kSelectedTabFile);
    EXPECT_EQ(pictureOf(panel_->getChatTabBtn()->getBackground()), ZQSocialLooks::kTabFile);
    EXPECT_FALSE(panel_->getChatList()->isVisible());
    EXPECT_TRUE(panel_->getLogList()->isVisible());

    // The close by the outside area happens with the log tab selected, and the reopened panel is
    // the same object, so the tab must still be selected.
    tapNode(panel_->getOutsideArea());
    EXPECT_EQ(panel_->getParent(), nullptr);
    openPanel();
    EXPECT_EQ(panel_->getSelectedTab(), ZQPartialChatLogView::LogTab);
    EXPECT_TRUE(panel_->getLogList()->isVisible());
    tapNode(panel_->getCloseBtn());
    EXPECT_EQ(panel_->getParent(), nullptr);
}

TEST_F(RoomChatTest, TheTableMakesOnePanelAndThePlayersTurnClosesItWithItsDialog) {
    ZQAppHooks::install();
    ZQGameScene* table = ZQGameScene::create(game("tienlen"), room_);
    kept.emplace_back(table);
    scene->addChild(table);
    // Called before any chat panel has been opened, to show that the turn may come with nothing to
    // close.
    table->closeChatPanelBecauseYourTurn();
    tapNode(table->getChatBtn());
    auto* chat = dynamic_cast<ZQPartialChatLogView*>(table->getChatPanel());
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(chat->getParent(), table);
    tapNode(chat->getEntryField());
    ASSERT_NE(chat->getTextDialog()->getParent(), nullptr);

    // The dialog is open over the panel at this point. Both have to go, and the check below shows
    // that nothing half typed is sent.
    table->closeChatPanelBecauseYourTurn();
    EXPECT_EQ(chat->getTextDialog()->getParent(), nullptr);
    EXPECT_EQ(chat->getParent(), nullptr);
    EXPECT_TRUE(sent("chat_in_room").empty());
    // Opens the chat once more without a tap; the pointer must equal the first panel, not just be
    // of the same type.
    table->chatPressed(nullptr, nullptr);
    EXPECT_EQ(table->getChatPanel(), chat) << "kept for the table's lifetime";
    // The links object is shared by the whole test program, so the entry is emptied here rather
    // than carried into the next test.
    ZQTableLinks::shared().chatPanel = {};
    table->removeFromParent();
}

TEST_F(RoomChatTest, TheSendersSeatShowsTheBubbleUntilFourSecondsAfterTheLatestMessage) {
    ZQAppHooks::install();
    ZQPlayer* minh = player(2002, "minh");
    ZQPlayerView* seat = ZQPlayerView::create(ZQPlayerViewSideLeft, engine::Size(200, 200), room_->getGame());
    seat->setPosition(400, 200);
    // The seat gets player 2002, the sender id of the pushes below; 2003 later stands for somebody
    // at another seat.
    seat->setData(minh, room_->getGame(), room_, false, 0);
    scene->addChild(seat);
    auto* bubble = dynamic_cast<ZQMessageBubbleView*>(seat->getMessageBubbleView());
    ASSERT_NE(bubble, nullptr);

    pushMessage(31, 2002, "minh", "chào cả nhà");
    EXPECT_EQ(bubble->getParent(), scene);
    EXPECT_EQ(bubble->getLabel()->getString(), "chào cả nhà");
    // The second message comes 3 s after the first. At 3 + 3.5 = 6.5 s the first one's 4 s are
    // long over, so a bubble still up proves the restart. Another 0.6 s makes 4.1 s since the
    // second message, and the bubble is gone.
    testsupport::advance(3);
    pushMessage(31, 2002, "minh", "nhanh lên");
    testsupport::advance(3.5);
    EXPECT_EQ(bubble->getParent(), scene) << "the second message starts the 4 seconds again";
    EXPECT_EQ(bubble->getLabel()->getString(), "nhanh lên");
    testsupport::advance(0.6);
    EXPECT_EQ(bubble->getParent(), nullptr);

    pushMessage(31, 2003, "thu", "không phải ghế này");
    EXPECT_EQ(bubble->getParent(), nullptr);
    ZQTableLinks::shared().messageBubble = {};
    seat->removeFromParent();
}

TEST_F(RoomChatTest, TheBubbleCutsTextsPastThirtyTwoBytesBetweenLetters) {
    ZQMessageBubbleView* bubble = ZQMessageBubbleView::create(engine::Size(165, 50));
    ASSERT_NE(bubble, nullptr);
    const std::string thirtyOne(31, 'a');
    // With 31 letters in front, "b" makes exactly 32 bytes and stays whole. "bc" makes 33, so 32
    // are kept and dots added. The three-byte letter would be split at byte 32, so it is dropped
    // entirely and 31 bytes remain before the dots. An empty text gets no dots.
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {thirtyOne + "b", thirtyOne + "b"},
        {thirtyOne + "bc", thirtyOne + "b..."},
        {thirtyOne + "ệ", thirtyOne + "..."},
        {"", ""},
    };
    for (const auto& c : cases) {
        engine::RefPtr<ZQMessage> message(ZQMessage::create());
        message->setMessage(engine::Value(c.text));
        bubble->updateData(message.get());
        EXPECT_EQ(bubble->getLabel()->getString(), c.shown);
        // The background keeps the bubble's full width whatever the length of the text, the empty
        // one included.
        EXPECT_FLOAT_EQ(bubble->getBackground()->getContentSize().width, bubble->getContentSize().width);
    }
}

}  // namespace
