#pragma once

#include "model/ZQGameManagerPresenter.h"

// The game manager's own presenter (banners, dialogs, progress overlay) that also opens the lobby's
// room lists (the bet-level tiles for a "quick" game). The lobby installs it in place of the
// manager's own one only, so a presenter that someone else installed is left as it is.
class ZQLobbyPresenter : public ZQGameManagerPresenter {
public:
    static void installIfDefault();

    engine::Scene* createRoomListScene(ZQGame* game, bool quickList) override;
};
