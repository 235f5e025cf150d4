/*
 * Checks the friend row and the plain player row against rooms, balances and online states set up
 * in memory. updateView decides from the friend's seat, the current room and both players' money
 * which button is active. A tapped button then reports to the delegate, and for an invitation the
 * row also sends the request itself and follows its answer. The current room lives in the
 * singleton game manager and is read both when the row is filled and when it is tapped, so the
 * order of setting it and calling updateView matters.
 */
#include "SocialFixture.h"

#include "social/ZQFriendCell.h"
#include "social/ZQFriendCellDelegate.h"
#include "social/ZQPlayerCell.h"
#include "social/ZQSocialLooks.h"

#include "kit/YWLabel.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQRoom.h"
#include "widgets/ZQIconTextBtn.h"
#include "widgets/ZQOnlineStatusView.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

namespace {

// Writes each delegate call as one line of text, such as "invite ban", so a test can compare kind,
// player, order and number of calls in one step.
class RecordingFriendList : public ZQFriendCellDelegate {
public:
    void didPressJoin(ZQFriendCell*, ZQPlayer* player) override { calls.push_back("join " + name(player)); }
    void didPressInvite(ZQFriendCell*, ZQPlayer* player) override { calls.push_back("invite " + name(player)); }
    // A null player is recorded as "-" instead of being dereferenced.
    static std::string name(ZQPlayer* player) { return player ? player->getUsername().asString() : "-"; }
    std::vector<std::string> calls;
};

class PlayerRowsTest : public SocialFixture {
protected:
    // With 50000 in the purse and a multiplier of 10, the signed-in player can afford a bet of
    // 1000 (10000 needed) but not one of 10000 (100000 needed). The room cases below depend on
    // these numbers.
    void SetUp() override {
        SocialFixture::SetUp();
        me = signIn(1, "toi");
        me->setMoney(50000, "money");
        tienlen = game("tienlen");
        tienlen->setRequirementMultiplier(10);
        tienlen->setUppercaseFirstCharName(engine::Value("Tiến lên"));
    }
    ZQFriendCell* friendRow() {
        ZQFriendCell* cell = ZQFriendCell::create(engine::Size(480, 145));
        cell->setDelegate(&list);
        scene->addChild(cell);
        return cell;
    }
    // Tells the muted caption colour, expected for offline friends, from the one used for online
    // friends.
    static bool isCaptionColour(YWLabel* label) {
        return label->getLabel()->getTextColor() == ZQSocialLooks::kCaptionColor;
    }

    ZQPlayer* me = nullptr;
    ZQGame* tienlen = nullptr;
    RecordingFriendList list;
};

// A place has to be free and the one who would move has to afford it: my money counts for joining,
// the friend's for inviting. The activity text follows the friend's room whether or not a button
// is active.
TEST_F(PlayerRowsTest, FriendRowOffersJoinOrInviteOnlyWhereAPlaceIsFreeAndAffordable) {
    ZQRoom* open = room(tienlen, 1000, 2, 4);     // needs 10.000
    ZQRoom* full = room(tienlen, 1000, 4, 4);
    ZQRoom* dear = room(tienlen, 10000, 1, 4);    // needs 100.000
    struct Case {
        const char* name;
        bool online;
        ZQRoom* friendRoom;
        ZQRoom* ownRoom;
        int64_t friendMoney;
        bool join, invite;
        const char* activity;
    };
    // 10000 and 9999 sit on either side of the 1000 × 10 requirement, so exactly the required sum
    // is enough. The join cases give the friend no money, which shows that his balance plays no
    // part there. When both sit at tables, neither button is offered.
    const Case cases[] = {
        {"friend in an open room", true, open, nullptr, 0, true, false, "Tiến lên 1.000"},
        {"friend in a full room", true, full, nullptr, 0, false, false, "Tiến lên 1.000"},
        {"friend in a room too dear for me", true, dear, nullptr, 0, false, false, "Tiến lên 10.000"},
        {"friend in the lobby, me at an open table", true, nullptr, open, 10000, false, true, "Sảnh chờ"},
        {"friend who cannot afford my table", true, nullptr, open, 9999, false, false, "Sảnh chờ"},
        {"friend in the lobby, my table full", true, nullptr, full, 10000, false, false, "Sảnh chờ"},
        {"both at tables", true, open, open, 10000, false, false, "Tiến lên 1.000"},
        {"both in the lobby", true, nullptr, nullptr, 10000, false, false, "Sảnh chờ"},
        // Last, so that the row that showed an online friend is refilled with an offline one.
        {"offline friend whose record still names a room", false, open, nullptr, 10000, false, false, "Offline"},
    };
    // One row serves all cases, so anything updateView failed to reset would show up in the next
    // case.
    ZQFriendCell* cell = friendRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZQPlayer* buddy = player(2, "ban", c.online);
        buddy->setMoney(c.friendMoney, "money");
        // A null room puts the friend in the lobby, so the seat of the previous case does not
        // carry over.
        seat(buddy, c.friendRoom);
        ZQGameManager::getInstance()->setCurrentRoom(c.ownRoom);
        cell->updateView(buddy);
        EXPECT_EQ(cell->getJoinBtn()->getIsActive(), c.join);
        EXPECT_EQ(cell->getInviteBtn()->getIsActive(), c.invite);
        EXPECT_EQ(cell->getParts().getCaptionLbl()->getString(), c.activity);
        EXPECT_EQ(isCaptionColour(cell->getParts().getCaptionLbl()), !c.online);
        EXPECT_EQ(cell->getParts().getStatusDot()->getStatus(), c.online ? ZQOnlineStatusOnline : ZQOnlineStatusOffline);
        EXPECT_EQ(cell->getParts().getNameLbl()->getString(), "ban");
    }
}

