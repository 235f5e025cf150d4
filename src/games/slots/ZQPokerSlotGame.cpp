#include "games/slots/ZQPokerSlotGame.h"

ZQPokerSlotGame* ZQPokerSlotGame::create() {
    return createSkin<ZQPokerSlotGame>("poker_slot");
}
