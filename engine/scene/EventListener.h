#pragma once

#include "engine/base/Ref.h"

#include <cstddef>

namespace engine {

class Node;

// A registration with the event dispatcher: either attached to a node (scene-graph priority: asked
// in the order the nodes are drawn, top first) or given a fixed priority.
class EventListener : public Ref {
public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // Paused while the node is off stage or paused; paused listeners are not asked.
    bool isPaused() const { return paused_; }
    bool isRegistered() const { return registered_; }
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    void setUserData(void* userData) { userData_ = userData; }
    void* getUserData() const { return userData_; }

private:
    friend class EventDispatcher;

    bool enabled_ = true;
    bool paused_ = false;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    // Where the dispatcher holds this listener while registered: its place in the registration
    // order and, for a fixed priority, in the priority order.
    std::size_t registrationSlot_ = 0;
    std::size_t prioritySlot_ = 0;
    void* userData_ = nullptr;
};

}  // namespace engine
