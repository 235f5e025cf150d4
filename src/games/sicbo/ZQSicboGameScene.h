#pragma once

#include "table/ZQMinigameScene.h"

// The Sic Bo board; until it is built it shows the base minigame layer only.
class ZQSicboGameScene : public ZQMinigameScene {
public:
    static ZQScene* createScene(ZQMinigame* minigame);

protected:
    friend class ZQMinigameScene;
    ZQSicboGameScene() = default;
};
