#pragma once

#include "model/ZQGame.h"

// The Tài Xỉu game, code "taixiu"; its table runs as an overlay above any scene.
// Its round model arrives with the game's own table.
class ZQTaixiuGame : public ZQGame {
public:
    static ZQTaixiuGame* create();

protected:
    ZQTaixiuGame() = default;
    bool init() override;
};
