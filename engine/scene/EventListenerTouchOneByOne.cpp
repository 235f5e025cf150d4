/*
 * Holds the touch callbacks and the list of claimed touches, each entry owning a reference from
 * claim until dropClaim or dropAllClaims gives it back.
 */
#include "engine/scene/EventListenerTouchOneByOne.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Touch.h"

#include <algorithm>

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return autoreleasedIf(new EventListenerTouchOneByOne(), true);
}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() {
    dropAllClaims();
}

// Claims, the enabled flag and the registration are not copied, so the copy can be added to the
// dispatcher at once.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    EventListenerTouchOneByOne* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->swallowTouches_ = swallowTouches_;
    copy->setUserData(getUserData());
    return copy;
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(claimedTouches_.begin(), claimedTouches_.end(), touch) != claimedTouches_.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    // One entry per touch, so a single dropClaim is enough to end the claim.
    if (!hasClaimed(touch)) {
        touch->retain();
        claimedTouches_.push_back(touch);
    }
}

void EventListenerTouchOneByOne::dropClaim(const Touch* touch) {
    auto found = std::find(claimedTouches_.begin(), claimedTouches_.end(), touch);
    if (found != claimedTouches_.end()) {
        Touch* claimed = *found;
        claimedTouches_.erase(found);
        claimed->release();
    }
}

void EventListenerTouchOneByOne::dropAllClaims() {
    std::vector<Touch*> claimed;
    // Emptied before the releases, so code they run finds no claims left.
    claimed.swap(claimedTouches_);
    for (Touch* touch : claimed) {
        touch->release();
    }
}

}  // namespace engine
