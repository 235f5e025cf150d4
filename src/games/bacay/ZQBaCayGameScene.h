#pragma once

#include "table/ZQGameScene.h"

// The table of a room of this game; until it is built it shows the base table only.
class ZQBaCayGameScene : public ZQGameScene {
public:
    static ZQBaCayGameScene* create(ZQGame* game, ZQRoom* room);
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);

protected:
    friend class ZQGameScene;
    ZQBaCayGameScene() = default;
};
