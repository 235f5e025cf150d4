#pragma once

#include "util/ZQObserverList.h"

// The observers of a slot model (main thread only): the client's one observer list.
template <typename Observer>
using ZQSlotObserverList = ZQObserverList<Observer>;
