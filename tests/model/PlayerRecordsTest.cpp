/*
 * Feeds JSON updates to a player record and checks which members change and which keep their old
 * value. SetUp() loads a complete object into the manager's record for id 7, so the tests start
 * from known, non-default values. Tests of partial or malformed input then apply further updates
 * and call expectFullRecord() to show that nothing was lost. The remaining ones cover derived
 * values, such as the display name and relationship, and the lookup and ownership rules of
 * achievements and the wallet.
 */
#include "ModelFixture.h"

#include "model/ZQAchievement.h"
#include "model/ZQCurrency.h"
#include "model/ZQPlayer.h"

class PlayerTest : public ModelFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, since manager() is used right after it.
        ModelFixture::SetUp();
        player = manager()->getPlayer(7);
        player->updateData(kFull);
    }

    // As a member it is built with the fixture object, before SetUp() reads it. The amounts
    // 9000000000 and 5000000000 do not fit in 32 bits, so a narrowing conversion would show. Both
    // purchase flags have the opposite of the value they take when absent.
    const json kFull = json::parse(R"({"id": 7, "username": "binh", "is_online": true, "level": 5, "exp": 120,
        "currency": {"money": 9000000000, "test_money": 50, "vip_point": 3}, "avatar_url": "a.png",
        "vip_code": "vip_2", "email": "b@x.vn", "is_verify": true, "phone_number": "0900", "vip_score": 40,
        "last_feedback_version": "1.2", "achievements": [{"id": 1, "game_code": "tienlen", "player_id": 7,
        "win_count": 3, "lose_count": 2, "draw_count": 1, "quit_count": 0, "biggest_win": 5000000000}],
        "fpr": false, "valid_for_fpr": true, "relationship": {"request_from_current_player": true},
        "payment_requirement_text": [{"left": "a", "right": "b"}]})");

    // Leaves out the two purchase flags, because an update that lacks them changes them.
    void expectFullRecord() {
        EXPECT_EQ(player->getIdObject(), 7);
        EXPECT_EQ(player->getUsername().asString(), "binh");
        EXPECT_EQ(player->getDisplayName().asString(), "binh");
        EXPECT_TRUE(player->getIsOnline());
        EXPECT_EQ(player->getLevel(), 5);
        EXPECT_EQ(player->getExp(), 120);
        EXPECT_EQ(player->getMoney("money"), 9000000000);
        EXPECT_EQ(player->getMoney("test_money"), 50);
        EXPECT_EQ(player->getAvatarImageUrl().asString(), "a.png");
        EXPECT_EQ(player->getVipCode().asString(), "vip_2");
        EXPECT_EQ(player->getEmail().asString(), "b@x.vn");
        EXPECT_TRUE(player->getIsVerify());
        EXPECT_EQ(player->getPhoneNumber().asString(), "0900");
        EXPECT_EQ(player->getVipScore(), 40);
        EXPECT_EQ(player->getLastFeedbackVersion().asString(), "1.2");
        // The size is checked before the lookup, because getAchievement() adds a record for a code
        // it does not know. A failed ASSERT leaves this helper, not the calling test.
        ASSERT_EQ(player->getAchievements().size(), 1u);
        EXPECT_EQ(player->getAchievement(engine::Value("tienlen"))->getBiggestWin(), 5000000000);
        EXPECT_EQ(player->getRelationshipType(), ZQPlayerRelationshipRequestSent);
        EXPECT_EQ(player->getPaymentRequirementText().size(), 1u);
    }

    // Points to the manager's shared record, so the fixture does not release it.
    ZQPlayer* player = nullptr;
};

TEST_F(PlayerTest, AFullObjectFillsTheRecord) {
    expectFullRecord();
    EXPECT_FALSE(player->getAlreadyReceiveFirstPurchaseReward());
    EXPECT_TRUE(player->getValidForFPR());
}

