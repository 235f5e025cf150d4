/*
 * Keeps one replaceable tile maker and forwards to it; createTile gives null while none is set.
 */
#include "lobby/ZQLobbyMinigameTiles.h"

void ZQLobbyMinigameTiles::setTileMaker(TileMaker maker) {
    tileMaker() = std::move(maker);
}

engine::Node* ZQLobbyMinigameTiles::createTile(const std::string& gameCode) {
    return tileMaker() ? tileMaker()(gameCode) : nullptr;
}

ZQLobbyMinigameTiles::TileMaker& ZQLobbyMinigameTiles::tileMaker() {
    static TileMaker maker;
    return maker;
}
