#pragma once

#include "games/slots/ZQSlotGame.h"

// The fruit slot machine, game code "queen_slot".
class ZQQueenSlotGame : public ZQSlotGame {
public:
    static ZQQueenSlotGame* create();

protected:
    friend class ZQSlotGame;
    ZQQueenSlotGame() = default;
};
