#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/SlotList.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Holds the running actions by target (retaining both while they run) and steps them once per frame.
// An action added during a frame's action walk is first stepped in the next frame; any other action
// is first stepped, with the whole frame time, in the next action walk.
class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    void addAction(Action* action, Node* target, bool paused);
    // Found by the pointer alone, which is not read: it may be to an action already removed and let go.
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry;
    struct TargetActions;

    TargetActions* find(const Node* target) const;
    void detach(TargetActions& actions, std::size_t index);
    void detachAll(TargetActions& actions);
    void removeByTag(int tag, const Node* target, bool all);
    void finishRemoval();
    void compact();
    void vacate(TargetActions& actions);
    void releaseDetached();

    // In the order targets got their first action; looked up through the index.
    SlotList<TargetActions> targets_;
    std::unordered_map<const Node*, TargetActions*> index_;
    // The target each running action was added to.
    std::unordered_map<const Action*, TargetActions*> actionIndex_;
    // The targets a removal left a gap in, to be closed up after the walk or the removal call.
    std::vector<TargetActions*> touched_;
    std::size_t runningActions_ = 0;
    std::vector<Action*> detached_;
    std::vector<Node*> releasedTargets_;
    bool walking_ = false;
    // Actions being stopped by a removal: removals their stop() makes leave their gaps for it to close.
    int stopping_ = 0;
    uint64_t walkNumber_ = 0;
};

}  // namespace engine
