/*
 * Passes enter and exit events on to a stencil that is held apart from the children, so Node's own
 * handling would not reach it.
 */
#include "engine/ui/ClippingNode.h"

#include "engine/scene/Creation.h"
#include "engine/ui/CreateWith.h"

namespace engine {

ClippingNode* ClippingNode::create() { return createInitialised<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    return createWith<ClippingNode>([stencil](ClippingNode* node) {
        if (!node->init()) return false;
        node->setStencil(stencil);
        return true;
    });
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_.get() == stencil) return;
    // The old stencil leaves while it is still held, before reset lets go of it.
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_.reset(stencil);
    if (stencil_ && isRunning()) {
        // A stencil set on a running node missed these events, so they are caught up here.
        stencil_->onEnter();
        if (isTransitionFinished()) stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

}  // namespace engine
