/*
 * Registers the lobby's slot tile factory and pool observer, and the leaderboard opener of the
 * slot top bar.
 */
#include "app/ZQSlotHooks.h"

#include "app/ZQLobbyPokerPools.h"

#include "games/common/ZQMinigameLeaderboardView.h"
#include "games/slots/ZQMyNhanSlotBtnView.h"
#include "games/slots/ZQPokerSlotBtnView.h"
#include "games/slots/ZQPokerSlotTopView.h"
#include "games/slots/ZQQueenSlotBtnView.h"
#include "lobby/ZQLobbyMinigameTiles.h"
#include "lobby/ZQLobbySlotPools.h"

#include <string>

namespace {

// The lobby's tile of a slot machine by its game code: each skin's own tile class.
engine::Node* slotTile(const std::string& gameCode) {
    // Codes are matched exactly; another code gives null, so the caller must accept having no
    // tile.
    if (gameCode == "poker_slot") return ZQPokerSlotBtnView::create();
    if (gameCode == "queen_slot") return ZQQueenSlotBtnView::create();
    if (gameCode == "mntq_slot") return ZQMyNhanSlotBtnView::create();
    return nullptr;
}

}  // namespace

void ZQSlotHooks::install() {
    ZQLobbyMinigameTiles::setTileMaker(slotTile);
    // Ownership passes to the caller: the observer reports changes for as long as it is kept and
    // unregisters when destroyed.
    ZQLobbySlotPools::setMaker([](std::function<void()> changed) -> std::unique_ptr<ZQLobbySlotPools> {
        return std::make_unique<ZQLobbyPokerPools>(std::move(changed));
    });
    ZQPokerSlotTopView::setLeaderboardOpener([](ZQMinigame* minigame) { ZQMinigameLeaderboardView::open(minigame); });
}
