/*
 * Feeds hand-written JSON to bet levels, jackpots, games and minigames and reads the results back
 * through their getters. A recurring pattern applies a good object first and a poor or partial one
 * second, so a value that survives can be told from one that was reset. The game tests share a
 * fixture that holds one retained game per test, while the level and jackpot tests create their
 * own objects and clear the autorelease pool at the end. The last part records the hooks of a
 * round push as strings, so that their order can be compared as a list.
 */
#include "ModelFixture.h"

#include "engine/base/Log.h"
#include "model/ZQBetEntry.h"
#include "model/ZQGame.h"
#include "model/ZQJackpot.h"
#include "model/ZQMinigame.h"
#include "model/ZQRoom.h"

#include <cstdint>
#include <limits>

namespace {

// The chip value 10 stands at both index 0 and index 2, which lets the lookup test tell the first
// match from the last. No member is zero or empty, so an update that wrongly resets one shows up
// in expectLevelAsApplied.
const json kLevel = json::parse(R"({"min_bet": 100, "max_bet": 500, "step": 100, "chip_values": [10, 50, 10],
    "image_name": "tile_1", "image_url": "http://x/tile.png", "create_room_requirement_z": 7,
    "owner_sell_price": 9000})");

// Covers each member that kLevel sets. It serves both after a first update and after a bad second
// one, where passing means that nothing moved.
void expectLevelAsApplied(const ZQBetEntry* level) {
    EXPECT_EQ(level->getMinBet(), 100);
    EXPECT_EQ(level->getMaxBet(), 500);
    EXPECT_EQ(level->getStep(), 100);
    EXPECT_EQ(level->getChipValues(), (std::vector<int64_t>{10, 50, 10}));
    EXPECT_EQ(level->getImageName().asString(), "tile_1");
    EXPECT_EQ(level->getImageUrl().asString(), "http://x/tile.png");
    EXPECT_EQ(level->getOwnerRequirement(), 7);
    EXPECT_EQ(level->getOwnerSellPrice(), 9000);
}

}  // namespace

// With the chips 10, 50, 10 the value 10 must give index 0 although it also stands at 2, and the
// absent 20 must give -1.
TEST(BetEntry, AppliesALevelAndFindsTheFirstChipOfAValue) {
    ZQBetEntry* level = ZQBetEntry::create();
    level->updateData(kLevel);
    expectLevelAsApplied(level);
    EXPECT_EQ(level->indexOfChipValue(10), 0);
    EXPECT_EQ(level->indexOfChipValue(50), 1);
    EXPECT_EQ(level->indexOfChipValue(20), -1);
    // The pool is cleared after the last use of level, because the test takes no reference of its
    // own.
    engine::AutoreleasePool::getInstance()->clear();
}

// Guards the lookup against answers left over from an earlier list. The second update replaces the
// chips as a whole, so 10 is gone and 20 moves to index 1; setChipValues then replaces them again,
// and 20 must be found at 0.
TEST(BetEntry, FindsChipsInTheListLastSet) {
    ZQBetEntry* level = ZQBetEntry::create();
    level->updateData(kLevel);
    level->updateData(json::parse(R"({"chip_values": [50, 20, 50, 20]})"));
    EXPECT_EQ(level->indexOfChipValue(50), 0);
    EXPECT_EQ(level->indexOfChipValue(20), 1);
    EXPECT_EQ(level->indexOfChipValue(10), -1);
    level->setChipValues({20});
    EXPECT_EQ(level->indexOfChipValue(20), 0);
    EXPECT_EQ(level->indexOfChipValue(50), -1);
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(BetEntry, MissingNullOrWrongTypedMembersKeepWhatTheLevelHeld) {
    // Five ways an update can carry nothing usable: no members, null members, members of the wrong
    // type, an array and a plain string. In the third, "100x" is no number and 1e30 is a number
    // but far beyond 64 bits, so the price must stay 9000.
    const char* updates[] = {
        R"({})",
        R"({"min_bet": null, "max_bet": null, "step": null, "chip_values": null, "image_name": null,
            "image_url": null, "create_room_requirement_z": null, "owner_sell_price": null})",
        R"({"min_bet": "100x", "max_bet": [], "step": {}, "chip_values": "10,20", "image_name": 5,
            "image_url": false, "create_room_requirement_z": "z", "owner_sell_price": 1e30})",
        R"([1, 2, 3])",
        R"("text")",
    };
    for (const char* text : updates) {
        SCOPED_TRACE(text);
        // A fresh level per text keeps one bad update from hiding or causing the failure of
        // another.
        ZQBetEntry* level = ZQBetEntry::create();
        level->updateData(kLevel);
        level->updateData(json::parse(text));
        expectLevelAsApplied(level);
    }
    engine::AutoreleasePool::getInstance()->clear();
}

