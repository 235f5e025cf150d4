#pragma once

#include "games/sicbo/ZQMinigameScene.h"

// The screen of this slot skin; until it is built it shows the base minigame layer only.
class ZQQueenSlotGameScene : public ZQMinigameScene {
public:
    static ZQScene* createScene(ZQMinigame* minigame);

protected:
    friend class ZQMinigameScene;
    ZQQueenSlotGameScene() = default;
};
