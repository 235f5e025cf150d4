/*
 * Lays out one tile for each possible minimum bet of a game, in rows of four, and joins a room by
 * the level of the tapped tile. The tile height is worked out first from the number of levels,
 * because both the row spacing and each tile's position depend on it. Sizes are kept in design
 * units and converted to screen units when they are applied. A tap goes through betLevelPressed to
 * the game manager, whose answer leads to a request for ads.
 */
#include "lobby/ZQQuickRoomListScene.h"

#include "bridge/NativeHelper.h"
#include "engine/scene/Director.h"
#include "engine/ui/CreateWith.h"
#include "lobby/ZQBetLevelTile.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "screen/ZQScene.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <algorithm>

namespace {

constexpr int kTilesPerRow = 4;
constexpr float kTileWidth = 230;
constexpr float kTileHeight = 150;
constexpr float kTileGap = 30;
constexpr float kTilesTop = 30;

}  // namespace

ZQScene* ZQQuickRoomListScene::createScene(ZQGame* game) {
    return ZQScene::createWithMainLayer(create(game));
}

ZQQuickRoomListScene* ZQQuickRoomListScene::create(ZQGame* game) {
    return engine::createWith<ZQQuickRoomListScene>(
        [&](ZQQuickRoomListScene* layer) { return layer->initWithGame(game); });
}

bool ZQQuickRoomListScene::initWithGame(ZQGame* game) {
    if (!ZQRoomListLayer::initWithGame(game)) return false;
    const std::vector<int64_t> levels = game->getPossibleMinBets();
    const engine::Size tileSize(ZQViewUtils::sizeForXSize(kTileWidth), tileHeightFor(static_cast<int>(levels.size())));
    // Four tiles and the three gaps between them: 4 * 230 + 3 * 30 = 1010 design units. Half of
    // the remaining design width goes to the left of the row.
    const float rowWidth = kTilesPerRow * kTileWidth + (kTilesPerRow - 1) * kTileGap;
    const float left = (ZQViewUtils::kDesignWidth - rowWidth) / 2;
    const float rowPitch = tileSize.height + ZQViewUtils::sizeForYSize(kTileGap);
    for (int64_t requirement : levels) {
        ZQBetLevelTile* tile = ZQBetLevelTile::create(tileSize, requirement);
        if (!tile) continue;
        // Counts the tiles built so far, not the levels, so a tile that could not be created
        // leaves no hole in the grid.
        const int index = static_cast<int>(tiles_.size());
        addChild(tile);
        // Index 5, for example, falls in column 1 of row 1, so its x is left + 260 design units.
        ZQUtils::setX(tile, ZQViewUtils::sizeForXSize(left + (index % kTilesPerRow) * (kTileWidth + kTileGap)));
        // Heights are measured from the layer's bottom, so lower rows get smaller values; the
        // tile's own height is taken off to reach its bottom edge.
        ZQUtils::setY(tile, tilesTop() - (index / kTilesPerRow) * rowPitch - tileSize.height);
        ZQUtils::addTapForNode(tile, engine::Director::getInstance()->getEventDispatcher(),
                               [this, requirement](engine::Touch*, engine::Event*) {
                                   betLevelPressed(requirement);
                                   return true;
                               });
        tiles_.push_back(tile);
    }
    return true;
}

void ZQQuickRoomListScene::onEnter() {
    ZQRoomListLayer::onEnter();
    ZQGameManager::getInstance()->getJackpotData();
}

float ZQQuickRoomListScene::tilesTop() const {
    return contentTop() - ZQViewUtils::sizeForYSize(kTilesTop);
}

// The rows share the room under the header, a gap kept at the bottom; a tile is never taller than
// its design height.
float ZQQuickRoomListScene::tileHeightFor(int count) const {
    const float full = ZQViewUtils::sizeForYSize(kTileHeight);
    // Division rounded up: 4 levels need (4 + 3) / 4 = 1 row, 5 need 2 and 9 need 3.
    const int rows = (count + kTilesPerRow - 1) / kTilesPerRow;
    // A single row keeps the design height. This also catches a count of zero, which would
    // otherwise divide by zero below.
    if (rows <= 1) return full;
    const float gap = ZQViewUtils::sizeForYSize(kTileGap);
    const float room = tilesTop() - gap;
    // The gaps between the rows come off before the rest is shared. With a room of 480, a gap of
    // 30 and 3 rows, each tile gets (480 - 60) / 3 = 140, less than a full height of 150.
    return std::min(full, (room - (rows - 1) * gap) / rows);
}

void ZQQuickRoomListScene::betLevelPressed(int64_t requirement) {
    ZQGameManager::getInstance()->joinRoomByRequirement(
        getGame(), requirement, this, [this](ZQJsonResponse* answer) { joinRoomCallback(answer); });
}

void ZQQuickRoomListScene::joinRoomCallback(ZQJsonResponse*) {
    // The answer is not examined, so the request is made whether or not the join succeeded.
    NativeHelper::getInstance()->requestShowAds();
}