TEST_F(PlayerRowsTest, InviteSendsTheRequestAndEndsItsLoadingWithTheAnswer) {
    ZQRoom* table = room(tienlen, 1000, 2, 4);
    table->setId(31);
    ZQGameManager::getInstance()->setCurrentRoom(table);
    ZQPlayer* buddy = player(2, "ban");
    // The table needs 10000, so this friend can afford it and the invite button is active.
    buddy->setMoney(20000, "money");
    ZQFriendCell* cell = friendRow();
    cell->updateView(buddy);

    tapNode(cell->getInviteBtn());
    ASSERT_EQ(sent("invite_player_to_room").size(), 1u);
    const nlohmann::json params = sent("invite_player_to_room").back();
    EXPECT_EQ(params.value("player_id", 0), 2);
    EXPECT_EQ(params.value("room_id", 0), 31);
    EXPECT_EQ(params.value("game_code", ""), "tienlen");
    EXPECT_EQ(params.value("currency_type", ""), "money");
    EXPECT_TRUE(cell->getInviteBtn()->getIsLoading());
    // The delegate hears of the invitation although the row sends the request on its own.
    EXPECT_EQ(list.calls, (std::vector<std::string>{"invite ban"}));

    answerLast("invite_player_to_room", nullptr, {{"message", "err:player_busy"}});
    EXPECT_FALSE(cell->getInviteBtn()->getIsLoading());
    // After a refusal the button has to be usable again, as the second tap below relies on it.
    EXPECT_TRUE(cell->getInviteBtn()->getIsActive());
    EXPECT_EQ(errors, (std::vector<std::string>{"err:player_busy"}));

    tapNode(cell->getInviteBtn());
    answerLast("invite_player_to_room", {{"ok", true}});
    EXPECT_FALSE(cell->getInviteBtn()->getIsLoading());
    // Still only the first refusal: the successful answer adds no error.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PlayerRowsTest, InviteAfterLeavingTheTableShowsTheErrorAndSendsNothing) {
    ZQGameManager::getInstance()->setCurrentRoom(room(tienlen, 1000, 2, 4));
    ZQPlayer* buddy = player(2, "ban");
    buddy->setMoney(20000, "money");
    ZQFriendCell* cell = friendRow();
    cell->updateView(buddy);
    // The room is dropped after the row was filled and without filling it again, so the button is
    // still active. The tap therefore has to look at the current room anew, and it reports the
    // error locally instead of sending a request.
    ZQGameManager::getInstance()->setCurrentRoom(nullptr);

    tapNode(cell->getInviteBtn());
    EXPECT_TRUE(sent("invite_player_to_room").empty());
    EXPECT_EQ(errors, (std::vector<std::string>{"err:player_not_in_room"}));
    EXPECT_FALSE(cell->getInviteBtn()->getIsLoading());
    EXPECT_EQ(list.calls, (std::vector<std::string>{"invite ban"}));
}

// Unlike an invitation, joining is only passed on to the delegate. The row sends no join_room
// request itself.
TEST_F(PlayerRowsTest, JoinIsTheListsToDo) {
    ZQPlayer* buddy = player(2, "ban");
    seat(buddy, room(tienlen, 1000, 2, 4));
    ZQFriendCell* cell = friendRow();
    cell->updateView(buddy);
    tapNode(cell->getJoinBtn());
    EXPECT_EQ(list.calls, (std::vector<std::string>{"join ban"}));
    EXPECT_TRUE(peer.getSentRequests("join_room").empty());
}

TEST_F(PlayerRowsTest, PlayerRowShowsTheBalanceOfTheCurrencyAndKeepsItsPlayerOnNull) {
    ZQPlayer* found = player(5, "tim", false);
    found->setMoney(1234567, "money");
    // A second balance with a different value shows that the currency argument picks the figure.
    found->setMoney(99, "test_money");
    ZQPlayerCell* cell = ZQPlayerCell::create(engine::Size(400, 80));
    cell->updateView(found, "money");
    EXPECT_EQ(cell->getParts().getCaptionLbl()->getString(), "1.234.567");
    EXPECT_EQ(cell->getParts().getNameLbl()->getString(), "tim");
    EXPECT_EQ(cell->getParts().getStatusDot()->getStatus(), ZQOnlineStatusOffline);
    // A null player leaves the row as it was, so the earlier balance stays.
    cell->updateView(nullptr, "money");
    EXPECT_EQ(cell->getParts().getCaptionLbl()->getString(), "1.234.567");
}

}  // namespace
