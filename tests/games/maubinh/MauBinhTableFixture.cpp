/*
 * Opens a Mậu Binh table for scene tests and builds the JSON a session brings: the players' state,
 * a hand and the results. SetUp fetches the game, and openTable then makes the room and pushes the
 * scene, so table stays null until a test calls it.
 */
#include "games/maubinh/MauBinhTableFixture.h"

void MauBinhTableFixture::SetUp() {
    TableSceneFixture::SetUp();
    game = dynamic_cast<ZQMauBinhGame*>(manager->getGame("maubinh", "money"));
    game->setSecondsForEachTurn(30);
}

ZQMauBinhGameScene* MauBinhTableFixture::openTable(const std::vector<int32_t>& seated) {
    // The room gets as many places as there are seated players, so it starts out full.
    openCardRoom(game, {{"players", seats(seated)}, {"max_number_of_players", static_cast<int>(seated.size())}});
    table = dynamic_cast<ZQMauBinhGameScene*>(pushTable(ZQMauBinhGameScene::createScene(game, room.get())));
    return table;
}

json MauBinhTableFixture::playersData(std::initializer_list<int32_t> ids, std::initializer_list<int32_t> finished,
                                      double seconds) {
    json items = json::array();
    for (int32_t id : ids) {
        const bool done = std::find(finished.begin(), finished.end(), id) != finished.end();
        items.push_back({{"id", id}, {"turn_time", seconds}, {"finish_organizing_cards", done}});
    }
    return items;
}

json MauBinhTableFixture::hand() {
    return {"d 4", "s 2", "h 3", "c 5", "s 7", "h 9", "d j", "c k", "s a", "h a", "c a", "d a", "s 10"};
}

json MauBinhTableFixture::result(int32_t id, double total, int64_t change, const std::vector<double>& rowMultipliers,
                                 const json& extra) {
    const std::string opponent = std::to_string(id == kA ? kMe : kA);
    json compare = json::object();
    const char* rows[] = {"bottom", "middle", "top"};
    // Multipliers fill the rows from the bottom up. Rows without one get no entry, and a fourth
    // value is ignored. A multiplier of -2 gives that row a change of -2000.
    for (size_t i = 0; i < rowMultipliers.size() && i < 3; ++i) {
        compare[rows[i]] = {{opponent, {{"multiplier", rowMultipliers[i]},
                                        {"change", static_cast<int64_t>(rowMultipliers[i] * 1000)}}}};
    }
    // The sign of total alone picks the result, while change is taken as given, so the caller has
    // to keep the two in agreement. A change of -3000 leaves 97000 as money.
    json item = {{"id", id},
                 {"result", total > 0 ? "win" : total < 0 ? "lose" : "draw"},
                 {"result_type", "normal"},
                 {"change", change},
                 {"money", 100000 + change},
                 {"multiplier", total},
                 {"is_collapsing", false},
                 {"win_collapse_all", false},
                 {"is_valid", true},
                 {"compare_data", compare},
                 {"organized_cards_data",
                  {{"top", {"s 2", "h 3", "d 4"}},
                   {"middle", {"c 5", "s 7", "h 9", "d j", "c k"}},
                   {"bottom", {"s 10", "s a", "h a", "c a", "d a"}}}}};
    // Replaces whole keys and does not merge them: a "compare_data" in extra drops all the rows
    // built above.
    item.update(extra);
    return item;
}
