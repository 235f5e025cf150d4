/*
 * Builds a button whose picture, caption and node name all come from one game. A null game or a
 * failed background ends the initialisation before game_ is set.
 */
#include "lobby/ZQLobbyGameTile.h"

#include "engine/ui/CreateWith.h"
#include "kit/YWLabel.h"
#include "model/ZQGame.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

ZQLobbyGameTile* ZQLobbyGameTile::create(const engine::Size& size, ZQGame* game) {
    return engine::createWith<ZQLobbyGameTile>([&](ZQLobbyGameTile* tile) { return tile->initWithGame(size, game); });
}

bool ZQLobbyGameTile::initWithGame(const engine::Size& size, ZQGame* game) {
    if (!game || !initWithBackground(size, "", nullptr)) return false;
    game_ = game;
    setBackgroundUrlSpriteImage(game->getIconImageFileName().asString());
    setFont(ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(24));
    setText(game->getName().asString(), -1, ZQViewUtils::sizeForYSize(8));
    // The game code as node name lets the tile be found by it.
    setName(game->getGameCode().asString());
    return true;
}
