/*
 * Keeps the registered listeners and the touches that are down, and turns touch phases into
 * callbacks. A dispatch first copies the touch listeners into one list in asking order, then walks
 * that list, so callbacks may add or remove listeners meanwhile. A began offers the touch around
 * and records claims; later phases go to the claimants. Listeners removed while a dispatch is
 * running are parked in removed_ and released when the outermost one ends. A registered listener
 * sits in listeners_ and also in either fixedListeners_ or the list of its node.
 */
#include "engine/scene/EventDispatcher.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

#include <algorithm>

namespace engine {

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    for (auto& active : activeTouches_) {
        active.second->release();
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    // A listener stores one node, one priority and one pair of slots, so it can hold a single
    // registration; a second node needs a clone.
    if (!listener || !node || listener->registered_) {
        log("event listener not added: %s", listener && listener->registered_ ? "already registered" : "no listener or node");
        return;
    }
    listener->node_ = node;
    listener->fixedPriority_ = 0;
    // On a node that is off stage the listener starts paused, and the resume() in the node's
    // onEnter wakes it.
    listener->paused_ = !node->isRunning();
    listenersByNode_[node].push_back(listener);
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener || listener->registered_) {
        log("event listener not added: %s", listener ? "already registered" : "no listener");
        return;
    }
    listener->node_ = nullptr;
    listener->fixedPriority_ = fixedPriority;
    listener->paused_ = false;
    // Binary search for the place behind equal priorities: adding 0 to -1, 0, 0, 5 gives index 3,
    // ahead of the 5. Emptied slots keep their priority, so the search still works across them.
    auto position = std::upper_bound(fixedListeners_.begin(), fixedListeners_.end(), fixedPriority,
                                     [](int priority, const Slot& other) { return priority < other.fixedPriority; });
    auto inserted = fixedListeners_.insert(position, Slot{listener, fixedPriority});
    // Slots from the insertion point on have moved up by one, and their listeners must learn the
    // new index, or a later removal would empty the wrong slot.
    renumber(fixedListeners_, static_cast<std::size_t>(inserted - fixedListeners_.begin()), &EventListener::prioritySlot_);
    addListener(listener);
}

void EventDispatcher::addListener(EventListener* listener) {
    listener->retain();
    listener->registered_ = true;
    listener->registrationSlot_ = listeners_.size();
    listeners_.push_back(Slot{listener, listener->fixedPriority_});
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (listener) {
        unregister(listener);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    auto found = listenersByNode_.find(node);
    if (found != listenersByNode_.end()) {
        // Taken out whole, so that each removal need not look for its listener in the node's list.
        std::vector<EventListener*> listeners = std::move(found->second);
        listenersByNode_.erase(found);
        unregisterTaken(listeners);
    }
    if (recursive) {
        // Held while walked: letting go of a listener may take a child out of its parent and free it.
        std::vector<RefPtr<Node>> children(node->getChildren().begin(), node->getChildren().end());
        for (const RefPtr<Node>& child : children) {
            removeEventListenersForTarget(child.get(), true);
        }
    }
}

// Releasing one listener may destroy an object that removes a sibling first: each is held until
// its turn, so that the sibling is still there to be found unregistered.
void EventDispatcher::unregisterTaken(const std::vector<EventListener*>& listeners) {
    for (EventListener* listener : listeners) {
        listener->retain();
    }
    for (EventListener* listener : listeners) {
        unregister(listener);
        listener->release();
    }
}

void EventDispatcher::removeAllEventListeners() {
    // Working from the back leaves nothing to shift, and the last slot is never empty, so
    // back().listener is not null.
    while (!listeners_.empty()) {
        unregister(listeners_.back().listener);
    }
}

void EventDispatcher::unregister(EventListener* listener) {
    if (!listener->registered_) {
        return;
    }
    // Cleared before anything else, so that a second removal from code run by the releases below
    // returns at once, and a dispatch in progress skips this listener.
    listener->registered_ = false;
    vacate(listeners_, vacantListenerSlots_, &EventListener::registrationSlot_, listener);
    if (!listener->node_) {
        vacate(fixedListeners_, vacantFixedSlots_, &EventListener::prioritySlot_, listener);
    } else {
        auto found = listenersByNode_.find(listener->node_);
        if (found != listenersByNode_.end()) {
            auto& list = found->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty()) {
                listenersByNode_.erase(found);
            }
        }
    }
    // Without its claims, a listener that is registered again does not go on receiving a touch
    // from its former registration.
    if (auto* touchListener = dynamic_cast<EventListenerTouchOneByOne*>(listener)) {
        touchListener->dropAllClaims();
    }
    // A listener removed by its own callback stays alive until the dispatch is over.
    if (dispatchDepth_ > 0) {
        removed_.push_back(listener);
    } else {
        listener->release();
    }
}

