#pragma once

#include "model/ZQMinigame.h"

// The Sic Bo minigame, code "sicbo"; the same object serves the Sic Bo wheel board.
// Its round model arrives with the game's own board.
class ZQSicboGame : public ZQMinigame {
public:
    static ZQSicboGame* create();

protected:
    ZQSicboGame() = default;
    bool init() override;
};
