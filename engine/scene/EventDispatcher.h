#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/EventTouch.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace engine {

class EventListener;
class EventListenerTouchOneByOne;
class Node;
class Touch;

// Delivers touches to one-by-one listeners in priority order: fixed priorities below zero (lower
// first), then scene-graph listeners from the node drawn on top down to the bottom, then fixed
// priorities of zero and above. Visibility is not looked at; paused listeners (node off stage or
// paused) and disabled ones are skipped. Listeners removed during a dispatch are not called again.
class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    std::size_t getListenerCount() const { return listeners_.size() - vacantListenerSlots_; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Touch injection, in screen points (origin bottom left). A began with an id already down
    // cancels the old touch first; moves and ends of an unknown id are ignored.
    void dispatchTouchBegan(int id, const Vec2& screenPoint);
    void dispatchTouchMoved(int id, const Vec2& screenPoint);
    void dispatchTouchEnded(int id, const Vec2& screenPoint);
    void dispatchTouchCancelled(int id, const Vec2& screenPoint);
    // Cancels every touch that is down (the application went to the background).
    void cancelAllTouches();

private:
    void addListener(EventListener* listener);
    void collectListenersInOrder(std::vector<EventListenerTouchOneByOne*>& ordered) const;
    void collectSceneGraphListeners(Node* node, std::vector<EventListenerTouchOneByOne*>& ordered) const;
    void dispatchBegan(Touch* touch);
    void dispatchLaterPhase(int id, const Vec2& screenPoint, EventTouch::EventCode code);
    void setPausedForTarget(Node* node, bool recursive, bool paused);
    // Nothing for a listener that is not registered.
    void unregister(EventListener* listener);
    void unregisterTaken(const std::vector<EventListener*>& listeners);
    void releaseRemoved();

    // A removed listener leaves its slot empty (no shifting of the others); the trailing empty
    // slots go at once and the rest in one pass once they are more than half of the slots, so that
    // removing a listener costs amortised constant time.
    struct Slot {
        EventListener* listener;  // null once removed
        int fixedPriority;        // the sort key of the priority order
    };
    using SlotOf = std::size_t EventListener::*;
    static void vacate(std::vector<Slot>& slots, std::size_t& vacant, SlotOf slotOf, EventListener* listener);
    static void compact(std::vector<Slot>& slots, std::size_t& vacant, SlotOf slotOf);
    static void renumber(std::vector<Slot>& slots, std::size_t from, SlotOf slotOf);

    std::vector<EventListenerTouchOneByOne*>& beginOrder(std::vector<EventListenerTouchOneByOne*>& nested);
    void endOrder();

    // Registration order; each listener retained. Never ends with an empty slot.
    std::vector<Slot> listeners_;
    std::size_t vacantListenerSlots_ = 0;
    // Sorted by priority, then registration; an empty slot keeps its priority, so the order holds.
    std::vector<Slot> fixedListeners_;
    std::size_t vacantFixedSlots_ = 0;
    std::unordered_map<const Node*, std::vector<EventListener*>> listenersByNode_;
    std::map<int, Touch*> activeTouches_;
    std::vector<EventListener*> removed_;
    std::vector<EventListenerTouchOneByOne*> orderBuffer_;
    int dispatchDepth_ = 0;
    bool enabled_ = true;
};

}  // namespace engine
