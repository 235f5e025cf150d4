/*
 * Checks how events, weekly prizes, time bonuses and VIP levels take in server JSON. The first
 * three are made with create() and filled through updateData(), often twice, so that a second,
 * poorer answer shows which values are kept. Those records belong to the autorelease pool, which
 * PromotionTest empties after each test. VIP levels live in the player manager instead, so their
 * tests use the model fixture, look levels up by code and update them in place.
 */
#include "ModelFixture.h"

#include "model/ZQEvent.h"
#include "model/ZQTimeBonus.h"
#include "model/ZQTotalRewards.h"
#include "model/ZQVipData.h"

namespace {

// Serves as the good starting state for several event tests. Both dates lie in December 2026 but
// on different days, so mixing up start and end would show.
const json kTimeRange = json::parse(R"({"event_type": "time_range", "title": "Nạp thẻ", "description": "x2",
    "tip_title": "t", "tip_description": "d", "priority": 3, "icon_url": "http://i",
    "data": {"start_date": "2026-12-01T00:00:00Z", "end_date": "2026-12-31T23:59:59Z"}})");

class PromotionTest : public ::testing::Test {
protected:
    // No test here retains what create() returns, so clearing the pool destroys these records, and
    // no pointer to them may outlive its test.
    void TearDown() override { engine::AutoreleasePool::getInstance()->clear(); }
};

}  // namespace

TEST_F(PromotionTest, ATimeRangeEventReadsItsDatesAndAOneTimeEventDropsThem) {
    ZQEvent* event = ZQEvent::create();
    event->updateData(kTimeRange);
    EXPECT_TRUE(event->getHasEndDate());
    // tm_year counts from 1900, so 2026 reads as 126. tm_mon counts from 0, which makes December
    // 11, while tm_mday starts at 1.
    EXPECT_EQ(event->getEndDate().tm_year, 126);
    EXPECT_EQ(event->getEndDate().tm_mday, 31);
    EXPECT_EQ(event->getStartDate().tm_mon, 11);
    EXPECT_EQ(event->getPriority(), 3);
    EXPECT_EQ(event->getDisplayTitle(), "Nạp thẻ");
    EXPECT_EQ(event->getBtnText(), "Nạp");

    event->updateData(json::parse(R"({"event_type": "one_time", "title": "a", "description": "b",
        "tip_title": "", "tip_description": "", "priority": 1, "icon_url": "",
        "data": {"start_date": "2027-01-01T00:00:00Z", "end_date": "2027-01-02T00:00:00Z"}})"));
    // A one-time event turns the flag off and does not read the dates sent with it: the stored
    // year stays 126 where 2027 would give 127. The end date therefore means something only while
    // getHasEndDate() is true.
    EXPECT_FALSE(event->getHasEndDate());
    EXPECT_EQ(event->getEndDate().tm_year, 126);
}

