#pragma once

#include "engine/scene/Layer.h"

#include <functional>

// The base layer of every screen. Its enter and exit hooks are where the overlays that travel from
// screen to screen (the top message banner, the floating minigame button) follow the player: their
// owners install a hook that runs for every ZQLayer after the engine's own handling.
class ZQLayer : public engine::Layer {
public:
    using Hook = std::function<void(ZQLayer* layer)>;
    struct Hooks {
        Hook onEnter;
        Hook onEnterTransitionDidFinish;
        Hook onExit;
    };

    static ZQLayer* create();
    ~ZQLayer() override;
    bool init() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // The hooks shared by every layer; empty until the overlays' owners set them.
    static Hooks& hooks();
};
