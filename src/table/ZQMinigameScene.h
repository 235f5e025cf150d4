#pragma once

#include "model/ZQGameSceneNotPersistBetweenDisconnect.h"
#include "screen/ZQDragBtnNotShowScene.h"
#include "screen/ZQLayer.h"

class ZQMinigame;
class ZQScene;

// The base layer of the minigame screens (the Sic Bo boards and the slot machines): no floating
// minigame button above them, and closed when the application goes to the background. A board
// leaves through the guarded pop, popOwnScene (ZQLayer).
class ZQMinigameScene : public ZQLayer, public ZQDragBtnNotShowScene, public ZQGameSceneNotPersistBetweenDisconnect {
public:
    ~ZQMinigameScene() override;

    virtual ZQMinigame* getMinigame() const { return minigame_; }

protected:
    ZQMinigameScene() = default;
    virtual bool init(ZQMinigame* minigame);

    // The body of a board's createScene(): a scene whose main layer is a new Board.
    template <typename Board>
    static ZQScene* createBoardScene(ZQMinigame* minigame) {
        auto* board = new Board();
        if (!board->init(minigame)) {
            delete board;
            return nullptr;
        }
        board->autorelease();
        return sceneWithLayer(board);
    }

private:
    static ZQScene* sceneWithLayer(ZQLayer* layer);

    // The game manager keeps every minigame for the whole run.
    ZQMinigame* minigame_ = nullptr;
};