// Three updates build on one another: a full one, one without available_at, and one whose members
// have the wrong types. The text "20:00" arrives in the first and must still be there after the
// third.
TEST(Jackpot, AppliesThePoolAndKeepsTheOpeningTextWhenAbsent) {
    ZQJackpot* jackpot = ZQJackpot::create();
    jackpot->updateData(json::parse(R"({"code": "sicbo", "currency_type": "money", "value": 12345678901,
        "available": true, "available_until": "2026-12-27T12:00:00Z", "available_at": "20:00"})"));
    jackpot->updateData(json::parse(R"({"code": "sicbo", "currency_type": "money", "value": 5,
        "available": false, "available_until": ""})"));
    EXPECT_EQ(jackpot->getValue(), 5);
    EXPECT_FALSE(jackpot->getAvailable());
    EXPECT_EQ(jackpot->getAvailableAt(), "20:00");

    // The value comes as the string "7" here, and the pool must stay at 5: a number in quotes is
    // not converted. The null currency likewise leaves "money" in place.
    jackpot->updateData(json::parse(R"({"code": 1, "currency_type": null, "value": "7", "available": [],
        "available_until": 3, "available_at": {}})"));
    EXPECT_EQ(jackpot->getCode(), "sicbo");
    EXPECT_EQ(jackpot->getCurrencyType(), "money");
    EXPECT_EQ(jackpot->getValue(), 5);
    EXPECT_EQ(jackpot->getAvailableAt(), "20:00");
    engine::AutoreleasePool::getInstance()->clear();
}

// Gives each test a new game, so levels and seat counts set in one test cannot reach the next.
class GameTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        game = CountingGame::create();
        // The fixture's own reference keeps the game alive for the whole test, whatever happens to
        // the autorelease pool. TearDown gives it back before the base fixture is taken down.
        game->retain();
    }
    void TearDown() override {
        game->release();
        ModelFixture::TearDown();
    }
    // Wraps the levels in an object with bet_data as its sole member, so they travel through
    // updateData like a server's description while the other members count as absent.
    void applyLevels(const json& levels) { game->updateData(json{{"bet_data", levels}}); }

    CountingGame* game = nullptr;
};

// The first update fills the game and the second tells an empty list from a missing member: empty
// properties and bet_data clear what was held, while the absent turn_time leaves 15 seconds.
TEST_F(GameTest, AppliesTheDescriptionAndRebuildsTheLevelsEachTime) {
    game->updateData(json::parse(R"({"turn_time": 15, "min_players": 2, "max_players": 4, "default_players": 4,
        "requirement_multiplier": 10.5, "room_type": "quick", "properties": ["cards", "raise_bet"],
        "currency_type": "test_money", "bet_data": [{"min_bet": 100, "max_bet": 500, "step": 100},
        {"min_bet": 1000, "max_bet": 5000, "step": 1000}]})"));
    EXPECT_EQ(game->getSecondsForEachTurn(), 15);
    EXPECT_EQ(game->getMaxNumberOfPlayers(), 4);
    EXPECT_FLOAT_EQ(game->getRequirementMultiplier(), 10.5f);
    EXPECT_EQ(game->getRoomType().asString(), "quick");
    EXPECT_EQ(game->getCurrencyType(), "test_money");
    EXPECT_TRUE(game->hasProperties("raise_bet"));
    EXPECT_FALSE(game->hasProperties("can_kick"));
    EXPECT_EQ(game->getPossibleMinBets(), (std::vector<int64_t>{100, 1000}));
    // One updateData call must reach the game-specific step exactly once.
    EXPECT_EQ(game->specificUpdates, 1);

    game->updateData(json::parse(R"({"properties": [], "bet_data": []})"));
    EXPECT_TRUE(game->betEntries.empty());
    EXPECT_FALSE(game->hasProperties("raise_bet"));
    EXPECT_EQ(game->getSecondsForEachTurn(), 15);
}

