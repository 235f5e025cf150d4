#pragma once

#include "engine/base/Types.h"

#include <functional>

namespace engine {
class Node;
}  // namespace engine

class ZQGame;
class ZQModalViewDelegate;
class ZQPlayer;

// What the lobby and the room lists open of the player panels. The panels stand beside the lobby,
// so the app fills these in at start-up; an entry left empty leaves its button without effect.
class ZQLobbyPlayerPanelEntries {
public:
    // A player's profile at that size; `opener` hears it close (the top bar, for the own profile).
    std::function<void(const engine::Size& size, ZQPlayer* player, ZQModalViewDelegate* opener)> openProfile;
    // The players with the largest GEM balances (the top bar's top-leaderboard button).
    std::function<void(const engine::Size& size)> openTopPlayers;
    // A room game's leaderboard, added to the node (a room list's leaderboard button).
    std::function<void(engine::Node* node, const engine::Size& size, ZQGame* game)> openLeaderboard;
    // A room game's rules page (a room list's help button).
    std::function<void(const engine::Size& size, ZQGame* game)> openHelp;

    static ZQLobbyPlayerPanelEntries& get();
};
