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
    const float designHeight = tileHeightFor(static_cast<int>(levels.size()));
    const engine::Size tileSize(ZQViewUtils::sizeForXSize(kTileWidth), ZQViewUtils::sizeForYSize(designHeight));
    const float rowWidth = kTilesPerRow * kTileWidth + (kTilesPerRow - 1) * kTileGap;
    const float left = (ZQViewUtils::kDesignWidth - rowWidth) / 2;
    for (int64_t requirement : levels) {
        ZQBetLevelTile* tile = ZQBetLevelTile::create(tileSize, requirement);
        if (!tile) continue;
        const int index = static_cast<int>(tiles_.size());
        addChild(tile);
        ZQUtils::setX(tile, ZQViewUtils::sizeForXSize(left + (index % kTilesPerRow) * (kTileWidth + kTileGap)));
        const float designTop = kHeaderHeight + kTilesTop + (index / kTilesPerRow) * (designHeight + kTileGap);
        ZQUtils::setPaddingTop(this, tile, ZQViewUtils::sizeForYSize(designTop));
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

// The rows share the room under the header; a tile is never taller than its design height.
float ZQQuickRoomListScene::tileHeightFor(int count) {
    const int rows = (count + kTilesPerRow - 1) / kTilesPerRow;
    if (rows <= 1) return kTileHeight;
    const float room = ZQViewUtils::kDesignHeight - kHeaderHeight - kTilesTop - kTileGap;
    return std::min(kTileHeight, (room - (rows - 1) * kTileGap) / rows);
}

void ZQQuickRoomListScene::betLevelPressed(int64_t requirement) {
    ZQGameManager::getInstance()->joinRoomByRequirement(
        getGame(), requirement, this, [this](ZQJsonResponse* answer) { joinRoomCallback(answer); });
}

void ZQQuickRoomListScene::joinRoomCallback(ZQJsonResponse*) {
    NativeHelper::getInstance()->requestShowAds();
}
