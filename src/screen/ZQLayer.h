#pragma once

#include "engine/scene/Layer.h"

// The base layer of every screen (and of the overlays that are layers themselves). Its enter and exit
// hooks carry the top message banner and the floating minigame button from screen to screen.
class ZQLayer : public engine::Layer {
public:
    static ZQLayer* create();
    ~ZQLayer() override;
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The one way a screen leaves: pops the scene stack only while the scene that holds this layer
    // is the top of the stack (what the player sees next), so a second call, a call after another
    // scene was pushed above it, a call on the root scene or from an overlay (a layer that is not
    // its scene's main layer) does nothing. Returns whether it popped. The table frame and the
    // minigame base leave through this; never call the director's popScene from a screen.
    bool popOwnScene();
};
