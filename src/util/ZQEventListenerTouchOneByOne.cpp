/*
 * Creates autoreleased touch listeners; create returns null when the allocation fails, without
 * throwing.
 */
#include "util/ZQEventListenerTouchOneByOne.h"

#include <new>

ZQEventListenerTouchOneByOne* ZQEventListenerTouchOneByOne::create() {
    auto* listener = new (std::nothrow) ZQEventListenerTouchOneByOne();
    if (listener) {
        listener->autorelease();
    }
    return listener;
}
