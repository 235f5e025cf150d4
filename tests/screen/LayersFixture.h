#pragma once

#include "model/ZQGameSceneNotPersistBetweenDisconnect.h"
#include "screen/ZQDragBtnNotShowScene.h"
#include "screen/ZQLayer.h"
#include "screen/ZQScene.h"

#include "support/EngineFixture.h"

#include "engine/base/Types.h"

#include <string>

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

    // Screen changes from the second of two stacked screens; each returns the scene that runs next.
    static ZQScene* pushNewScreen(ZQScene* bottom);
    static ZQScene* replaceWithNewScreen(ZQScene* bottom);
    static ZQScene* popToBottom(ZQScene* bottom);

    static engine::Vec2 worldCentreOf(engine::Node* node);
    // A tap on the middle of the node as it stands on the screen.
    static void tapOn(engine::Node* node);

private:
    static void resetManagers();
};

// One way of leaving the second of two stacked screens, for tables of cases.
struct SceneChange {
    const char* name;
    ZQScene* (*change)(ZQScene* bottom);
};

inline const SceneChange kSceneChanges[] = {
    {"push", LayersFixture::pushNewScreen},
    {"replace", LayersFixture::replaceWithNewScreen},
    {"pop", LayersFixture::popToBottom},
};

inline std::string sceneChangeName(const ::testing::TestParamInfo<SceneChange>& info) {
    return info.param.name;
}

}  // namespace layerstest
