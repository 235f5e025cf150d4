#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where the stencil node draws (or, inverted, only where it does not).
// Stencil pixels with alpha at or below the threshold do not count. The renderer applies the mask;
// this node holds the setup and keeps the stencil's lifecycle in step with its own.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    // 0..1; 1 means every stencil pixel counts.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1;
};

}  // namespace engine
