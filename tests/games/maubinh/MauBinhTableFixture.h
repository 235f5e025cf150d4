#pragma once

#include "games/TableSceneFixture.h"

#include "games/maubinh/ZQMauBinhGame.h"
#include "games/maubinh/ZQMauBinhGameScene.h"

#include <initializer_list>
#include <string>
#include <vector>

// A Mậu Binh room of four seats (the signed-in player and players 8, 9 and 10) with its table, and
// the session parts the tests push.
class MauBinhTableFixture : public TableSceneFixture {
protected:
    static constexpr int32_t kA = 8;
    static constexpr int32_t kB = 9;
    static constexpr int32_t kC = 10;

    void SetUp() override;
    ZQMauBinhGameScene* openTable(const std::vector<int32_t>& seated = {kMe, kA, kB, kC});

    // "players_data" items; the listed ids have finished arranging.
    static json playersData(std::initializer_list<int32_t> ids, std::initializer_list<int32_t> finished = {},
                            double seconds = 30);
    // Thirteen different cards in card strings.
    static json hand();
    // One "results" item: the total, and per row the comparison against player 8 (or 7 for player 8).
    static json result(int32_t id, double total, int64_t change, const std::vector<double>& rowMultipliers,
                       const json& extra = json::object());

    ZQMauBinhGame* game = nullptr;
    ZQMauBinhGameScene* table = nullptr;
};