TEST_F(PromotionTest, FixedEventTypesShowTheirOwnTexts) {
    struct Case {
        const char* type;
        const char* title;
        const char* button;
    } cases[] = {
        {"rate_event", "Đánh giá Velmora nhận Gold", "Thực hiện"},
        {"like_fb_event", "Like Facebook Fanpage nhận Gold", "Thực hiện"},
        {"deposit", "server title", "Nạp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ZQEvent* event = ZQEvent::create();
        // Each type receives the same server title. The rating and Facebook events replace it with
        // a fixed text, while a deposit event shows it as sent.
        event->updateData(json{{"event_type", c.type}, {"title", "server title"}, {"description", "server text"}});
        EXPECT_EQ(event->getDisplayTitle(), c.title);
        EXPECT_EQ(event->getBtnText(), c.button);
    }
}

TEST_F(PromotionTest, AnEventWithBadMembersOrDatesKeepsWhatItHeld) {
    ZQEvent* event = ZQEvent::create();
    event->updateData(kTimeRange);
    // The end date is valid but the start date is not, and then neither is taken: the end day
    // stays 31 instead of becoming 1.
    event->updateData(json::parse(R"({"event_type": "time_range", "title": 5, "priority": "high",
        "icon_url": null, "data": {"start_date": "yesterday", "end_date": "2027-01-01T00:00:00Z"}})"));
    event->updateData(json::parse(R"({"event_type": "time_range", "data": "soon"})"));
    // An array that holds "one_time" is not that type. Treating it as such would clear the end
    // date flag checked below.
    event->updateData(json::parse(R"({"event_type": ["one_time"]})"));
    EXPECT_EQ(event->getTitle().asString(), "Nạp thẻ");
    EXPECT_EQ(event->getPriority(), 3);
    EXPECT_EQ(event->getIconUrl().asString(), "http://i");
    EXPECT_TRUE(event->getHasEndDate());
    EXPECT_EQ(event->getEndDate().tm_mday, 31);
}

TEST_F(PromotionTest, WeeklyPrizeTablesAppendTheirBands) {
    ZQTotalRewards* rewards = ZQTotalRewards::create();
    // The prize 5000000000 needs more than 32 bits. In the second list the number and the null are
    // skipped, which leaves one band.
    rewards->updateData(json::parse(R"({"total_gain": [{"image_url": "p1", "prize": 5000000000,
        "from_rank": 1, "to_rank": 1}, {"image_url": "p2", "prize": 100, "from_rank": 2, "to_rank": 10}],
        "biggest_win": [{"image_url": "p3", "prize": 7, "from_rank": 1, "to_rank": 3}, 4, null]})"));
    // These are assertions because the at() calls below need the elements to exist.
    ASSERT_EQ(rewards->totalGainRewards.size(), 2u);
    ASSERT_EQ(rewards->biggestWinRewards.size(), 1u);
    EXPECT_EQ(rewards->totalGainRewards.at(0)->getPrize(), 5000000000);
    EXPECT_EQ(rewards->totalGainRewards.at(1)->getToRank(), 10);
    EXPECT_EQ(rewards->biggestWinRewards.at(0)->getAvatarUrl().asString(), "p3");

    ZQTotalRewards* empty = ZQTotalRewards::create();
    // Null or a text in place of a list leaves the tables empty instead of failing.
    empty->updateData(json::parse(R"({"total_gain": null, "biggest_win": "none"})"));
    EXPECT_TRUE(empty->totalGainRewards.empty());
    EXPECT_TRUE(empty->biggestWinRewards.empty());
}

TEST_F(PromotionTest, ATimeBonusAnswerWithoutBonusKeepsTheAmount) {
    ZQTimeBonus* bonus = ZQTimeBonus::create();
    bonus->updateData(json::parse(R"({"will_receive_bonus_at": "2026-12-27T13:00:00Z",
        "last_received_bonus": "2026-12-27T12:00:00Z", "time_left": 90.5, "bonus": 2000, "next_bonus": 3000,
        "last_bonus_index": 2})"));
    // Leaves out both amounts and sends an unreadable date, a null date and an index given as
    // text, so all of those keep their earlier values. Only "time_left" is usable, and it goes
    // from 90.5 to 0.
    bonus->updateData(json::parse(R"({"will_receive_bonus_at": "later", "last_received_bonus": null,
        "time_left": 0, "last_bonus_index": "3"})"));
    EXPECT_EQ(bonus->bonus, 2000);
    EXPECT_EQ(bonus->nextBonus, 3000);
    EXPECT_EQ(bonus->lastBonusIndex, 2);
    EXPECT_EQ(bonus->willReceiveBonusAt.tm_hour, 13);
    EXPECT_EQ(bonus->lastReceivedBonus.tm_hour, 12);
    EXPECT_TRUE(bonus->isReceivable());
    // Half a second still counts as waiting, so the time must not be cut to a whole number before
    // it is compared with zero.
    bonus->timeLeft = 0.5f;
    EXPECT_FALSE(bonus->isReceivable());
}

using VipTest = ModelFixture;

