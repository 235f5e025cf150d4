/*
 * Exercises the notification panel with its two lists, friend requests and gifts, from opening to
 * closing. Answers go to the player manager, whose lists the panel follows: a change is shown at
 * once, unless the list is in the middle of its own refresh, when the old rows stay until that
 * ends. Tapping a button in a row only sends a request; the row leaves when a successful answer
 * arrives. Tests therefore open the panel, answer both lists and let their refreshes end before
 * they touch any row.
 */
#include "NotificationFixture.h"

#include "social/ZQFriendRequestCell.h"
#include "social/ZQOtherNotificationCell.h"
#include "social/ZQSocialTexts.h"
#include "social/notifications/ZQFriendRequestListView.h"
#include "social/notifications/ZQOtherNotificationListView.h"
#include "social/notifications/ZQPartialNotificationView.h"

#include "kit/YWLabel.h"
#include "model/ZQNotification.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQViewUtils.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

#include "support/FrameStepping.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

constexpr const char* kRequestList = "get_friend_request_notification_list";
constexpr const char* kGiftList = "get_other_notification_list";

// The id inside from_player is the one that accepting or declining sends back as from_player_id.
json requestEntry(int32_t id, const std::string& name) {
    return {{"data", {{"from_player", {{"id", id}, {"username", name}, {"is_online", true}}}}}};
}

// The id is sent back as gift_id when a gift is claimed or declined. The day of created_at appears
// in the title of a weekly prize, here as 13/11/2023.
json giftEntry(int32_t id, const std::string& giftType) {
    return {{"notification_type", "gift"},
            {"data",
             {{"id", id},
              {"gift_type", giftType},
              {"created_at", "2023-11-13T08:00:00Z"},
              {"expired_at", "2023-11-17T22:13:20Z"},
              {"money", 1000000},
              {"data", {{"rank", 2}, {"game_code", nullptr}}}}}};
}

class NotificationPanelTest : public NotificationFixture {
protected:
    void SetUp() override {
        NotificationFixture::SetUp();
        signIn(1001, "lan_nguyen");
    }
    void TearDown() override {
        // The panel is let go before the base fixture takes down what it was shown in.
        held_.reset();
        NotificationFixture::TearDown();
    }
    ZQPartialNotificationView* open() {
        panel_ = ZQPartialNotificationView::displayOnView(scene, scene->getContentSize());
        // Holding the new panel also releases the one from an earlier open(), so a test can open
        // several in turn. Until then panel_ stays readable even after its panel has closed.
        held_.reset(panel_);
        testsupport::nextFrame();
        return panel_;
    }
    // Answers both lists' requests and lets their refreshes end.
    void answerLists(const json& requests, const json& gifts) {
        answerLast(kRequestList, {{"results", requests}});
        answerLast(kGiftList, {{"results", gifts}});
        testsupport::advance(1.5);
    }
    // Both lists are handled through their common base, so the same checks can run on either tab.
    ZQNotificationListView* listOf(bool gifts) const {
        if (gifts) return panel_->getOtherNotificationList();
        return panel_->getFriendRequestList();
    }
    // Asks the list for its row count instead of counting cells, so rows out of view are included.
    // The placeholder counts too: an empty list that has been answered has 1 row, one not yet
    // answered has 0.
    static ssize_t rows(ZQNotificationListView* list) {
        return list->getList()->numberOfCellsInTableView(list->getList()->getTableView());
    }
    // Gives null both for a row that has no cell at the moment, such as one out of view, and for a
    // cell of another class. A non-null result therefore also proves which kind of row it is.
    template <typename Cell>
    static Cell* row(ZQNotificationListView* list, ssize_t idx) {
        return dynamic_cast<Cell*>(list->getList()->getTableView()->cellAtIndex(idx));
    }

    ZQPartialNotificationView* panel_ = nullptr;
    engine::RefPtr<ZQPartialNotificationView> held_;  // read after a close has let it go
};

