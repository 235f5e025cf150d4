#pragma once

#include "model/ZQGame.h"

// The Bầu Cua game, code "baucua".
// Its round model arrives with the game's own table.
class ZQBauCuaGame : public ZQGame {
public:
    static ZQBauCuaGame* create();

protected:
    ZQBauCuaGame() = default;
    bool init() override;
};
