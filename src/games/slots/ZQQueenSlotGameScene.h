/*
 * Joins the fruit slot's model, bars and help into the shared scene template and receives the
 * model's notifications.
 */
#pragma once

#include "games/slots/ZQQueenSlotBottomView.h"
#include "games/slots/ZQQueenSlotGame.h"
#include "games/slots/ZQQueenSlotHelpView.h"
#include "games/slots/ZQQueenSlotTopView.h"
#include "games/slots/ZQSlotSkinGameScene.h"

// The screen of the fruit slot, "queen_slot".
class ZQQueenSlotGameScene
    : public ZQSlotSkinGameScene<ZQQueenSlotGame, ZQQueenSlotTopView, ZQQueenSlotBottomView, ZQQueenSlotHelpView> {
public:
    static ZQScene* createScene(ZQMinigame* minigame);

    void queenSlotGameDidChange(ZQQueenSlotGame* game) override;
    void queenSlotJackpotDidChange(ZQQueenSlotGame* game) override;

protected:
    // The constructor is protected, so ZQMinigameScene needs this friendship to construct the
    // scene.
    friend class ZQMinigameScene;
    ZQQueenSlotGameScene() : ZQSlotSkinGameScene("queen_slot") {}
};