TEST_F(NotificationPanelTest, BothListsAskAsThePanelOpensAndTheFriendRequestsShowFirst) {
    open();
    EXPECT_EQ(sent(kRequestList).size(), 1u);
    // The hidden gift list asks as well, which is why tapping its tab later needs no request.
    EXPECT_EQ(sent(kGiftList).size(), 1u);
    EXPECT_EQ(rows(listOf(false)), 0) << "no row before the first answer";
    EXPECT_EQ(panel_->getSelectedTab(), ZQPartialNotificationView::FriendRequestTab);
    EXPECT_TRUE(listOf(false)->isVisible());
    EXPECT_FALSE(listOf(true)->isVisible());

    tapNode(panel_->getOtherNotificationTabBtn());
    EXPECT_EQ(panel_->getSelectedTab(), ZQPartialNotificationView::OtherNotificationTab);
    EXPECT_FALSE(listOf(false)->isVisible());
    EXPECT_TRUE(listOf(true)->isVisible());
    tapNode(panel_->getFriendRequestTabBtn());
    EXPECT_TRUE(listOf(false)->isVisible());
    EXPECT_EQ(sent(kRequestList).size(), 1u) << "a tab only shows its list";
}

TEST_F(NotificationPanelTest, FriendRequestsAreRowsOfTheListWidthBy102) {
    open();
    // Two entries in braces become a JSON array, since neither is a pair that starts with a
    // string.
    answerLists({requestEntry(7, "minh"), requestEntry(8, "thu")}, json::array());
    ZQNotificationListView* list = listOf(false);
    ASSERT_EQ(rows(list), 2);
    auto* first = row<ZQFriendRequestCell>(list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNameLbl()->getString(), "minh");
    EXPECT_EQ(row<ZQFriendRequestCell>(list, 1)->getNameLbl()->getString(), "thu");
    EXPECT_FLOAT_EQ(first->getContentSize().width, list->getList()->getTableView()->getViewSize().width);
    // The expected height goes through the same scaling helper, so it is not a bare 102 on every
    // screen size.
    EXPECT_FLOAT_EQ(first->getContentSize().height, ZQViewUtils::sizeForYSize(102));
}

TEST_F(NotificationPanelTest, GiftsAreRowsAsHighAsTheirDescription) {
    open();
    answerLists(json::array(), {giftEntry(5, "register_gift"), giftEntry(6, "leaderboard_total_gain_weekly")});
    ZQNotificationListView* list = listOf(true);
    ASSERT_EQ(rows(list), 2);
    const engine::Vector<ZQNotification*> shown = list->getShownNotifications();
    for (ssize_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* cell = row<ZQOtherNotificationCell>(list, i);
        ASSERT_NE(cell, nullptr);
        // Compares pointers, so each cell has to hold the notification at its own index and not
        // merely an equal one.
        EXPECT_EQ(cell->getNotification(), shown.at(static_cast<size_t>(i)));
        EXPECT_FLOAT_EQ(cell->getContentSize().width, list->getList()->getTableView()->getViewSize().width);
        // The table and the cell have to agree on the height, or rows would overlap or leave gaps.
        EXPECT_FLOAT_EQ(cell->getContentSize().height, ZQOtherNotificationCell::heightOfCell(cell->getNotification()));
    }
    EXPECT_EQ(row<ZQOtherNotificationCell>(list, 0)->getTitleLbl()->getString(), "Chào mừng đã đến Pelnor3535");
    EXPECT_GT(row<ZQOtherNotificationCell>(list, 1)->getContentSize().height,
              row<ZQOtherNotificationCell>(list, 0)->getContentSize().height)
        << "the longer description wraps to more lines";
}

TEST_F(NotificationPanelTest, AnEmptyListShowsOnePlaceholderRow) {
    // Both lists use the same message and height for their placeholder, so one loop covers them,
    // with a fresh panel each time.
    for (bool gifts : {false, true}) {
        SCOPED_TRACE(gifts ? "gifts" : "friend requests");
        open();
        answerLists(json::array(), json::array());
        ZQNotificationListView* list = listOf(gifts);
        ASSERT_EQ(rows(list), 1);
        auto* empty = row<EmptyResultCell>(list, 0);
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->getMessageLabel()->getString(), "Không có lời mời.");
        EXPECT_FLOAT_EQ(empty->getContentSize().height, ZQViewUtils::sizeForYSize(145));
        EXPECT_FLOAT_EQ(empty->getContentSize().width, list->getList()->getTableView()->getViewSize().width);
        panel_->closeAll();
    }
}

