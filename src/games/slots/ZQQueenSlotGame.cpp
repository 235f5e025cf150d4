/*
 * Supplies the game code, title and mini icon to the shared skin setup.
 */
#include "games/slots/ZQQueenSlotGame.h"

ZQQueenSlotGame* ZQQueenSlotGame::create() {
    return createSkin<ZQQueenSlotGame>();
}

bool ZQQueenSlotGame::init() {
    return initWithSkin("queen_slot", "XÈNG HOA QUẢ", "icon/queen_slot_mini_icon.png");
}

