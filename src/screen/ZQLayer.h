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
};
