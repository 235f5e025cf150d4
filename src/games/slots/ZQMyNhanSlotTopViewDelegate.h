#pragma once

#include "games/slots/ZQPokerSlotTopViewDelegate.h"

// What the My Nhan slot's top bar tells its scene: the operations of every slot top bar.
using ZQMyNhanSlotTopViewDelegate = ZQPokerSlotTopViewDelegate;
