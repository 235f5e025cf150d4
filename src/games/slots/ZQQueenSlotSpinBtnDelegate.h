#pragma once

#include "games/slots/ZQPokerSlotSpinBtnDelegate.h"

// What the fruit slot's spin button tells its bar: the operations of every slot spin button.
using ZQQueenSlotSpinBtnDelegate = ZQPokerSlotSpinBtnDelegate;
