/*
 * Puts the game help panel behind the Sic Bo wheel's help button; nothing opens if creation fails.
 */
#include "app/ZQMinigameHooks.h"

#include "games/sicbo/ZQSicboWheelGameScene.h"
#include "social/ZQGameHelpView.h"

void ZQMinigameHooks::install() {
    ZQSicboWheelGameScene::setHelpOpener([](const engine::Size& size, ZQMinigame* minigame) {
        if (ZQGameHelpView* help = ZQGameHelpView::create(size, minigame)) help->display();
    });
}