TEST_F(PlayerTest, IdAndUsernameAloneChangeOnlyThemAndTheTwoPurchaseFlags) {
    player->updateData(json::parse(R"({"id": 7, "username": "binh"})"));
    expectFullRecord();
    // A missing "fpr" counts as already received and a missing "valid_for_fpr" as not valid. An
    // update that should keep the flags has to repeat both.
    EXPECT_TRUE(player->getAlreadyReceiveFirstPurchaseReward());
    EXPECT_FALSE(player->getValidForFPR());
}

TEST_F(PlayerTest, NullAndWrongTypedMembersLeaveTheRecordIntact) {
    // The three texts go from null members, through members of the wrong type, to proper
    // containers with bad contents. In the last, the achievement without a game code must add no
    // record, and a payment list without one usable row must not replace the old row. The number
    // 1.5e40 is beyond the range of any integer type.
    const char* updates[] = {
        R"({"id": null, "username": null, "is_online": null, "level": null, "exp": null, "currency": null,
            "avatar_url": null, "vip_code": null, "email": null, "is_verify": null, "phone_number": null,
            "vip_score": null, "last_feedback_version": null, "achievements": null, "relationship": null,
            "payment_requirement_text": null, "fpr": false, "valid_for_fpr": true})",
        R"({"id": "7x", "username": 12, "is_online": [], "level": "high", "exp": {}, "currency": [1],
            "avatar_url": 1, "vip_code": true, "email": [], "is_verify": "maybe", "phone_number": 900,
            "vip_score": 1.5e40, "last_feedback_version": 1.2, "achievements": {"game_code": "tienlen"},
            "relationship": "friend", "payment_requirement_text": "rows", "fpr": "no", "valid_for_fpr": {}})",
        R"({"currency": {"money": "lots", "test_money": null}, "achievements": [7, null, {"win_count": 1}],
            "payment_requirement_text": [1, "x"], "fpr": false, "valid_for_fpr": true})",
    };
    for (const char* text : updates) {
        SCOPED_TRACE(text);
        // The record is not reset between rounds, so harm done by one update would also show in
        // the next.
        player->updateData(json::parse(text));
        expectFullRecord();
    }
    // A root that is an array or null must be tolerated too and leave the balance alone.
    player->updateData(json::parse("[]"));
    player->updateData(json::parse("null"));
    EXPECT_EQ(player->getMoney("money"), 9000000000);
}

// The limit applies to the name before the dots are added: 14 plain letters become 13 letters plus
// "...", 16 bytes in all.
TEST_F(PlayerTest, DisplayNameKeepsThirteenBytesAndCutsOnlyBetweenLetters) {
    struct Case {
        const char* username;
        const char* displayName;
    } cases[] = {
        {"abcdefghijklm", "abcdefghijklm"},
        {"abcdefghijklmn", "abcdefghijklm..."},
        // Letters of two or three bytes count as such: "Nguyễn Văn" is 13 bytes.
        {"Nguyễn Văn", "Nguyễn Văn"},
        {"Nguyễn Văn An", "Nguyễn Văn..."},
        // The thirteenth byte is inside "ồ", which is left out whole.
        {"Lê Thị Hồng Nhung", "Lê Thị H..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.username);
        // In "Lê Thị Hồng Nhung" the "ồ" takes bytes 12 to 14, so the cut moves back to 11 bytes.
        // In "Nguyễn Văn An" byte 13 is the "n" that ends "Văn", so the full 13 bytes stay.
        player->updateData(json{{"id", 7}, {"username", c.username}});
        EXPECT_EQ(player->getUsername().asString(), c.username);
        EXPECT_EQ(player->getDisplayName().asString(), c.displayName);
    }
}

// An inner "relationship" member outranks the request flag and means friend. Without it, true
// means a request was sent and false that one was received.
TEST_F(PlayerTest, RelationshipFollowsTheInnerMembers) {
    struct Case {
        const char* relationship;
        ZQPlayerRelationshipType expected;
    } cases[] = {
        {R"({})", ZQPlayerRelationshipNone},
        {R"({"relationship": {"x": 1}, "request_from_current_player": true})", ZQPlayerRelationshipFriend},
        {R"({"request_from_current_player": false})", ZQPlayerRelationshipRequestReceived},
        {R"({"request_from_current_player": true})", ZQPlayerRelationshipRequestSent},
        {R"({"request_from_current_player": null})", ZQPlayerRelationshipNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relationship);
        // The previous state is still in the record, so the two None cases have to reset it: the
        // first follows the request set by SetUp(), the last a sent request. An object without
        // usable members therefore clears the relationship, whereas null in place of the object
        // keeps it.
        player->updateData(json{{"relationship", json::parse(c.relationship)}});
        EXPECT_EQ(player->getRelationshipType(), c.expected);
    }
}

TEST_F(PlayerTest, PaymentTextsAreReplacedOnlyByANonEmptyList) {
    player->updateData(json::parse(R"({"payment_requirement_text": []})"));
    EXPECT_EQ(player->getPaymentRequirementText().size(), 1u);
    player->updateData(json::parse(R"({"payment_requirement_text": [{"left": "c", "right": "d"},
                                                                     {"left": "e", "right": "f"}]})"));
    // Two rows and not three: a non-empty list replaces the old row instead of adding to it.
    ASSERT_EQ(player->getPaymentRequirementText().size(), 2u);
    EXPECT_EQ(player->getPaymentRequirementText()[1].at("left"), "e");
}

