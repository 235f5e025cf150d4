#pragma once

#include "support/GameManagerFixture.h"

#include "model/ZQLog.h"

#include <string>
#include <vector>

// A bet table's round model as the game manager holds it: the game's money object with the test's
// recording delegate, in the current room (the table), and its test-money object beside it, which
// the money table's pushes must leave alone.
template <class Game, class Delegate>
class BetTableGameTest : public GameManagerTest {
protected:
    BetTableGameTest(const char* gameCode, int32_t tableId) : gameCode_(gameCode), tableId_(tableId) {}

    void SetUp() override {
        GameManagerTest::SetUp();
        game = dynamic_cast<Game*>(manager->getGame(gameCode_, "money"));
        other = dynamic_cast<Game*>(manager->getGame(gameCode_, "test_money"));
        ASSERT_NE(game, nullptr);
        ASSERT_NE(other, nullptr);
        game->setDelegate(&delegate);
        table = ZQRoom::create(game);
        table->updateWithData({{"id", tableId_}, {"game_code", gameCode_}, {"currency_type", "money"}});
        manager->setCurrentRoom(table.get());
    }

    void TearDown() override {
        game->setDelegate(nullptr);
        GameManagerTest::TearDown();
    }

    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        for (const ZQLog* line : table->getLogs()) lines.push_back(line->getLog().asString());
        return lines;
    }

    Game* game = nullptr;
    Game* other = nullptr;
    Delegate delegate;
    engine::RefPtr<ZQRoom> table;

private:
    const char* gameCode_;
    int32_t tableId_;
};