// Empties the listener's slot, keeps the vector from ending in an empty slot, and closes the gaps
// once they outnumber the live entries. With 5 slots, removing indices 1, 2 and 3 leaves 3 vacant;
// 3 * 2 > 5, so the two survivors are compacted to indices 0 and 1.
void EventDispatcher::vacate(std::vector<Slot>& slots, std::size_t& vacant, SlotOf slotOf, EventListener* listener) {
    slots[listener->*slotOf].listener = nullptr;
    ++vacant;
    while (!slots.empty() && !slots.back().listener) {
        slots.pop_back();
        --vacant;
    }
    if (vacant * 2 > slots.size()) {
        compact(slots, vacant, slotOf);
    }
}

void EventDispatcher::compact(std::vector<Slot>& slots, std::size_t& vacant, SlotOf slotOf) {
    slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Slot& slot) { return !slot.listener; }), slots.end());
    vacant = 0;
    renumber(slots, 0, slotOf);
}

void EventDispatcher::renumber(std::vector<Slot>& slots, std::size_t from, SlotOf slotOf) {
    for (std::size_t i = from; i < slots.size(); ++i) {
        if (slots[i].listener) {
            slots[i].listener->*slotOf = i;
        }
    }
}

void EventDispatcher::releaseRemoved() {
    while (!removed_.empty()) {
        // Popped before the release, since that may run a destructor that dispatches or removes
        // listeners and comes back here; the entry is then already gone.
        EventListener* listener = removed_.back();
        removed_.pop_back();
        listener->release();
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, recursive, false);
}

void EventDispatcher::setPausedForTarget(Node* node, bool recursive, bool paused) {
    auto found = listenersByNode_.find(node);
    if (found != listenersByNode_.end()) {
        for (EventListener* listener : found->second) {
            listener->paused_ = paused;
        }
    }
    if (recursive) {
        for (Node* child : node->getChildren()) {
            setPausedForTarget(child, true, paused);
        }
    }
}

// --- ordering ----------------------------------------------------------------------------------

std::vector<EventListenerTouchOneByOne*>& EventDispatcher::beginOrder(std::vector<EventListenerTouchOneByOne*>& nested) {
    ++dispatchDepth_;
    // The shared buffer serves the outermost dispatch; a dispatch from inside a callback gets its own.
    std::vector<EventListenerTouchOneByOne*>& ordered = dispatchDepth_ == 1 ? orderBuffer_ : nested;
    ordered.clear();
    collectListenersInOrder(ordered);
    return ordered;
}

void EventDispatcher::endOrder() {
    // An outer dispatch may still have removed listeners in its list, so they are released when
    // the depth is back at 0.
    if (--dispatchDepth_ == 0) {
        orderBuffer_.clear();
        releaseRemoved();
    }
}

// Appends touch listeners in asking order. Fixed priorities -5, -1, 0 and 3 with node A drawn
// below node B give -5, -1, B, A, 0, 3. Listeners on nodes outside the running scene are left out.
void EventDispatcher::collectListenersInOrder(std::vector<EventListenerTouchOneByOne*>& ordered) const {
    auto appendFixed = [&](bool negative) {
        for (const Slot& slot : fixedListeners_) {
            if (slot.listener && (slot.fixedPriority < 0) == negative) {
                if (auto* touchListener = dynamic_cast<EventListenerTouchOneByOne*>(slot.listener)) {
                    ordered.push_back(touchListener);
                }
            }
        }
    };
    appendFixed(true);
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene && !listenersByNode_.empty()) {
        std::size_t first = ordered.size();
        collectSceneGraphListeners(scene, ordered);
        // Drawn last is asked first; a node's own listeners keep their registration order.
        std::reverse(ordered.begin() + static_cast<std::ptrdiff_t>(first), ordered.end());
    }
    appendFixed(false);
}

// Visit order (children below zero, the node, the other children), each node's listeners reversed
// so that the final reversal restores their registration order.
void EventDispatcher::collectSceneGraphListeners(Node* node, std::vector<EventListenerTouchOneByOne*>& ordered) const {
    // A node with listeners p1 and p2, a child a at z -1 and a child b at z 0 is collected as a,
    // p2, p1, b; the caller's reversal turns that into b, p1, p2, a.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collectSceneGraphListeners(children[i], ordered);
    }
    auto found = listenersByNode_.find(node);
    if (found != listenersByNode_.end()) {
        for (auto listener = found->second.rbegin(); listener != found->second.rend(); ++listener) {
            if (auto* touchListener = dynamic_cast<EventListenerTouchOneByOne*>(*listener)) {
                ordered.push_back(touchListener);
            }
        }
    }
    for (; i < children.size(); ++i) {
        collectSceneGraphListeners(children[i], ordered);
    }
}

