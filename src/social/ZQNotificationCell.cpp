/*
 * Keeps a reference to the notification a row shows and gives derived rows a common way to wire
 * and reset their request buttons.
 */
#include "social/ZQNotificationCell.h"

#include "social/ZQSocialLooks.h"

#include "model/ZQNotification.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"

void ZQNotificationCell::setNotification(ZQNotification* notification) {
    if (notification_.get() != notification) notification_.reset(notification);
}

ZQBtn* ZQNotificationCell::addRequestButton(ZQBtn* button, std::function<bool()> pressed) {
    // A null button passes through as null, so the caller can test all its widgets at once.
    if (!button) return nullptr;
    ZQUtils::addTapForNode(button, ZQSocialLooks::dispatcher(),
                           [pressed = std::move(pressed)](engine::Touch*, engine::Event*) { return pressed(); });
    addChild(button);
    return button;
}

void ZQNotificationCell::endLoading(ZQBtn* first, ZQBtn* second) {
    first->endLoadingAnimation();
    second->endLoadingAnimation();
}
