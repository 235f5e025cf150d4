/*
 * Creates autoreleased notifications; whoever keeps one must retain it.
 */
#include "model/ZQNotification.h"

ZQNotification* ZQNotification::create() {
    auto* notification = new ZQNotification();
    notification->autorelease();
    return notification;
}
