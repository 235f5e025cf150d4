/*
 * Builds the game, room and session data that chip table tests start from. openRoom leaves its
 * room current in the manager and also keeps it in the fixture.
 */
#include "games/common/ChipTableFixture.h"

#include "games/common/ZQChipTableGame.h"

ZQChipTableGame* ChipTableFixture::tableGame(const std::string& code) {
    auto* game = dynamic_cast<ZQChipTableGame*>(manager->getGame(code, "money"));
    // A game that already has bet entries keeps them.
    if (game && game->betEntries.empty()) {
        game->updateData({{"bet_data", {{{"min_bet", 100}, {"chip_values", {100, 500, 1000, 5000, 10000}}}}}});
    }
    return game;
}

ZQRoom* ChipTableFixture::openRoom(ZQGame* game, const json& roomData) {
    room = ZQRoom::create(game);
    json data = {{"id", kRoomId}, {"requirement", 100}, {"is_playing", true}};
    // Keys in roomData win over the defaults above: {"is_playing", false} replaces the true.
    data.update(roomData);
    room->updateWithData(data);
    manager->setCurrentRoom(room.get());
    return room.get();
}

json ChipTableFixture::session(const std::string& phase, const json& playerIds, const json& betData,
                               const json& extra) {
    json data = {{"phase", phase}, {"seconds_until_next_phase", 10}, {"players_id", playerIds}, {"bet_data", betData}};
    data.update(extra);
    return data;
}
