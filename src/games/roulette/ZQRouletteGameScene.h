#pragma once

#include "table/ZQGameScene.h"

// The table of a room of this game; until it is built it shows the base table only.
class ZQRouletteGameScene : public ZQGameScene {
public:
    static ZQRouletteGameScene* create(ZQGame* game, ZQRoom* room);
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);

protected:
    friend class ZQGameScene;
    ZQRouletteGameScene() = default;
};
