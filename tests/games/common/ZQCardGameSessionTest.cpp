/*
 * Checks the shared session helpers of card games: applying a players list to a game's records,
 * telling which session push a message is, and filling a hand from card strings. A minimal game
 * and record carry the tests, with the current room set in the manager beforehand. Lists go in
 * through applyPlayersData, and the outcome is read from three places: the game's records, the
 * players' balances and the room's money on the table.
 */
#include "games/common/BalanceRows.h"
#include "games/common/ZQCardGameSession.h"
#include "games/common/ZQCardRoundRecord.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "support/ClientFixture.h"
#include "util/ZQJson.h"

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

using nlohmann::json;

namespace {

class RoundGame;

// The least a card game's record does with its item: keeps the id it was made for.
class RoundRecord : public ZQCardRoundRecord {
public:
    // The new record has no id from the game; updateWithData fills it from the item.
    static RoundRecord* create(RoundGame*) {
        auto* record = new RoundRecord();
        record->autorelease();
        return record;
    }
    void updateWithData(const json& item) {
        playerId_ = ZQJson::getInt(item, "id", playerId_);
        hasGameData_ = true;
    }
};

class RoundGame : public ZQGame {
public:
    static RoundGame* make() {
        auto* game = new RoundGame();
        game->init();
        game->setGameCode(engine::Value("bacay"));
        game->setCurrencyType("money");
        game->autorelease();
        return game;
    }
    // Gives nullptr for an id without a record, which the tests use to show that none was made.
    RoundRecord* getPlayer(int32_t playerId) const {
        for (RoundRecord* record : players) {
            if (record->getPlayerId() == playerId) return record;
        }
        return nullptr;
    }
    engine::Vector<RoundRecord*> players;
};

// A game with players 7 and 9 seated at the current room.
class CardGameSessionTest : public testsupport::ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        game = RoundGame::make();
        room = ZQRoom::create(game.get());
        for (int32_t id : {7, 9}) room->addPlayer(ZQPlayerManager::getInstance()->getPlayer(id), id);
        // The helpers take the game but not the room, so the room has to be current for the money
        // on the table and the session pushes to work.
        ZQGameManager::getInstance()->setCurrentRoom(room.get());
    }
    void releaseTestObjects() override {
        // The manager lets go of the room before the fixture drops its own references, so it does
        // not go on pointing at a room of a finished test.
        ZQGameManager::getInstance()->setCurrentRoom(nullptr);
        room = nullptr;
        game = nullptr;
    }

    std::vector<int32_t> ids() const {
        std::vector<int32_t> out;
        for (const RoundRecord* record : game->players) out.push_back(record->getPlayerId());
        return out;
    }
    int64_t balanceOf(int32_t id) const { return ZQPlayerManager::getInstance()->getPlayer(id)->getMoney("money"); }

    engine::RefPtr<RoundGame> game;
    engine::RefPtr<ZQRoom> room;
};

}  // namespace

TEST_F(CardGameSessionTest, AnItemWithoutAnIntegerIdIsSkippedAndMakesNoRecord) {
    // Record 9 exists beforehand, which is why it comes first below although the second list names
    // 7 ahead of it.
    ZQCardGameSession::applyPlayersData(game->players, json::array({{{"id", 9}}}), game.get());
    // Only the last two items have an integer id that fits 32 bits. 4294967296 is 2^32 and would
    // turn into 0 if cut to 32 bits; the lookup of player 0 below shows that no such record
    // appears.
    const json items = json::array({{{"id", "7"}},
                                    {{"id", true}},
                                    {{"id", {{"value", 7}}}},
                                    {{"id", nullptr}},
                                    {{"name", "lan"}},
                                    {{"id", 4294967296LL}},
                                    17,
                                    {{"id", 7}, {"money", 3000000000LL}, {"money_on_table", 2500000000LL}},
                                    {{"id", 9}}});
    std::vector<int32_t> removed;
    ZQCardGameSession::applyPlayersData(game->players, items, game.get(),
                                        [&removed](RoundRecord* record) { removed.push_back(record->getPlayerId()); });
    EXPECT_EQ(ids(), (std::vector<int32_t>{9, 7}));
    EXPECT_EQ(game->getPlayer(0), nullptr);
    EXPECT_TRUE(removed.empty());
    // Both amounts exceed 2147483647, the largest 32-bit value, so they arrive whole only when
    // carried as 64-bit numbers.
    EXPECT_EQ(balanceOf(7), 3000000000LL);
    EXPECT_EQ(room->getMoneyOnTableForPlayer(7), 2500000000LL);

    // A record not listed any more goes; without the money on the table only the balance follows.
    ZQCardGameSession::applyPlayersData(
        game->players, json::array({{{"id", 9}, {"money", 12}, {"money_on_table", 5}}}), game.get(),
        [&removed](RoundRecord* record) { removed.push_back(record->getPlayerId()); },
        ZQCardGameSession::SeatMoney::BalanceOnly);
    EXPECT_EQ(ids(), std::vector<int32_t>{9});
    EXPECT_EQ(removed, std::vector<int32_t>{7});
    EXPECT_EQ(balanceOf(9), 12);
    // No earlier list gave player 9 money on the table, so 0 shows that the 5 in this item was
    // passed by.
    EXPECT_EQ(room->getMoneyOnTableForPlayer(9), 0);
}

