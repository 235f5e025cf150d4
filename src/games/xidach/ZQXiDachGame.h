#pragma once

#include "model/ZQGame.h"

// The Xì Dách game, code "xidach".
// Its round model arrives with the game's own table.
class ZQXiDachGame : public ZQGame {
public:
    static ZQXiDachGame* create();

protected:
    ZQXiDachGame() = default;
    bool init() override;
};
