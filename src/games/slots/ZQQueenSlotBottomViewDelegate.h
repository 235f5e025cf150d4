#pragma once

#include "games/slots/ZQPokerSlotBottomViewDelegate.h"

// What the fruit slot's bottom bar tells its scene: the operations of every slot bottom bar.
using ZQQueenSlotBottomViewDelegate = ZQPokerSlotBottomViewDelegate;
