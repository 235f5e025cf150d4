#pragma once

#include "model/ZQDragBtnNotShowScene.h"
#include "model/ZQGameSceneNotPersistBetweenDisconnect.h"
#include "model/ZQLayer.h"
#include "model/ZQScene.h"

#include "support/EngineFixture.h"

#include "engine/base/Types.h"

namespace engine {
class Node;
}

namespace layerstest {

// A minigame-like screen layer: no floating button above it.
class NoButtonLayer : public ZQLayer, public ZQDragBtnNotShowScene, public ZQGameSceneNotPersistBetweenDisconnect {
public:
    static NoButtonLayer* create();
};

// Fresh engine and fresh banner and button managers (with no feature links) around every test.
class LayersFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    // A screen built the way every screen is: a scene holding its layer as main layer.
    static ZQScene* makeScreen();
    static ZQScene* makeNoButtonScreen();
    // Runs the scene and steps one frame so that it has entered.
    static ZQScene* runFirst(ZQScene* scene);
    static ZQScene* runningScene();
    static ZQLayer* runningLayer();

    static engine::Vec2 worldCentreOf(engine::Node* node);
    // A tap on the middle of the node as it stands on the screen.
    static void tapOn(engine::Node* node);

private:
    static void resetManagers();
};

}  // namespace layerstest
