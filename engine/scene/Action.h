#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Something that changes a node over frames. The action manager starts it on its target, steps it
// once per frame while the target is not paused, and stops and drops it when it is done.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    // Ends the action early or after its last update; the target is let go.
    virtual void stop();
    virtual bool isDone() const;
    // Advances by one frame of `dt` seconds.
    virtual void step(float dt);
    // Shows the action at progress `t` (0 at the start, exactly 1 at the end).
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    // The node the action was run on, kept after stop().
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;

private:
    int tag_ = INVALID_TAG;
};

}  // namespace engine