TEST_F(NotificationPanelTest, EachListReloadsWhenTheManagersListChanges) {
    open();
    // Single entries are wrapped with json::array because braces around one JSON value may be
    // taken as a plain copy, depending on the compiler.
    answerLists(json::array({requestEntry(7, "minh")}), json::array({giftEntry(5, "register_gift")}));
    ASSERT_EQ(rows(listOf(false)), 1);

    // Another screen's request: the answer is shown at once.
    ZQPlayerManager* manager = ZQPlayerManager::getInstance();
    manager->fetchFriendRequestNotificationList();
    // No time is advanced after this answer. The list is not refreshing itself, so the new rows
    // have to be there immediately.
    answerLast(kRequestList, {{"results", {requestEntry(8, "thu"), requestEntry(9, "tuan")}}});
    ASSERT_EQ(rows(listOf(false)), 2);
    EXPECT_EQ(row<ZQFriendRequestCell>(listOf(false), 1)->getNameLbl()->getString(), "tuan");
    EXPECT_EQ(rows(listOf(true)), 1) << "the gift list keeps its rows";

    manager->fetchOtherNotificationList();
    answerLast(kGiftList, {{"results", json::array()}});
    ASSERT_EQ(rows(listOf(true)), 1);
    // The gift list is down to its placeholder while the friend requests keep both rows: a change
    // of one list must not disturb the other.
    EXPECT_NE(row<EmptyResultCell>(listOf(true), 0), nullptr);
    EXPECT_EQ(rows(listOf(false)), 2);
}

// The manager empties its list as its next answer arrives; during a pull the rows shown stay until
// the refresh ends, and the table still sizes them from their notifications, the rows out of view
// (which no cell holds) too.
TEST_F(NotificationPanelTest, RowsKeepTheirNotificationsWhileARefreshHoldsTheNewList) {
    open();
    json gifts = json::array();
    // Eight rows are more than the table can show, which leaves the last one without a cell to
    // keep its notification alive.
    for (int32_t id = 1; id <= 8; ++id) gifts.push_back(giftEntry(id, "leaderboard_biggest_win_weekly"));
    answerLists(json::array(), gifts);
    ZQNotificationListView* list = listOf(true);
    ASSERT_EQ(rows(list), 8);
    ASSERT_EQ(list->getList()->getTableView()->cellAtIndex(7), nullptr) << "the last row is out of view";
    // The list's own refresh, in contrast to a fetch through the manager, is what holds the new
    // answer back.
    list->getList()->refresh();
    ASSERT_EQ(sent(kGiftList).size(), 2u);
    answerLast(kGiftList, {{"results", json::array({giftEntry(9, "register_gift")})}});
    // The manager already has the single new gift while the list still counts eight rows, so those
    // rows can no longer rely on the manager's list.
    EXPECT_EQ(ZQPlayerManager::getInstance()->getOtherNotifications()->size(), 1u);
    ASSERT_EQ(rows(list), 8);
    engine::TableView* table = list->getList()->getTableView();
    // Reloading makes the table ask for the row heights again, and scrolling to the end makes it
    // build a cell for row 7. Both read notifications the manager has already dropped.
    table->reloadData();
    table->setContentOffset(table->maxContainerOffset());
    EXPECT_EQ(row<ZQOtherNotificationCell>(list, 7)->getNotification(), list->getShownNotifications().at(7));
    EXPECT_EQ(ZQOtherNotificationCell::titleTextFromNotification(list->getShownNotifications().at(7)),
              "Quà Top BigWin Tuần 13/11/2023");

    // Once the refresh ends, the held list replaces the eight rows and the one new gift is shown.
    testsupport::advance(1.5);
    ASSERT_EQ(rows(list), 1);
    EXPECT_EQ(row<ZQOtherNotificationCell>(list, 0)->getTitleLbl()->getString(), "Chào mừng đã đến Pelnor3535");
}

