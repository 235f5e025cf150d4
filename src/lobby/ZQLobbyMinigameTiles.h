#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

// How the lobby gets the tiles of the minigames that its feature list offers (the slot machines):
// the app installs a maker that builds a minigame's tile by game code, and the lobby places what it
// builds after the room games' tiles. Without a maker, or for a code it does not know, no tile.
class ZQLobbyMinigameTiles {
public:
    using TileMaker = std::function<engine::Node*(const std::string& gameCode)>;

    static void setTileMaker(TileMaker maker);
    // An autoreleased tile, or null.
    static engine::Node* createTile(const std::string& gameCode);

private:
    static TileMaker& tileMaker();
};