TEST_F(CardGameSessionTest, OnlyAMoneyTheReaderCanReadChangesTheBalance) {
    // The shared rows hand over one item at a time, and the callback wraps it in a list of one, so
    // the balance rules are checked along the path a players list takes.
    balancerows::expectOnlyReadableMoneySetsTheBalance(
        ZQPlayerManager::getInstance()->getPlayer(7), "money", {{"id", 7}},
        [this](const json& item) { ZQCardGameSession::applyPlayersData(game->players, json::array({item}), game.get()); });
}

TEST_F(CardGameSessionTest, SessionPushesAreTheGamesOwnAndNeedACurrentRoom) {
    using ZQCardGameSession::SessionPush;
    // A method joins game code, currency and event with underscores.
    // "bacay_test_money_start_game_session" begins with this game's code and still has to give
    // None, so comparing the code as a bare prefix is not enough.
    const struct {
        const char* method;
        SessionPush push;
    } cases[] = {
        {"bacay_money_start_game_session", SessionPush::Start},
        {"bacay_money_change_game_session", SessionPush::Change},
        {"bacay_money_finish_game_session", SessionPush::Finish},
        {"bacay_test_money_start_game_session", SessionPush::None},
        {"baicao_money_start_game_session", SessionPush::None},
        {"bacay_money_new_owner", SessionPush::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZQCardGameSession::sessionPushOf(game.get(), {{"method", c.method}}), c.push) << c.method;
    }
    // A method that is a number instead of text counts as no session push.
    EXPECT_EQ(ZQCardGameSession::sessionPushOf(game.get(), {{"method", 5}}), SessionPush::None);
    // The same start message gave Start in the table above, so the room alone makes the difference
    // here.
    ZQGameManager::getInstance()->setCurrentRoom(nullptr);
    EXPECT_EQ(ZQCardGameSession::sessionPushOf(game.get(), {{"method", "bacay_money_start_game_session"}}),
              SessionPush::None);
}

TEST_F(CardGameSessionTest, AHandHoldsItsCardsAndTheRestOfALongListIsIgnoredWithOneLogLine) {
    // The number and the null are no card strings and take no place in the hand, so its first card
    // is the one from i = 0, "h a".
    json strings = json::array({7, nullptr});
    for (int i = 0; i < 10000; ++i) strings.push_back(i % 2 ? "s 2" : "h a");
    engine::Vector<ZQCard*> hand;
    ZQCardGameSession::fillCards(hand, strings);
    ASSERT_EQ(hand.size(), ZQCardGameSession::kMaxHandCards);
    EXPECT_EQ(hand.at(0)->getCardString(), "h a");
    // Thirteen cards are kept, the last from i = 12, an even number, hence "h a" again.
    EXPECT_EQ(hand.back()->getCardString(), "h a");
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("a hand holds 13") != std::string::npos; }),
              1);

    // Filling replaces the hand and does not add to it: 2 cards, not 15.
    ZQCardGameSession::fillCards(hand, json::array({"d 3", "c k"}));
    EXPECT_EQ(hand.size(), 2u);
}

TEST_F(CardGameSessionTest, ARoundHoldsNoMorePlayersThanARoomHasSeats) {
    json items = json::array();
    for (int32_t id = 1; id <= 10000; ++id) items.push_back({{"id", id}});
    ZQCardGameSession::applyPlayersData(game->players, items, game.get());
    ASSERT_EQ(game->players.size(), static_cast<size_t>(ZQRoom::kMaxSeats));
    // Ids count up from 1 in list order, so the last id equals the number of records only if the
    // first items of the list were the ones kept.
    EXPECT_EQ(ids().back(), ZQRoom::kMaxSeats);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("10000 items, a room seats") != std::string::npos; }),
              1);

    // The players listed again are kept, and a later list may seat others in their place.
    ZQCardGameSession::applyPlayersData(game->players, json::array({{{"id", 3}}, {{"id", 20000}}}), game.get());
    // Those no longer listed leave before the limit matters, which makes room for 20000 behind the
    // kept 3.
    EXPECT_EQ(ids(), (std::vector<int32_t>{3, 20000}));
}
