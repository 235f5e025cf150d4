/*
 * Makes an empty, autoreleased result; whoever keeps it must retain it.
 */
#include "games/maubinh/ZQMauBinhCalculateResult.h"

ZQMauBinhCalculateResult* ZQMauBinhCalculateResult::create() {
    auto* result = new ZQMauBinhCalculateResult();
    result->autorelease();
    return result;
}
