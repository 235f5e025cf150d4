/*
 * Builds friend-request and gift rows by hand, fills them through updateView and checks texts,
 * layout and what their buttons send. In the round-trip tests a notification is put in the player
 * manager's list, shown in a row and tapped, and a server answer is then fed in with answerLast. A
 * good answer has to take the notification out of the manager's list; a refusal has to leave it
 * there and add one entry to errors. The row, the list and errors are linked only through the
 * singleton manager and the fixture, so the loops clear that shared state before each case.
 */
#include "NotificationFixture.h"

#include "social/ZQFriendRequestCell.h"
#include "social/ZQOtherNotificationCell.h"
#include "social/ZQSocialLooks.h"
#include "social/ZQSocialTexts.h"

#include "kit/YWLabel.h"
#include "model/ZQGame.h"
#include "model/ZQNotification.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQOnlineStatusView.h"

#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using nlohmann::json;

// Signs in player 1 before each test, so the rows work for a logged-in user. The helpers below
// build notifications without a server.
class NotificationRowsTest : public NotificationFixture {
protected:
    void SetUp() override {
        NotificationFixture::SetUp();
        signIn(1, "toi");
    }
    // The new notification also goes into kept, so a test can pass the raw pointer to rows and
    // lists without managing its lifetime.
    ZQNotification* request(ZQPlayer* sender) {
        ZQNotification* made = ZQNotification::create();
        made->setFromPlayer(sender);
        made->setNotificationType(engine::Value("friend_request"));
        kept.emplace_back(made);
        return made;
    }
    // Takes the notification type separately from the data, so a test can pair gift data with a
    // type other than "gift" and check that the texts stay empty.
    ZQNotification* gift(const json& data, const std::string& type = "gift") {
        ZQNotification* made = ZQNotification::create();
        made->setNotificationType(engine::Value(type));
        made->setData(data);
        kept.emplace_back(made);
        return made;
    }
    // The two stamps lie 4 days, 14 hours, 13 minutes and 20 seconds apart. The layout test
    // expects "1 day ago" and "3 days left" from them, so changing either stamp, or the clock the
    // tests run under, changes those texts.
    static json giftData(int id, const std::string& giftType, const json& prize = json::object()) {
        return {{"id", id},           {"gift_type", giftType},   {"created_at", "2023-11-13T08:00:00Z"},
                {"expired_at", "2023-11-17T22:13:20Z"}, {"money", 1000000}, {"data", prize}};
    }
    // Adds the row to the scene and returns it with its own type, so creation and placement fit in
    // one expression.
    template <typename Cell>
    Cell* onScene(Cell* cell) {
        scene->addChild(cell);
        return cell;
    }
};

// Filling a row again with the notification it already shows must not disturb a request in flight,
// so the accept button keeps loading. A different notification ends the loading and replaces name
// and status, since the row now stands for another sender.
TEST_F(NotificationRowsTest, FriendRequestRowShowsTheSenderAndSkipsTheNotificationItShows) {
    ZQFriendRequestCell* cell = onScene(ZQFriendRequestCell::create(engine::Size(480, 102)));
    ZQNotification* fromOnline = request(player(2, "an", true));
    cell->updateView(fromOnline);
    EXPECT_EQ(cell->getNameLbl()->getString(), "an");
    EXPECT_EQ(cell->getRequestLbl()->getString(), "Kết bạn nhé?");
    EXPECT_EQ(cell->getStatusDot()->getStatus(), ZQOnlineStatusOnline);

    tapNode(cell->getAcceptBtn());
    // Without a running request the next check would prove nothing, so the test stops here if the
    // tap did not start one.
    ASSERT_TRUE(cell->getAcceptBtn()->getIsLoading());
    cell->updateView(fromOnline);
    EXPECT_TRUE(cell->getAcceptBtn()->getIsLoading());

    cell->updateView(request(player(3, "binh", false)));
    EXPECT_FALSE(cell->getAcceptBtn()->getIsLoading());
    EXPECT_EQ(cell->getNameLbl()->getString(), "binh");
    EXPECT_EQ(cell->getStatusDot()->getStatus(), ZQOnlineStatusOffline);
}