TEST_F(VipTest, BuiltInLevelsCarryTheirCodesColoursAndPictures) {
    ZQVipData* copper = manager()->getVipData(engine::Value("vip_1"));
    ASSERT_NE(copper, nullptr);
    EXPECT_EQ(copper->getName().asString(), "ĐỒNG");
    // The colour is one number with a byte per channel: 204, 132 and 119 give 13403255, or
    // 0xCC8477.
    EXPECT_EQ(copper->getTextColor(), 204 * 65536 + 132 * 256 + 119);
    EXPECT_EQ(copper->getIconFileName().asString(), "icon/icon_vip_copper.png");
    ZQVipData* black = manager()->getVipData(engine::Value("vip_7"));
    ASSERT_NE(black, nullptr);
    // Zero is a real colour here, black, and not a sign that none was set.
    EXPECT_EQ(black->getTextColor(), 0);
    EXPECT_EQ(black->getBgFileName().asString(), "icon/bg_vip_black_diamond.png");
    EXPECT_EQ(black->getRequirementScore(), 500);
    EXPECT_FLOAT_EQ(black->getMegaTimeBonusMultiplier(), 9.0f);
}

TEST_F(VipTest, LookupsOfUnknownCodesGiveNullAndTheNextLevelFollowsTheScores) {
    // Covers an unknown text, an empty text, a null value and a number. Neither lookup may create
    // a level for them.
    for (const engine::Value& code : {engine::Value("vip_8"), engine::Value(""), engine::Value(), engine::Value(1)}) {
        EXPECT_EQ(manager()->getVipData(code), nullptr);
        EXPECT_EQ(manager()->getNextVipData(code), nullptr);
    }
    for (int level = 1; level <= 7; ++level) {
        const engine::Value code("vip_" + std::to_string(level));
        ASSERT_NE(manager()->getVipData(code), nullptr);
        // With the built-in scores no level has a next one, not even vip_1. The order of the codes
        // alone does not make a successor.
        EXPECT_EQ(manager()->getNextVipData(code), nullptr);
    }
    // Two levels get the same score of 900. From vip_1 the earlier of them, vip_3, is chosen, and
    // from vip_3 there is no next level because vip_5 is equal and not higher.
    manager()->getVipData(engine::Value("vip_3"))->updateData(json{{"requirement_score", 900}});
    manager()->getVipData(engine::Value("vip_5"))->updateData(json{{"requirement_score", 900}});
    EXPECT_EQ(manager()->getNextVipData(engine::Value("vip_1")), manager()->getVipData(engine::Value("vip_3")));
    EXPECT_EQ(manager()->getNextVipData(engine::Value("vip_3")), nullptr);
}

TEST_F(VipTest, TheServerListChangesNameScoreAndMultipliersOnly) {
    ZQVipData* gold = manager()->getVipData(engine::Value("vip_3"));
    // Mixes usable and unusable members. The whole number 4 is accepted as a multiplier, while the
    // text "x" and the null leave the built-in 9.0 and 2.0 in place.
    gold->updateData(json::parse(R"({"code": "vip_9", "name": "GOLD", "requirement_score": 1000,
        "time_bonus_multiplier": 4, "mega_time_bonus_multiplier": "x", "leaderboard_reward_multiplier": 2.5,
        "purchase_multiplier": null})"));
    // Levels are looked up by their code, so the "vip_9" in the update must not rename this one.
    EXPECT_EQ(gold->getCode().asString(), "vip_3");
    EXPECT_EQ(gold->getName().asString(), "GOLD");
    EXPECT_EQ(gold->getRequirementScore(), 1000);
    EXPECT_FLOAT_EQ(gold->getTimeBonusMultiplier(), 4.0f);
    EXPECT_FLOAT_EQ(gold->getMegaTimeBonusMultiplier(), 9.0f);
    EXPECT_FLOAT_EQ(gold->getLeaderboardRewardMultiplier(), 2.5f);
    EXPECT_FLOAT_EQ(gold->getPurchaseMultiplier(), 2.0f);
    EXPECT_EQ(gold->getIconFileName().asString(), "icon/icon_vip_gold.png");
}
