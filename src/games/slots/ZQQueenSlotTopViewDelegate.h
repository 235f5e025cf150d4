#pragma once

#include "games/slots/ZQPokerSlotTopViewDelegate.h"

// What the fruit slot's top bar tells its scene: the operations of every slot top bar.
using ZQQueenSlotTopViewDelegate = ZQPokerSlotTopViewDelegate;
