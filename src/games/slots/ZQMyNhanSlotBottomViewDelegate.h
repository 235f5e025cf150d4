#pragma once

#include "games/slots/ZQPokerSlotBottomViewDelegate.h"

// What the My Nhan slot's bottom bar tells its scene: the operations of every slot bottom bar.
using ZQMyNhanSlotBottomViewDelegate = ZQPokerSlotBottomViewDelegate;
