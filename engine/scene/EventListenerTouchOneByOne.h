#pragma once

#include "engine/scene/EventListener.h"

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

// Touches one at a time. A listener claims a touch by returning true from onTouchBegan; only then
// does it get that touch's moved, ended or cancelled phase. A swallowing listener keeps a touch it
// claimed from the listeners after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();
    ~EventListenerTouchOneByOne() override;
    // A fresh listener with the same callbacks and swallowing, for another node.
    EventListenerTouchOneByOne* clone() const;

    void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
    bool isSwallowTouches() const { return swallowTouches_; }

    bool hasClaimed(const Touch* touch) const;
    void claim(Touch* touch);
    void dropClaim(const Touch* touch);
    void dropAllClaims();

    BeganCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    TouchCallback onTouchCancelled;

private:
    bool swallowTouches_ = false;
    std::vector<Touch*> claimedTouches_;
};

}  // namespace engine
