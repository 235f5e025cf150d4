#pragma once

#include "games/slots/ZQSlotGameScene.h"

// The screen of this slot skin; until it is built it shows the base slot layer only.
class ZQPokerSlotGameScene : public ZQSlotGameScene {
public:
    static ZQScene* createScene(ZQMinigame* minigame);

protected:
    friend class ZQSlotGameScene;
    ZQPokerSlotGameScene() = default;
};
