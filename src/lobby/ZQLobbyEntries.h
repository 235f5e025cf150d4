#pragma once

#include "engine/base/Types.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
}  // namespace engine

class ZQGame;
class ZQLobbySlotPools;
class ZQModalView;
class ZQModalViewDelegate;
class ZQPlayer;
class ZQTimeBonus;

// What the lobby and the room lists open of the areas beside them: the player and social panels, the
// shop, the slot machines' tiles and pools. Only the app fills these in, at start-up
// (ZQAppHooks::install); an entry left empty leaves its button without effect (or, for the time bonus
// and the tiles, away; for the pools, the lobby follows nothing).
class ZQLobbyEntries {
public:
    // A player's profile at that size; `opener` hears it close (the top bar, for the own profile).
    std::function<void(const engine::Size& size, ZQPlayer* player, ZQModalViewDelegate* opener)> openProfile;
    // The players with the largest GEM balances (the top bar's top-leaderboard button).
    std::function<void(const engine::Size& size)> openTopPlayers;
    // A room game's leaderboard, added to the node (a room list's leaderboard button).
    std::function<void(engine::Node* node, const engine::Size& size, ZQGame* game)> openLeaderboard;
    // A room game's rules page (a room list's help button).
    std::function<void(const engine::Size& size, ZQGame* game)> openHelp;

    // The settings panel over the layer that holds the top bar, at that layer's size.
    std::function<void(engine::Node* layer)> openSettings;
    // The inbox over the lobby's layer, at its size.
    std::function<void(engine::Node* layer)> openInbox;

    // The top-up panel (the top bar's GEM balance and top-up button).
    std::function<void()> openTopUp;
    // The cash-out store (the bottom bar's cash-out button).
    std::function<void()> openCashOut;
    // The free-bonus button that counts down to the next bonus.
    std::function<engine::Node*()> createTimeBonusButton;
    // The popup with the amount of a claimed bonus, at the given size.
    std::function<ZQModalView*(const engine::Size& size, ZQTimeBonus* timeBonus)> createTimeBonusPopup;

    // An autoreleased tile of a minigame that the feature list offers (the slot machines), placed
    // after the room games' tiles; null for a code it does not know.
    std::function<engine::Node*(const std::string& gameCode)> createMinigameTile;
    // The lobby's follower of the poker machine's jackpot pools (see ZQLobbySlotPools), made as the
    // lobby comes on screen and destroyed as it leaves; `changed` runs on each change of the pools.
    std::function<std::unique_ptr<ZQLobbySlotPools>(std::function<void()> changed)> watchSlotPools;

    static ZQLobbyEntries& get();
};
