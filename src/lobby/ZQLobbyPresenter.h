#pragma once

#include "model/ZQGameManagerPresenter.h"

// Lets the game manager open the lobby's room lists (the bet-level tiles for a "quick" game).
// Installed by the lobby only while the manager holds its plain logging presenter, so that a
// presenter installed for the banners is left as it is.
class ZQLobbyPresenter : public ZQGameManagerPresenter {
public:
    static void installIfDefault();

    engine::Scene* createRoomListScene(ZQGame* game, bool quickList) override;
};
