/*
 * Tests the friend list panel and the player search that opens above it, both shown in a
 * `ZQPartialNavigationView`. The friend list is requested when the panel comes on screen, and
 * again each time it returns from under the search; its rows are held back until the refresh ends.
 * Joining a friend's room goes either straight to `join_room` or through a password dialog first.
 * The search fixture pushes its panel onto a container of its own, and checks that results update
 * the shared player records and that late answers are ignored.
 */
#include "SocialFixture.h"

#include "social/ZQFriendCell.h"
#include "social/ZQPlayerCell.h"
#include "social/ZQProfileView.h"
#include "social/friends/ZQPartialFriendListView.h"
#include "social/friends/ZQPartialSearchPlayerView.h"

#include "kit/YWLabel.h"
#include "model/ZQCurrency.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQIconTextBtn.h"
#include "widgets/ZQPartialNavigationView.h"
#include "widgets/ZQProgressHUDView.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"

#include "support/FrameStepping.h"
#include "support/NodeQueries.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::json;

// One friend as the server lists it. Without a room the `current_activity` key is left out
// altogether, which is how a friend who sits at no table looks.
json friendEntry(int32_t id, const std::string& name, const json& room = nullptr) {
    json player = {{"id", id}, {"username", name}, {"is_online", true}};
    if (!room.is_null()) player["current_activity"] = {{"room", room}};
    return {{"to_player", player}};
}

// A locked room says so in `has_password` and carries an empty password; an open one carries "mo",
// which the client passes on when it joins.
json roomData(int32_t id, bool locked) {
    return {{"id", id},           {"game_code", "tienlen"},      {"currency_type", "money"},
            {"requirement", 100}, {"number_of_players", 2},      {"max_number_of_players", 4},
            {"has_password", locked}, {"password", locked ? "" : "mo"}};
}

class FriendListTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // The balance is well above the requirement of 100 in `roomData`.
        signIn(1001, "lan_nguyen")->setMoney(1000000, "money");
    }
    void TearDown() override {
        ZQProgressHUDView::destroyInstance();
        // The reference is let go before the base fixture takes the scene down, so the panel does
        // not outlive it.
        held_.reset();
        SocialFixture::TearDown();
    }
    ZQPartialFriendListView* open() {
        panel_ = ZQPartialFriendListView::displayOnView(scene, scene->getContentSize());
        // Holds the panel for the whole test, because covering or closing it takes it off its
        // parent while the test still reads it.
        held_.reset(panel_);
        testsupport::nextFrame();
        return panel_;
    }
    void answerFriends(const json& friends) { answerLast("get_friend_list", {{"friends", friends}}); }
    ZQRefreshableList* list() const { return panel_->getList(); }
    // Asks the list itself for its count, as the table does, so the result is current even where
    // the table has not been laid out again.
    ssize_t rows() const { return list()->numberOfCellsInTableView(list()->getTableView()); }
    // Gives null when the row is of another cell type or is not laid out. Asking for
    // `EmptyResultCell` thus also tells an empty list from a single friend.
    template <typename Cell>
    Cell* row(ssize_t idx) const {
        return dynamic_cast<Cell*>(list()->getTableView()->cellAtIndex(idx));
    }
    // Null once the panel has been closed.
    ZQPartialNavigationView* container() const { return panel_->getNavigationView(); }

    ZQPartialFriendListView* panel_ = nullptr;
    engine::RefPtr<ZQPartialFriendListView> held_;  // read after a close has let it go
};

TEST_F(FriendListTest, TheListWaitsForItsRefreshAndShowsFriendsInTheServersOrder) {
    open();
    ASSERT_EQ(sent("get_friend_list").size(), 1u);
    EXPECT_EQ(rows(), 0) << "no row at all before the first answer";

    testsupport::advance(0.3);
    answerFriends({friendEntry(7, "minh"), friendEntry(5, "an")});
    EXPECT_EQ(rows(), 0) << "held back while the refresh runs";
    // 0.3 + 0.6 = 0.9 s is still short of the minimum, although the answer came long before. The
    // next step reaches 1.3 s and the rows appear.
    testsupport::advance(0.6);
    EXPECT_EQ(rows(), 0) << "a refresh lasts at least 1 s";
    testsupport::advance(0.4);
    ASSERT_EQ(rows(), 2);
    // Sorting by id or by name would both put "an" first, so this order can only come from the
    // answer.
    EXPECT_EQ(row<ZQFriendCell>(0)->getPlayer()->getUsername().asString(), "minh");
    EXPECT_EQ(row<ZQFriendCell>(1)->getPlayer()->getUsername().asString(), "an");

    // A list that another screen fetched is shown at once.
    ZQPlayerManager::getInstance()->fetchFriendList();
    answerFriends(json::array());
    // An empty list still has one row, the message cell.
    ASSERT_EQ(rows(), 1);
    auto* empty = row<EmptyResultCell>(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getMessageLabel()->getString(), "Không có bạn bè.");
    EXPECT_FLOAT_EQ(empty->getContentSize().height, 145);
}