TEST_F(NotificationRowsTest, AcceptAndDeclineRoundTripsThroughThePlayerManager) {
    struct Case {
        const char* name;
        bool accept;
        const char* requestName;
        // Null stands for a successful answer. Anything else is sent back as the error, with a
        // null result beside it.
        json error;
        bool removed;
    };
    const Case cases[] = {
        {"accepted", true, "accept_friend_request", nullptr, true},
        {"declined", false, "decline_friend_request", nullptr, true},
        {"accept refused", true, "accept_friend_request", {{"message", "err:friend_limit"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both errors and the manager's list outlive a pass of the loop. Clearing them lets the
        // size and empty() checks below speak about this case alone.
        errors.clear();
        ZQPlayerManager* manager = ZQPlayerManager::getInstance();
        manager->getFriendRequestNotifications()->clear();
        ZQNotification* shown = request(player(2, "an"));
        manager->getFriendRequestNotifications()->pushBack(shown);
        ZQFriendRequestCell* cell = onScene(ZQFriendRequestCell::create(engine::Size(480, 102)));
        cell->updateView(shown);
        ZQBtn* button = c.accept ? cell->getAcceptBtn() : cell->getDeclineBtn();

        tapNode(button);
        // Stops the test before back() is called on an empty list, which would be undefined.
        ASSERT_FALSE(sent(c.requestName).empty());
        EXPECT_EQ(sent(c.requestName).back().value("from_player_id", 0), 2);
        EXPECT_TRUE(button->getIsLoading());
        answerLast(c.requestName, c.error.is_null() ? json{{"from_player_id", 2}} : json(), c.error);
        // The loading ends on success and on refusal alike, so a refused user can press again.
        EXPECT_FALSE(button->getIsLoading());
        EXPECT_EQ(manager->getFriendRequestNotifications()->empty(), c.removed);
        EXPECT_EQ(errors.size(), c.removed ? 0u : 1u);
    }
}

// The two text functions are static and need only a notification, so no row is created.
// Leaderboard gifts take their date, rank, game and prize from the data, while the welcome gift
// uses a fixed title and the prize.
TEST_F(NotificationRowsTest, GiftTextsByType) {
    ZQGame* tienlen = game("tienlen");
    // The first case prints this display name, not the code "tienlen". A code without a matching
    // game drops the game part of the sentence, as a null code does.
    tienlen->setName(engine::Value("Tiến Lên"));
    struct Case {
        const char* name;
        ZQNotification* notification;
        const char* title;
        const char* desc;
    };
    // Money 1000000 is printed as 1.000.000 and the creation stamp as 13/11/2023. In the last case
    // the prize data is a string and money and date are absent: rank and prize fall back to 0 and
    // the title ends after "Tuần ", with its trailing space. Other gift types, and gift data under
    // another notification type, give two empty texts.
    const Case cases[] = {
        {"weekly biggest win of a known game",
         gift(giftData(5, "leaderboard_biggest_win_weekly", {{"rank", 3}, {"game_code", "tienlen"}, {"currency_type", "money"}})),
         "Quà Top BigWin Tuần 13/11/2023",
         "Chúc mừng bạn đã đạt hạng 3 top BigWin tuần của Tiến Lên. Bạn được thưởng 1.000.000. Nhận ngay trước khi "
         "hết hạn."},
        {"weekly total gain of no game", gift(giftData(6, "leaderboard_total_gain_weekly", {{"rank", 1}, {"game_code", nullptr}})),
         "Quà Top Tuần 13/11/2023",
         "Chúc mừng bạn đã đạt hạng 1 top tuần. Bạn được thưởng 1.000.000. Nhận ngay trước khi hết hạn."},
        {"weekly total gain of a game the client does not know",
         gift(giftData(7, "leaderboard_total_gain_weekly", {{"rank", 2}, {"game_code", "../poker"}})),
         "Quà Top Tuần 13/11/2023",
         "Chúc mừng bạn đã đạt hạng 2 top tuần. Bạn được thưởng 1.000.000. Nhận ngay trước khi hết hạn."},
        {"welcome gift", gift(giftData(8, "register_gift")), "Chào mừng đã đến Pelnor3535",
         "Đây là phần thưởng 1.000.000 cho bạn khi đăng nhập lần đầu"},
        {"another gift type", gift(giftData(9, "lucky_wheel")), "", ""},
        {"not a gift", gift(giftData(10, "register_gift"), "friend_request"), "", ""},
        {"prize data of the wrong type", gift(json{{"gift_type", "leaderboard_total_gain_weekly"}, {"data", "x"}}),
         "Quà Top Tuần ", "Chúc mừng bạn đã đạt hạng 0 top tuần. Bạn được thưởng 0. Nhận ngay trước khi hết hạn."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZQOtherNotificationCell::titleTextFromNotification(c.notification), c.title);
        EXPECT_EQ(ZQOtherNotificationCell::descTextFromNotification(c.notification), c.desc);
    }
}

TEST_F(NotificationRowsTest, GiftRowIsSizedByItsDescriptionAndLaidOutUnderIt) {
    // The height passed in is 0 because updateView sets it from the description; only the width
    // matters here.
    ZQOtherNotificationCell* cell = onScene(ZQOtherNotificationCell::create(engine::Size(560, 0)));
    const float line = ZQUtils::heightOfText("0", 0, ZQSocialLooks::kFont, 26);
    ZQNotification* other = gift(giftData(9, "lucky_wheel"));
    // The fixed parts add up to 20 + 50 + 25 + 2 = 97. One line of text and the description,
    // measured at width 400 in size 26, come on top. A changed margin or wrapping width in the row
    // has to be changed here too.
    EXPECT_FLOAT_EQ(ZQOtherNotificationCell::heightOfCell(other),
                    20 + line + ZQUtils::heightOfText("", 400, ZQSocialLooks::kFont, 26) + 50 + 25 + 2);
    ZQNotification* welcome = gift(giftData(8, "register_gift"));
    ZQNotification* ranked = gift(giftData(5, "leaderboard_biggest_win_weekly", {{"rank", 3}}));
    // The ranked text is longer than the welcome text, so it has to make a taller row.
    EXPECT_GT(ZQOtherNotificationCell::heightOfCell(ranked), ZQOtherNotificationCell::heightOfCell(welcome));

    cell->updateView(ranked);
    // The static height and the height the filled row takes must agree, or a list that reserves
    // space by heightOfCell would overlap its rows or leave gaps.
    EXPECT_FLOAT_EQ(cell->getContentSize().height, ZQOtherNotificationCell::heightOfCell(ranked));
    EXPECT_EQ(cell->getTimeLbl()->getString(), "1 ngày trước");
    EXPECT_EQ(cell->getExpiryLbl()->getString(), "(hết hạn trong 3 ngày)");
    ZQBtn* receive = cell->getReceiveBtn();
    // With y growing upward, position plus height is the button's top edge, and it has to meet the
    // lower edge of the description.
    EXPECT_FLOAT_EQ(receive->getPositionY() + receive->getContentSize().height, cell->getDescLbl()->getPositionY());
    EXPECT_FLOAT_EQ(ZQUtils::getYCenter(cell->getDeleteBtn()), ZQUtils::getYCenter(receive));
    EXPECT_FLOAT_EQ(ZQUtils::getYCenter(cell->getExpiryLbl()), ZQUtils::getYCenter(receive));
    // The receive button lies left of the delete button. They may touch but not overlap.
    EXPECT_LE(ZQUtils::getMaxX(receive), ZQUtils::getX(cell->getDeleteBtn()));
}

// Follows the same path as the friend-request round trip, but through the list of other
// notifications and with the gift's own id, 42, in the request and the answer.
TEST_F(NotificationRowsTest, ClaimAndDeleteRoundTripsThroughThePlayerManager) {
    struct Case {
        const char* name;
        bool claim;
        const char* requestName;
        json error;
        bool removed;
    };
    const Case cases[] = {
        {"claimed", true, "claim_gift", nullptr, true},
        {"deleted", false, "decline_gift", nullptr, true},
        {"claim refused", true, "claim_gift", {{"message", "err:gift_expired"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        ZQPlayerManager* manager = ZQPlayerManager::getInstance();
        // A gift left over from another case would keep the list from becoming empty after a
        // successful answer.
        manager->getOtherNotifications()->clear();
        ZQNotification* shown = gift(giftData(42, "register_gift"));
        manager->getOtherNotifications()->pushBack(shown);
        ZQOtherNotificationCell* cell = onScene(ZQOtherNotificationCell::create(engine::Size(560, 0)));
        cell->updateView(shown);
        ZQBtn* button = c.claim ? cell->getReceiveBtn() : cell->getDeleteBtn();

        tapNode(button);
        ASSERT_FALSE(sent(c.requestName).empty());
        EXPECT_EQ(sent(c.requestName).back().value("gift_id", 0), 42);
        EXPECT_TRUE(button->getIsLoading());
        answerLast(c.requestName, c.error.is_null() ? json{{"gift_id", 42}} : json(), c.error);
        EXPECT_FALSE(button->getIsLoading());
        EXPECT_EQ(manager->getOtherNotifications()->empty(), c.removed);
        EXPECT_EQ(errors.size(), c.removed ? 0u : 1u);
    }
}

// The id is what a claim or a deletion names to the server. Without it neither button sends a
// request, and the receive button does not start loading, since no answer would come to end it.
TEST_F(NotificationRowsTest, GiftWithoutAnIdSendsNothing) {
    ZQOtherNotificationCell* cell = onScene(ZQOtherNotificationCell::create(engine::Size(560, 0)));
    cell->updateView(gift(json{{"gift_type", "register_gift"}, {"money", 5}}));
    tapNode(cell->getReceiveBtn());
    tapNode(cell->getDeleteBtn());
    EXPECT_TRUE(sent("claim_gift").empty());
    EXPECT_TRUE(sent("decline_gift").empty());
    EXPECT_FALSE(cell->getReceiveBtn()->getIsLoading());
}

}  // namespace