// The seat counts size the create-room panel's choices: a hostile one is held within what a table has.
TEST_F(GameTest, SeatCountsAreHeldWithinTheSeatsOfATable) {
    // One value falls below the range and two lie above it: -3 is raised to 0, and 20000000 and
    // 1e12 are lowered to kMaxSeats. As 1e12 does not fit 32 bits, it has to be limited before it
    // is narrowed.
    game->updateData(json::parse(R"({"min_players": -3, "max_players": 20000000, "default_players": 1e12})"));
    EXPECT_EQ(game->getMinNumberOfPlayers(), 0);
    EXPECT_EQ(game->getMaxNumberOfPlayers(), ZQRoom::kMaxSeats);
    EXPECT_EQ(game->getDefaultNumberOfPlayers(), ZQRoom::kMaxSeats);
    // A string is ignored rather than limited, so the seat count keeps the value from the update
    // before.
    game->updateData(json::parse(R"({"max_players": "many"})"));
    EXPECT_EQ(game->getMaxNumberOfPlayers(), ZQRoom::kMaxSeats);
}

// The 20 seconds are what the fixture's game holds before an update. With no levels there is no
// first level to fall back to, so getBetEntry gives null and callers must be ready for it.
TEST_F(GameTest, AGameWithoutTurnTimeOrBetDataKeepsItsSecondsAndHasNoLevels) {
    game->updateData(json::object());
    EXPECT_EQ(game->getSecondsForEachTurn(), 20);
    EXPECT_TRUE(game->betEntries.empty());
    EXPECT_EQ(game->getBetEntry(100), nullptr);
    EXPECT_TRUE(game->getPossibleBets(100).empty());
}

TEST_F(GameTest, WrongTypedMembersOfTheDescriptionKeepTheirValues) {
    game->updateData(json::parse(R"({"requirement_multiplier": 3, "room_type": "normal",
        "properties": ["raise_bet"], "currency_type": "money", "bet_data": [{"min_bet": 5}]})"));
    // The bet_data here is a single object instead of an array. It must not be read as a level nor
    // empty the list, so the level with minimum 5 remains.
    game->updateData(json::parse(R"({"turn_time": "x", "requirement_multiplier": "3", "room_type": 1,
        "properties": "raise_bet", "currency_type": ["money"], "bet_data": {"min_bet": 1}})"));
    EXPECT_EQ(game->getSecondsForEachTurn(), 20);
    EXPECT_FLOAT_EQ(game->getRequirementMultiplier(), 3.0f);
    EXPECT_EQ(game->getRoomType().asString(), "normal");
    EXPECT_TRUE(game->hasProperties("raise_bet"));
    EXPECT_EQ(game->getCurrencyType(), "money");
    EXPECT_EQ(game->getPossibleMinBets(), (std::vector<int64_t>{5}));
}

