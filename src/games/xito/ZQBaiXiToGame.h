#pragma once

#include "model/ZQGame.h"

// The Xì Tố game, code "baixito".
// Its round model arrives with the game's own table.
class ZQBaiXiToGame : public ZQGame {
public:
    static ZQBaiXiToGame* create();

protected:
    ZQBaiXiToGame() = default;
    bool init() override;
};
