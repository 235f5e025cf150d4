#pragma once

#include "games/slots/ZQPokerSlotSpinBtnDelegate.h"

// What the My Nhan slot's spin button tells its bar: the operations of every slot spin button.
using ZQMyNhanSlotSpinBtnDelegate = ZQPokerSlotSpinBtnDelegate;