// The list starts at the level's minimum and grows by the step while the amount does not pass the
// maximum.
TEST_F(GameTest, PossibleBetsRunFromTheMinimumToTheMaximumInSteps) {
    const int64_t top = std::numeric_limits<int64_t>::max();
    // With 100, 450 and step 100 the list ends at 400, since 500 would pass 450. A step of zero or
    // below cannot advance, so the minimum stands alone, and a minimum above the maximum gives
    // nothing. Asking for 200 when the level starts at 100 also gives nothing. In the last case
    // top - 2 plus 8 would overflow, so the end has to be noticed before the addition.
    struct Case {
        json level;
        int64_t asked;
        std::vector<int64_t> bets;
    } cases[] = {
        {{{"min_bet", 100}, {"max_bet", 500}, {"step", 100}}, 100, {100, 200, 300, 400, 500}},
        {{{"min_bet", 100}, {"max_bet", 450}, {"step", 100}}, 100, {100, 200, 300, 400}},
        {{{"min_bet", 100}, {"max_bet", 500}, {"step", 0}}, 100, {100}},
        {{{"min_bet", 100}, {"max_bet", 500}, {"step", -5}}, 100, {100}},
        {{{"min_bet", 600}, {"max_bet", 500}, {"step", 100}}, 600, {}},
        {{{"min_bet", 100}, {"max_bet", 500}, {"step", 100}}, 200, {}},
        // Levels beyond the 32-bit range, and near the top of the 64-bit range, where the running
        // amount must not wrap round.
        {{{"min_bet", 3000000000}, {"max_bet", 5000000000}, {"step", 1000000000}}, 3000000000,
         {3000000000, 4000000000, 5000000000}},
        {{{"min_bet", top - 10}, {"max_bet", top}, {"step", 8}}, top - 10, {top - 10, top - 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level.dump());
        // Replaces the level of the case before, so a case is answered from its own level.
        applyLevels(json::array({c.level}));
        EXPECT_EQ(game->getPossibleBets(c.asked), c.bets);
    }
}

// A step of 1 up to two thousand million would fill memory with amounts. The list is cut at
// kMaxPossibleBets, and as it starts at 1 and grows by 1, its last amount equals its length.
TEST_F(GameTest, AHugeLevelFromTheServerGivesABoundedList) {
    applyLevels(json::array({{{"min_bet", 1}, {"max_bet", 2000000000}, {"step", 1}}}));
    std::vector<int64_t> bets = game->getPossibleBets(1);
    ASSERT_EQ(bets.size(), ZQGame::kMaxPossibleBets);
    EXPECT_EQ(bets.back(), static_cast<int64_t>(ZQGame::kMaxPossibleBets));
}

// Two long lists are treated differently: the levels are cut at kMaxBetLevels, the chip values of
// a level are not.
TEST_F(GameTest, ALongListOfLevelsIsCutWithOneLogLineAndALevelKeepsEveryChipValue) {
    std::vector<std::string> cut;
    // setLogCapture returns the capture that was set before, which is kept so it can be put back.
    // The lambda holds a reference to the local cut.
    const engine::LogCapture before = engine::setLogCapture([&cut](const std::string& line) {
        if (line.find("are ignored") != std::string::npos) cut.push_back(line);
    });
    json chips = json::array();
    for (int i = 1; i <= 10000; ++i) chips.push_back(i);
    json levels = json::array();
    // The first level alone gets the 10000 chips. The others get one chip equal to their minimum,
    // so a chip list attached to the wrong level would be seen.
    for (int i = 1; i <= 10000; ++i) levels.push_back({{"min_bet", i}, {"chip_values", i == 1 ? chips : json::array({i})}});
    applyLevels(levels);
    // Put back before the first ASSERT, which leaves the test on failure and would otherwise leave
    // a capture pointing at a destroyed vector.
    engine::setLogCapture(before);
    ASSERT_EQ(game->betEntries.size(), ZQGame::kMaxBetLevels);
    // Minimums count up from 1, so the last one kept shows that the front of the list survived and
    // the tail was dropped.
    EXPECT_EQ(game->betEntries.back()->getMinBet(), static_cast<int64_t>(ZQGame::kMaxBetLevels));
    const std::vector<int64_t>& kept = game->betEntries.front()->getChipValues();
    ASSERT_EQ(kept.size(), 10000u);
    EXPECT_EQ(kept.back(), 10000);
    EXPECT_EQ(game->betEntries.at(1)->getChipValues(), std::vector<int64_t>{2});
    EXPECT_EQ(cut.size(), 1u);
}

// Two levels share the minimum 1000, and the earlier one wins. An amount without a level, such as
// 7, gets the first level, unlike getPossibleBets, which gives an empty list in that case.
TEST_F(GameTest, BetEntryLookupFallsBackToTheFirstLevel) {
    applyLevels(json::parse(R"([{"min_bet": 100, "max_bet": 500, "step": 100},
                                {"min_bet": 1000, "max_bet": 5000, "step": 1000},
                                {"min_bet": 1000, "max_bet": 9000, "step": 1000}])"));
    EXPECT_EQ(game->getBetEntry(1000), game->betEntries.at(1));
    EXPECT_EQ(game->getBetEntry(7), game->betEntries.at(0));
    // 5000 is the maximum of the first level at 1000; 9000 would mean the later duplicate was
    // used.
    EXPECT_EQ(game->getPossibleBets(1000).back(), 5000);
}

namespace {

class TestMinigame : public ZQMinigame {
public:
    // Follows the create pattern: the new object's single reference is handed to the autorelease
    // pool, so a caller that wants to keep it must retain it.
    static TestMinigame* create() {
        auto* minigame = new TestMinigame();
        minigame->init();
        minigame->autorelease();
        return minigame;
    }
};

// Adds nothing to Ref, as the test needs a reference count and no more.
class Download : public engine::Ref {};

}  // namespace

// The downloads start with the one reference that new gives, so a count of 2 means that the
// minigame holds one as well.
TEST(Minigame, HoldsItsBatchDownloadWithOneReference) {
    TestMinigame* minigame = TestMinigame::create();
    minigame->retain();
    auto* first = new Download();
    auto* second = new Download();
    minigame->setBatchDownload(first);
    // Setting the same object again must leave the count at 2, neither adding a reference nor
    // dropping the one held.
    minigame->setBatchDownload(first);
    EXPECT_EQ(first->getReferenceCount(), 2u);
    minigame->setBatchDownload(second);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 2u);
    // This gives back the test's reference, and clearing the pool then drops the one from create.
    // The minigame is destroyed there and must let go of second.
    minigame->release();
    engine::AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(second->getReferenceCount(), 1u);
    first->release();
    second->release();
}