TEST_F(FriendListTest, JoiningAFriendsRoomAsksALockedRoomsPassword) {
    open();
    answerFriends({friendEntry(7, "minh", roomData(41, false)), friendEntry(8, "thu", roomData(42, true)),
                   friendEntry(9, "tuan")});
    testsupport::advance(1.5);
    ASSERT_EQ(rows(), 3);

    // The room is open, so the tap sends the join at once with the password from the room's data
    // and no dialog.
    tapNode(row<ZQFriendCell>(0)->getJoinBtn());
    ASSERT_EQ(sent("join_room").size(), 1u);
    EXPECT_EQ(sent("join_room")[0],
              (json{{"game_code", "tienlen"}, {"currency_type", "money"}, {"room_id", 41}, {"password", "mo"}}));
    // The progress display covers the wait for the answer; an error has to take it down as well.
    EXPECT_TRUE(ZQProgressHUDView::isShown());
    answerLast("join_room", nullptr, {{"message", "err:room_is_full"}});
    EXPECT_FALSE(ZQProgressHUDView::isShown());

    tapNode(row<ZQFriendCell>(1)->getJoinBtn());
    ZQDialogView* dialog = panel_->getPasswordDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getType(), ZQDialogViewType::Password);
    EXPECT_EQ(dialog->getParent(), scene);
    // Cancelling sends nothing, so the count stays at one, and it also forgets the room, so that
    // no later confirmation can join it.
    tapNode(dialog->getCancelBtn());
    EXPECT_EQ(sent("join_room").size(), 1u);
    EXPECT_EQ(panel_->getRoomToJoin(), nullptr);

    tapNode(row<ZQFriendCell>(1)->getJoinBtn());
    panel_->getPasswordDialog()->getTextBox()->injectText("4321");
    tapNode(panel_->getPasswordDialog()->getOkBtn());
    ASSERT_EQ(sent("join_room").size(), 2u);
    // The typed password goes out with the second room's id, in place of the empty one in its
    // data.
    EXPECT_EQ(sent("join_room")[1].value("room_id", 0), 42);
    EXPECT_EQ(sent("join_room")[1].value("password", "?"), "4321");

    // A friend in no room: nothing to join.
    panel_->didPressJoin(row<ZQFriendCell>(2), row<ZQFriendCell>(2)->getPlayer());
    // The second error is raised on the client: the number of join requests stays at two.
    EXPECT_EQ(errors, (std::vector<std::string>{"err:room_is_full", "err:room_not_found"}));
    EXPECT_EQ(sent("join_room").size(), 2u);
}

TEST_F(FriendListTest, TheSearchOpensAboveTheListAndTheListRefreshesWhenItComesBack) {
    open();
    // `json::array` is spelled out for a single friend, since bare braces around one json value
    // may be read as a copy of that value instead of a list. Calls with two or more friends can
    // use braces.
    answerFriends(json::array({friendEntry(7, "minh")}));
    testsupport::advance(1.5);
    tapNode(panel_->getSearchBtn());
    ZQDialogView* dialog = panel_->getSearchDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), panel_) << "the dialog lies within the panel";
    // An empty text is accepted: the search opens and asks with empty keywords.
    dialog->getTextBox()->injectText("");
    tapNode(dialog->getOkBtn());

    auto* search = dynamic_cast<ZQPartialSearchPlayerView*>(container()->getTopView());
    ASSERT_NE(search, nullptr);
    // The covered panel is off the screen tree while the search is on top, yet it stays in the
    // stack to be shown again.
    EXPECT_EQ(panel_->getParent(), nullptr);
    ASSERT_EQ(sent("search_player").size(), 1u);
    EXPECT_EQ(sent("search_player")[0], (json{{"keywords", ""}}));

    tapNode(search->getCornerBtn());
    EXPECT_EQ(container()->getTopView(), panel_);
    EXPECT_EQ(panel_->getParent(), container());
    EXPECT_EQ(sent("get_friend_list").size(), 2u) << "back on screen: a new refresh";
    // A tap beside the panel closes the whole stack, so the panel has no container any more.
    tapNode(panel_->getTapCatcher());
    EXPECT_EQ(container(), nullptr);
}

TEST_F(FriendListTest, ARefreshLeftRunningUnderTheSearchIsAskedAgainOnReturn) {
    open();
    // The panel is covered before its first request is answered, so its refresh is left
    // unfinished.
    tapNode(panel_->getSearchBtn());
    tapNode(panel_->getSearchDialog()->getOkBtn());
    ZQPartialNavigationView* stack = container();
    // The friend list's answer comes while the search covers it.
    answerFriends(json::array({friendEntry(7, "minh")}));
    // The answer does not end the refresh while the panel is covered.
    EXPECT_TRUE(list()->getRefreshControl()->getIsRefreshing());

    stack->popView();
    testsupport::nextFrame();
    // Coming back sends a new request instead of waiting on the old refresh, which would otherwise
    // keep spinning. The new answer's two friends are then shown, not the one from before.
    EXPECT_EQ(sent("get_friend_list").size(), 2u);
    answerFriends({friendEntry(7, "minh"), friendEntry(8, "thu")});
    testsupport::advance(1.5);
    EXPECT_FALSE(list()->getRefreshControl()->getIsRefreshing());
    EXPECT_EQ(rows(), 2);
}