// --- touches -----------------------------------------------------------------------------------

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& screenPoint) {
    // No touch is recorded while disabled, so the moves and the end of that id are ignored too,
    // even after enabling.
    if (!enabled_) {
        return;
    }
    auto existing = activeTouches_.find(id);
    if (existing != activeTouches_.end()) {
        dispatchTouchCancelled(id, existing->second->getLocation());
    }
    auto* touch = new Touch(id, screenPoint);
    // The map takes over the reference from new; dispatchLaterPhase gives it back when the touch
    // ends or is cancelled.
    activeTouches_[id] = touch;
    dispatchBegan(touch);
}

void EventDispatcher::dispatchBegan(Touch* touch) {
    std::vector<EventListenerTouchOneByOne*> nested;
    std::vector<EventListenerTouchOneByOne*>& ordered = beginOrder(nested);
    EventTouch event(EventTouch::EventCode::BEGAN);
    for (EventListenerTouchOneByOne* listener : ordered) {
        // Tested at each listener's turn, because an earlier callback may have removed, disabled
        // or paused it.
        if (!listener->registered_ || !listener->enabled_ || listener->paused_ || !listener->onTouchBegan) {
            continue;
        }
        event.setCurrentTarget(listener->node_);
        bool claimed = listener->onTouchBegan(touch, &event);
        // A listener that removed itself in the callback has had its claims dropped by unregister
        // and must not gain a new one.
        if (claimed && listener->registered_) {
            listener->claim(touch);
            if (listener->isSwallowTouches()) {
                break;
            }
        }
        if (event.isStopped()) {
            break;
        }
    }
    endOrder();
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& screenPoint) {
    dispatchLaterPhase(id, screenPoint, EventTouch::EventCode::MOVED);
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& screenPoint) {
    dispatchLaterPhase(id, screenPoint, EventTouch::EventCode::ENDED);
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& screenPoint) {
    dispatchLaterPhase(id, screenPoint, EventTouch::EventCode::CANCELLED);
}

void EventDispatcher::cancelAllTouches() {
    // Each cancel erases its entry and may run callbacks that change the map, so the loop starts
    // afresh from begin() rather than keeping an iterator.
    while (!activeTouches_.empty()) {
        auto first = activeTouches_.begin();
        dispatchTouchCancelled(first->first, first->second->getLocation());
    }
}

void EventDispatcher::dispatchLaterPhase(int id, const Vec2& screenPoint, EventTouch::EventCode code) {
    auto found = activeTouches_.find(id);
    if (found == activeTouches_.end()) {
        return;
    }
    Touch* touch = found->second;
    bool finishing = code != EventTouch::EventCode::MOVED;
    if (finishing) {
        // Out of the map before the callbacks: a callback that begins a touch with the same id
        // gets a new entry and does not cancel this one. The reference stays with this method
        // until the final release.
        activeTouches_.erase(found);
    }
    touch->moveTo(screenPoint);

    if (enabled_) {
        std::vector<EventListenerTouchOneByOne*> nested;
        std::vector<EventListenerTouchOneByOne*>& ordered = beginOrder(nested);
        EventTouch event(code);
        for (EventListenerTouchOneByOne* listener : ordered) {
            if (!listener->registered_ || !listener->hasClaimed(touch)) {
                continue;
            }
            if (finishing) {
                listener->dropClaim(touch);
            }
            const auto& callback = code == EventTouch::EventCode::MOVED   ? listener->onTouchMoved
                                   : code == EventTouch::EventCode::ENDED ? listener->onTouchEnded
                                                                          : listener->onTouchCancelled;
            if (listener->enabled_ && !listener->paused_ && callback) {
                event.setCurrentTarget(listener->node_);
                callback(touch, &event);
            }
            if (event.isStopped()) {
                break;
            }
        }
        endOrder();
    }
    if (finishing) {
        // The walk above misses claimants when the event was stopped, the dispatcher is disabled
        // or their node has left the running scene. Their claims are dropped here; empty slots
        // yield a null cast and are passed over.
        for (const Slot& slot : listeners_) {
            if (auto* touchListener = dynamic_cast<EventListenerTouchOneByOne*>(slot.listener)) {
                touchListener->dropClaim(touch);
            }
        }
        touch->release();
    }
}

}  // namespace engine
