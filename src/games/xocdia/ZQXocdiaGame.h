#pragma once

#include "model/ZQGame.h"

// The Xóc Đĩa game, code "xocdia".
// Its round model arrives with the game's own table.
class ZQXocdiaGame : public ZQGame {
public:
    static ZQXocdiaGame* create();

protected:
    ZQXocdiaGame() = default;
    bool init() override;
};