TEST_F(FriendListTest, ATapOnAFriendOpensHisProfile) {
    open();
    answerFriends(json::array({friendEntry(7, "minh")}));
    testsupport::advance(1.5);
    // Calls the list's touch handler directly, so the test covers what a chosen row does and not
    // how a touch finds it.
    list()->tableCellTouched(list()->getTableView(), row<ZQFriendCell>(0));
    auto* profile = testsupport::findFirst<ZQProfileView>(scene);
    ASSERT_NE(profile, nullptr);
}

// Works without a friend list beneath: the search panel is pushed onto an empty container, and
// that is enough to start its first search.
class SearchPlayerTest : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        signIn(1001, "lan_nguyen");
        container_ = ZQPartialNavigationView::create(scene->getContentSize());
        scene->addChild(container_);
    }
    ZQPartialSearchPlayerView* open(const std::string& keywords) {
        panel_ = ZQPartialSearchPlayerView::create(scene->getContentSize(), engine::Value(keywords));
        container_->pushView(panel_);
        testsupport::nextFrame();
        return panel_;
    }
    ssize_t rows() const { return panel_->getList()->numberOfCellsInTableView(panel_->getList()->getTableView()); }
    ZQPlayerCell* row(ssize_t idx) const {
        return dynamic_cast<ZQPlayerCell*>(panel_->getList()->getTableView()->cellAtIndex(idx));
    }

    ZQPartialNavigationView* container_ = nullptr;
    ZQPartialSearchPlayerView* panel_ = nullptr;
};

TEST_F(SearchPlayerTest, FoundPlayersUpdateTheSharedRecordsAndShowTheirGem) {
    // The record exists before the search. The result with the same id must fill this very object,
    // so that other screens holding it see the new name, state and money.
    ZQPlayer* friendRecord = player(7, "minh_old", false);
    open("minh");
    EXPECT_EQ(sent("search_player")[0], (json{{"keywords", "minh"}}));
    EXPECT_EQ(rows(), 0);
    // The second result has its id as a string and is dropped, so row 1 is the player with id 9.
    // The money of 9,000,000,000 does not fit in 32 bits and checks that the value stays whole on
    // its way to the label.
    answerLast("search_player",
               {{"results",
                 {{{"id", 7}, {"username", "minh"}, {"avatar", "avatar_3"}, {"is_online", true},
                   {"currency", {{"money", 9000000000LL}, {"test_money", 5}, {"vip_point", 1}}}},
                  {{"id", "8"}, {"username", "no numeric id"}},
                  {{"id", 9}, {"username", "minh2"}}}}});
    testsupport::advance(1.5);
    ASSERT_EQ(rows(), 2) << "a result without a numeric id is left out";
    EXPECT_EQ(row(0)->getPlayer(), friendRecord);
    EXPECT_EQ(friendRecord->getUsername().asString(), "minh");
    EXPECT_TRUE(friendRecord->getIsOnline());
    EXPECT_EQ(friendRecord->getCurrency()->getMoney(), 9000000000LL);
    EXPECT_NE(testsupport::findByText(row(0), "9.000.000.000"), nullptr);
    EXPECT_EQ(row(1)->getPlayer()->getUsername().asString(), "minh2");
}

TEST_F(SearchPlayerTest, ANewTextSearchesAtOnceAndTheOlderAnswerIsDropped) {
    open("an");
    // Remembered so that the first search can be answered after the second one.
    const std::string first = lastRequestId("search_player");
    tapNode(panel_->getSearchBtn());
    EXPECT_EQ(panel_->getSearchDialog()->getText(), "an") << "the dialog opens with the last text";
    panel_->getSearchDialog()->getTextBox()->injectText("binh");
    tapNode(panel_->getSearchDialog()->getOkBtn());
    ASSERT_EQ(sent("search_player").size(), 2u);
    EXPECT_EQ(sent("search_player")[1], (json{{"keywords", "binh"}}));

    // The answers arrive in reverse order. Were the older one accepted, its single player would
    // also give one row, so the row count alone proves nothing; the empty message does.
    answerLast("search_player", {{"results", json::array()}});
    answer(first, {{"results", json::array({{{"id", 3}, {"username", "an"}}})}});
    testsupport::advance(1.5);
    ASSERT_EQ(rows(), 1);
    EXPECT_NE(testsupport::findByText(panel_->getList(), "Không tìm thấy ai cả."), nullptr);

    // An error keeps the rows shown.
    tapNode(panel_->getSearchBtn());
    // The dialog opens with the last text, so confirming it unchanged searches for "binh" again.
    tapNode(panel_->getSearchDialog()->getOkBtn());
    answerLast("search_player", nullptr, {{"message", "err:unknown"}});
    testsupport::advance(1.5);
    EXPECT_EQ(errors, (std::vector<std::string>{"err:unknown"}));
    EXPECT_EQ(rows(), 1);
}

}  // namespace
