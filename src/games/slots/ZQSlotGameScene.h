#pragma once

#include "model/ZQDragBtnNotShowScene.h"
#include "model/ZQGameSceneNotPersistBetweenDisconnect.h"
#include "model/ZQLayer.h"

class ZQMinigame;
class ZQScene;

// What the three slot machine screens share: the slot minigame they show, no floating minigame
// button above them, and closed when the application goes to the background.
class ZQSlotGameScene : public ZQLayer, public ZQDragBtnNotShowScene, public ZQGameSceneNotPersistBetweenDisconnect {
public:
    ~ZQSlotGameScene() override;

    virtual ZQMinigame* getMinigame() const { return minigame_; }

protected:
    ZQSlotGameScene() = default;
    virtual bool init(ZQMinigame* minigame);

    // The body of a skin's createScene(): a scene whose main layer is a new Skin.
    template <typename Skin>
    static ZQScene* createSkinScene(ZQMinigame* minigame) {
        auto* skin = new Skin();
        if (!skin->init(minigame)) {
            delete skin;
            return nullptr;
        }
        skin->autorelease();
        return sceneWithLayer(skin);
    }

private:
    static ZQScene* sceneWithLayer(ZQLayer* layer);

    // The game manager keeps every minigame for the whole run.
    ZQMinigame* minigame_ = nullptr;
};
