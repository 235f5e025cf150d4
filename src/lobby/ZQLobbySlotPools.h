#pragma once

namespace engine {
class Node;
}

// The lobby's following of the poker machine's jackpot pools for its tile. The lobby holds one while
// it is on screen (made by ZQLobbyEntries::watchSlotPools, which the app fills: the lobby does not
// link the slot machines): the object observes the "money" poker model for the lobby and pings it
// once made, runs the lobby's `changed` on each of the model's change and jackpot notifications, and
// stops observing when it is destroyed.
class ZQLobbySlotPools {
public:
    virtual ~ZQLobbySlotPools() = default;

    // Hands the model's pools to the poker tile.
    virtual void showPools(engine::Node* tile) = 0;
};
