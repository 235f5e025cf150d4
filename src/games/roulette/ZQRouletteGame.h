#pragma once

#include "model/ZQGame.h"

// The Roulette game, code "roulette".
// Its round model arrives with the game's own table.
class ZQRouletteGame : public ZQGame {
public:
    static ZQRouletteGame* create();

protected:
    ZQRouletteGame() = default;
    bool init() override;
};
