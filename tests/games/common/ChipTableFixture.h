#pragma once

#include "games/TableSceneFixture.h"

#include <cstdint>
#include <string>

class ZQChipTableGame;

// A signed-in player (id 7) in a room (id 40, bet level 100 with the chip values 100, 500, 1000,
// 5000 and 10000) of a Xóc Đĩa or Bầu Cua game, over a running lobby scene on a 1136x640 screen.
class ChipTableFixture : public TableSceneFixture {
protected:
    // The game object of that code and "money", with the table's bet level.
    ZQChipTableGame* tableGame(const std::string& code);
    // Makes the room of the game current; `roomData` is applied on top of its id and bet level.
    ZQRoom* openRoom(ZQGame* game, const json& roomData = json::object());
    // A session of the phase with the listed players, their chips ("player_data") and cell data.
    static json session(const std::string& phase, const json& playerIds, const json& betData,
                        const json& extra = json::object());
};
