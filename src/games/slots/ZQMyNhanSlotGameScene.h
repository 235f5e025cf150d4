/*
 * Puts the slot's screen together by giving its model and its top, bottom and help views to the
 * shared scene template.
 */
#pragma once

#include "games/slots/ZQMyNhanSlotBottomView.h"
#include "games/slots/ZQMyNhanSlotGame.h"
#include "games/slots/ZQMyNhanSlotHelpView.h"
#include "games/slots/ZQMyNhanSlotTopView.h"
#include "games/slots/ZQSlotSkinGameScene.h"

// The screen of the My Nhan slot, "mntq_slot".
class ZQMyNhanSlotGameScene
    : public ZQSlotSkinGameScene<ZQMyNhanSlotGame, ZQMyNhanSlotTopView, ZQMyNhanSlotBottomView, ZQMyNhanSlotHelpView> {
public:
    static ZQScene* createScene(ZQMinigame* minigame);

    void myNhanSlotGameDidChange(ZQMyNhanSlotGame* game) override;
    void myNhanSlotJackpotDidChange(ZQMyNhanSlotGame* game) override;

protected:
    friend class ZQMinigameScene;
    // Protected, so callers go through createScene; the friend line gives ZQMinigameScene access
    // to it.
    ZQMyNhanSlotGameScene() : ZQSlotSkinGameScene("mntq_slot") {}
};
