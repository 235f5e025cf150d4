#pragma once

#include "games/slots/ZQSlotGame.h"

// The My Nhan slot machine, game code "mntq_slot".
class ZQMyNhanSlotGame : public ZQSlotGame {
public:
    static ZQMyNhanSlotGame* create();

protected:
    friend class ZQSlotGame;
    ZQMyNhanSlotGame() = default;
};
