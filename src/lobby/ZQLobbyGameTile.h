#pragma once

#include "widgets/ZQBtn.h"

class ZQGame;

// The lobby's tile of one game: the game's icon from the server with its name under it.
class ZQLobbyGameTile : public ZQBtn {
public:
    static ZQLobbyGameTile* create(const engine::Size& size, ZQGame* game);
    bool initWithGame(const engine::Size& size, ZQGame* game);

    // Not retained: the game manager keeps its games for the whole run.
    ZQGame* getGame() const { return game_; }

private:
    ZQGame* game_ = nullptr;
};
