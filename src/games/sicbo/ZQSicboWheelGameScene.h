#pragma once

#include "table/ZQMinigameScene.h"

// The Sic Bo wheel board, served by the Sic Bo minigame object; until it is built it shows the base
// minigame layer only.
class ZQSicboWheelGameScene : public ZQMinigameScene {
public:
    static ZQScene* createScene(ZQMinigame* minigame);

protected:
    friend class ZQMinigameScene;
    ZQSicboWheelGameScene() = default;
};