TEST_F(PlayerTest, AchievementsOfOneGameCodeShareOneRecordAndTheLastElementWins) {
    player->updateData(json::parse(R"({"achievements": [
        {"id": 2, "game_code": "maubinh", "player_id": 7, "win_count": 1, "lose_count": 0, "draw_count": 0,
         "quit_count": 0, "biggest_win": 10},
        {"id": 2, "game_code": "maubinh", "player_id": 7, "win_count": 9, "lose_count": 0, "draw_count": 0,
         "quit_count": 0, "biggest_win": 10}]})"));
    // The record from SetUp() plus one for "maubinh", although the list names that code twice. The
    // second element overwrites the first, hence 9 wins and not 1.
    EXPECT_EQ(player->getAchievements().size(), 2u);
    EXPECT_EQ(player->getAchievement(engine::Value("maubinh"))->getWinCount(), 9);
    // Looking up an unknown code is not a plain read: it creates a record and raises the size from
    // 2 to 3.
    ZQAchievement* fresh = player->getAchievement(engine::Value("xidach"));
    EXPECT_EQ(fresh->getGameCode().asString(), "");
    EXPECT_EQ(player->getAchievements().size(), 3u);
}

TEST_F(PlayerTest, BalancesAreSelectedByCurrencyTypeWithVipPointsForAnyOtherText) {
    EXPECT_EQ(player->getMoney("vip_point"), 3);
    EXPECT_EQ(player->getMoney(""), 3);
    // "bogus" is neither "money" nor "test_money", so the write lands on the vip points, just as
    // such a read does.
    player->setMoney(77, "bogus");
    EXPECT_EQ(player->getCurrency()->getVipPoint(), 77);
    // Negative amounts are stored as given, without being raised to zero.
    player->setMoney(-5, "test_money");
    EXPECT_EQ(player->getCurrency()->getTestMoney(), -5);
}

TEST_F(PlayerTest, ANewWalletIsRetainedAndTheOldOneReleased) {
    ZQCurrency* old = player->getCurrency();
    // The extra reference keeps the old wallet alive after the player lets go of it, so that its
    // count can still be read.
    old->retain();
    ZQCurrency* wallet = ZQCurrency::create();
    wallet->setMoney(1);
    player->setCurrency(wallet);
    // Drops the pool's reference to the new wallet. What remains is one reference per wallet: the
    // test's on the old one and the player's on the new one.
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(old->getReferenceCount(), 1u);
    EXPECT_EQ(wallet->getReferenceCount(), 1u);
    EXPECT_EQ(player->getMoney("money"), 1);
    // Null is ignored, so the player is not left without a wallet.
    player->setCurrency(nullptr);
    EXPECT_EQ(player->getCurrency(), wallet);
    old->release();
}
