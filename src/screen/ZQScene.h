#pragma once

#include "engine/scene/Scene.h"

class ZQLayer;

// The base scene of every screen: one screen layer, which is both the scene's child (that keeps it
// alive) and its main layer, so the managers can look at what a scene shows.
class ZQScene : public engine::Scene {
public:
    static ZQScene* create();
    // A new scene holding the layer as child and main layer; null when the layer is null.
    static ZQScene* createWithMainLayer(ZQLayer* layer);
    ~ZQScene() override;
    bool init() override;

    ZQLayer* getMainLayer() const { return mainLayer; }
    // The main layer of the running scene; null when no scene runs or it is not a ZQScene.
    static ZQLayer* getRunningMainLayer();
    // Not retained: the layer is also the scene's child, which keeps it.
    void setMainLayer(ZQLayer* layer) { mainLayer = layer; }

    // Not owned.
    ZQLayer* mainLayer = nullptr;
};
