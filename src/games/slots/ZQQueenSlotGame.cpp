#include "games/slots/ZQQueenSlotGame.h"

ZQQueenSlotGame* ZQQueenSlotGame::create() {
    return createSkin<ZQQueenSlotGame>("queen_slot");
}
