/*
 * Gives tables, the player grid, the lobby and the game menus callables that open profile, ranking
 * and help panels. install() stores them, and the panels are created when a callable runs.
 */
#include "app/ZQPlayerPanelHooks.h"

#include "lobby/ZQLobbyPlayerPanelEntries.h"
#include "social/ZQGameHelpView.h"
#include "social/ZQLeaderboardView.h"
#include "social/ZQProfileView.h"
#include "social/ZQTopPlayerView.h"
#include "table/ZQGamePopoverView.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerGridView.h"

namespace {

void openProfileFor(const engine::Size& size, ZQPlayer* player, ZQModalViewDelegate* opener) {
    ZQProfileView* profile = ZQProfileView::create(size, player);
    if (!profile) return;
    // Set before display(), so the opener is in place when the panel comes up; null means no
    // delegate.
    profile->setModalViewDelegate(opener);
    profile->display();
}

void openProfile(const engine::Size& size, ZQPlayer* player) { openProfileFor(size, player, nullptr); }

template <typename Game>
void openHelp(const engine::Size& size, Game* game) {
    if (ZQGameHelpView* help = ZQGameHelpView::create(size, game)) help->display();
}

void installLobbyEntries() {
    ZQLobbyPlayerPanelEntries& lobby = ZQLobbyPlayerPanelEntries::get();
    lobby.openProfile = openProfileFor;
    lobby.openTopPlayers = [](const engine::Size& size) {
        if (ZQTopPlayerView* top = ZQTopPlayerView::create(size)) top->display();
    };
    lobby.openLeaderboard = [](engine::Node* node, const engine::Size& size, ZQGame* game) {
        ZQLeaderboardView::displayView(node, size, game);
    };
    lobby.openHelp = openHelp<ZQGame>;
}

}  // namespace

void ZQPlayerPanelHooks::install() {
    // This set is built fresh with just the profile opener. ZQSocialPanelHooks::install adds the
    // friend list to the stored set, so it has to run after this one to keep both.
    ZQGameScene::SeatPanelHooks seats;
    seats.openProfile = openProfile;
    ZQGameScene::setSeatPanelHooks(seats);
    ZQPlayerGridView::setProfileOpener(openProfile);
    installLobbyEntries();
    ZQGamePopoverView::setHelpOpeners({openHelp<ZQGame>, openHelp<ZQMinigame>});
}
