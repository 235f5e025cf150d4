#pragma once

#include "games/slots/ZQSlotGame.h"

// The poker slot machine, game code "poker_slot".
class ZQPokerSlotGame : public ZQSlotGame {
public:
    static ZQPokerSlotGame* create();

protected:
    friend class ZQSlotGame;
    ZQPokerSlotGame() = default;
};