namespace {

// Writes each step of a round push into a journal; `keeps` stands for a game that shows its
// finished round until the next one.
class JournalGame : public ZQGame {
public:
    static JournalGame* create(bool keeps) {
        auto* game = new JournalGame();
        // Set before init, so the answer of keepsFinishedRound is settled from the start.
        game->keeps_ = keeps;
        game->init();
        game->autorelease();
        return game;
    }

    // Gives the test a public way to applySessionPush with a push of its choice.
    void take(SessionPush push, const json& data) { applySessionPush(push, data); }
    void updateSession(const json& session) override { journal.push_back("session " + session.value("phase", "")); }
    void resetGameData() override { journal.push_back("reset"); }

    std::vector<std::string> journal;

protected:
    void prepareForSession(SessionPush push, const json&) override {
        // Written as a number, so the expected journal also fixes the values: Start is 1, Change 2
        // and Finish 3.
        journal.push_back("prepare " + std::to_string(static_cast<int>(push)));
    }
    void notifyDidStart() override { journal.push_back("started"); }
    void notifyDidChange() override { journal.push_back("changed"); }
    void notifyDidFinish() override { journal.push_back("finished"); }
    bool keepsFinishedRound() const override { return keeps_; }

private:
    bool keeps_ = false;
};

}  // namespace

// Order matters here: preparation comes before the session is read, observers are told after it,
// and the reset comes last, so those told of a finish can still see the finished round.
TEST_F(GameTest, ARoundPushIsPreparedReadToldAndAFinishedRoundCleared) {
    using Push = ZQGame::SessionPush;
    engine::RefPtr<JournalGame> game(JournalGame::create(false));
    const json data = {{"phase", "bet_phase"}};
    game->take(Push::None, data);
    EXPECT_TRUE(game->journal.empty()) << "no push, no step";
    game->take(Push::Start, data);
    game->take(Push::Change, data);
    game->take(Push::Finish, data);
    EXPECT_EQ(game->journal, (std::vector<std::string>{"prepare 1", "session bet_phase", "started", "prepare 2",
                                                       "session bet_phase", "changed", "prepare 3",
                                                       "session bet_phase", "finished", "reset"}));

    // With keepsFinishedRound true the same push ends at "finished", without the reset.
    engine::RefPtr<JournalGame> keeping(JournalGame::create(true));
    keeping->take(Push::Finish, data);
    EXPECT_EQ(keeping->journal, (std::vector<std::string>{"prepare 3", "session bet_phase", "finished"}));
}
