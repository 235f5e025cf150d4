/*
 * Creates autoreleased grid cells, so whoever keeps one must retain it, and sets both values
 * together.
 */
#include "games/slots/ZQPokerSlotSquareSlot.h"

ZQPokerSlotSquareSlot* ZQPokerSlotSquareSlot::create() {
    auto* cell = new ZQPokerSlotSquareSlot();
    cell->autorelease();
    return cell;
}

ZQPokerSlotSquareSlot::~ZQPokerSlotSquareSlot() = default;

void ZQPokerSlotSquareSlot::updateData(const std::string& card, bool isScatter) {
    card_ = card;
    isScatter_ = isScatter;
}
