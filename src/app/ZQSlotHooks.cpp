#include "app/ZQSlotHooks.h"

#include "games/common/ZQMinigameLeaderboardView.h"
#include "games/slots/ZQPokerSlotBtnView.h"
#include "games/slots/ZQPokerSlotTopView.h"
#include "lobby/ZQLobbyMinigameTiles.h"

#include <string>

void ZQSlotHooks::install() {
    ZQLobbyMinigameTiles::setTileMaker(
        [](const std::string& gameCode) -> engine::Node* { return ZQPokerSlotBtnView::createForGameCode(gameCode); });
    ZQPokerSlotTopView::setLeaderboardOpener([](ZQMinigame* minigame) { ZQMinigameLeaderboardView::open(minigame); });
}
