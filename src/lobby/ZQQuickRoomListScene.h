#pragma once

#include "lobby/ZQRoomListLayer.h"

#include <cstdint>
#include <vector>

class ZQBetLevelTile;
class ZQJsonResponse;
class ZQScene;

// The room screen of a game without a room list: one tile per bet level; a tap joins a room of that
// level, which the server picks.
class ZQQuickRoomListScene : public ZQRoomListLayer {
public:
    static ZQScene* createScene(ZQGame* game);
    static ZQQuickRoomListScene* create(ZQGame* game);
    bool initWithGame(ZQGame* game);
    // Asks for the jackpots each time the list comes on screen.
    void onEnter() override;

    void betLevelPressed(int64_t requirement);
    void joinRoomCallback(ZQJsonResponse* answer);

    const std::vector<ZQBetLevelTile*>& getBetLevelTiles() const { return tiles_; }

private:
    // Screen units: the top of the first row, from the layer's bottom, and the tiles' height.
    float tilesTop() const;
    float tileHeightFor(int count) const;

    std::vector<ZQBetLevelTile*> tiles_;
};
