#pragma once

#include <functional>
#include <memory>

namespace engine {
class Node;
}

// The lobby's following of the poker machine's jackpot pools for its tile. The lobby holds one while
// it is on screen: the object observes the "money" poker model for the lobby and pings it once made,
// runs the lobby's `changed` on each of the model's change and jackpot notifications, and stops
// observing when it is destroyed. The app installs the maker (the lobby does not link the slot
// machines); without one the lobby follows nothing.
class ZQLobbySlotPools {
public:
    using Maker = std::function<std::unique_ptr<ZQLobbySlotPools>(std::function<void()> changed)>;

    virtual ~ZQLobbySlotPools() = default;

    // Hands the model's pools to the poker tile.
    virtual void showPools(engine::Node* tile) = 0;

    static void setMaker(Maker maker);
    // Null without a maker.
    static std::unique_ptr<ZQLobbySlotPools> watch(std::function<void()> changed);

private:
    static Maker& maker();
};
