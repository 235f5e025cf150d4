#pragma once

#include "engine/scene/Event.h"

namespace engine {

// A touch phase being dispatched.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    explicit EventTouch(EventCode code) : Event(Type::TOUCH), code_(code) {}
    EventCode getEventCode() const { return code_; }

private:
    EventCode code_;
};

}  // namespace engine
