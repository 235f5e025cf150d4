#pragma once

#include "model/ZQGame.h"

// The Mậu Binh game, code "maubinh".
// Its round model arrives with the game's own table.
class ZQMauBinhGame : public ZQGame {
public:
    static ZQMauBinhGame* create();

protected:
    ZQMauBinhGame() = default;
    bool init() override;
};