TEST_F(NotificationPanelTest, ARowsButtonsSendTheirRequestAndTheAnswerRemovesTheRow) {
    struct Case {
        const char* request;
        bool gift;
        // Takes a plain node because friend request cells and gift cells are different classes;
        // each case casts to its own.
        std::function<ZQBtn*(engine::Node* cell)> button;
        const char* key;
        int32_t id;
    };
    // Ids 8 and 6 belong to the second row of their list, the one tapped first.
    const Case cases[] = {
        {"accept_friend_request", false,
         [](engine::Node* cell) { return dynamic_cast<ZQFriendRequestCell*>(cell)->getAcceptBtn(); }, "from_player_id", 8},
        {"decline_friend_request", false,
         [](engine::Node* cell) { return dynamic_cast<ZQFriendRequestCell*>(cell)->getDeclineBtn(); }, "from_player_id",
         8},
        {"claim_gift", true,
         [](engine::Node* cell) { return dynamic_cast<ZQOtherNotificationCell*>(cell)->getReceiveBtn(); }, "gift_id", 6},
        {"decline_gift", true,
         [](engine::Node* cell) { return dynamic_cast<ZQOtherNotificationCell*>(cell)->getDeleteBtn(); }, "gift_id", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        open();
        answerLists({requestEntry(7, "minh"), requestEntry(8, "thu")},
                    {giftEntry(5, "register_gift"), giftEntry(6, "leaderboard_biggest_win_weekly")});
        // The panel opens on the friend requests, so the gift tab has to be selected before a
        // gift's button is tapped.
        panel_->selectTab(c.gift ? ZQPartialNotificationView::OtherNotificationTab
                                 : ZQPartialNotificationView::FriendRequestTab);
        ZQNotificationListView* list = listOf(c.gift);
        ASSERT_EQ(rows(list), 2);
        // Remembered to prove that the remaining row keeps its own notification object and is not
        // rebuilt from a new answer.
        ZQNotification* kept = list->getShownNotifications().at(0);

        tapNode(c.button(list->getList()->getTableView()->cellAtIndex(1)));
        // Each request name occurs in one case only, so the count starts from zero although the
        // sent requests add up over the loop.
        ASSERT_EQ(sent(c.request).size(), 1u);
        // The whole parameter object is compared, so an extra member would fail too. The outer
        // parentheses keep the comma inside the braces from splitting the macro's arguments.
        EXPECT_EQ(sent(c.request).back(), (json{{c.key, c.id}}));
        answerLast(c.request, {{c.key, c.id}});
        ASSERT_EQ(rows(list), 1) << "the answered row leaves at once";
        EXPECT_EQ(list->getShownNotifications().at(0), kept);
        // The other list was answered with two entries and has to keep both.
        EXPECT_EQ(rows(listOf(!c.gift)), 2);

        // The last row answered: the placeholder.
        tapNode(c.button(list->getList()->getTableView()->cellAtIndex(0)));
        // Ids 5 and 7 are the first entries, the only ones left after the second row has gone.
        answerLast(c.request, {{c.key, c.gift ? 5 : 7}});
        ASSERT_EQ(rows(list), 1);
        EXPECT_NE(row<EmptyResultCell>(list, 0), nullptr);
        // Closes the panel so that the next case starts with a new one whose lists ask again.
        panel_->closeAll();
    }
}

TEST_F(NotificationPanelTest, ARefusedAnswerKeepsTheRow) {
    open();
    answerLists(json::array({requestEntry(7, "minh")}), json::array());
    ASSERT_NE(row<ZQFriendRequestCell>(listOf(false), 0), nullptr);
    tapNode(row<ZQFriendRequestCell>(listOf(false), 0)->getAcceptBtn());
    // An answer with no data and a message stands for a refusal: the row stays, still with its
    // buttons, and the message is passed on as an error.
    answerLast("accept_friend_request", nullptr, {{"message", "err:friend_limit"}});
    EXPECT_EQ(rows(listOf(false)), 1);
    EXPECT_NE(row<ZQFriendRequestCell>(listOf(false), 0), nullptr);
    // Comparing the whole vector proves that the message was reported exactly once and with its
    // text unchanged.
    EXPECT_EQ(errors, std::vector<std::string>{"err:friend_limit"});
}

TEST_F(NotificationPanelTest, TheCornerButtonAndATapBesideTheWindowClose) {
    for (bool corner : {true, false}) {
        SCOPED_TRACE(corner ? "corner" : "beside");
        open();
        // The cast gives both branches of the conditional one common node type.
        tapNode(corner ? static_cast<engine::Node*>(panel_->getCloseBtn()) : panel_->getTapCatcher());
        // The panel has left the scene but can still be asked for its parent, as held_ keeps it
        // alive.
        EXPECT_EQ(panel_->getParent(), nullptr);
    }
    // Off screen, the lists hear no more of the manager.
    answerLast(kRequestList, {{"results", json::array({requestEntry(7, "minh")})}});
    // The closed panel was never answered while open, so its count stays at 0: neither the new
    // request nor a placeholder may appear.
    EXPECT_EQ(rows(listOf(false)), 0);
}

}  // namespace
