#include "lobby/StartMenuScene.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "kit/YWSprite.h"
#include "lobby/ZQFeature.h"
#include "lobby/ZQLobbyBottomBar.h"
#include "lobby/ZQLobbyGameTile.h"
#include "lobby/ZQLobbyPresenter.h"
#include "lobby/ZQLobbyTopBar.h"
#include "lobby/ZQSignIn.h"
#include "model/ZQDragBtnManager.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQScene.h"
#include "net/ZQBatchDownload.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQProgressView.h"
#include "widgets/ZQWidgetPictures.h"

namespace {

constexpr int kTilesPerRow = 4;
constexpr float kTileWidth = 240;
constexpr float kTileHeight = 200;
constexpr float kTileGap = 30;
constexpr const char* kTaixiuCode = "taixiu";

}  // namespace

ZQScene* StartMenuScene::createScene() {
    return ZQScene::createWithMainLayer(create());
}

StartMenuScene* StartMenuScene::create() {
    return engine::createInitialised<StartMenuScene>();
}

bool StartMenuScene::init() {
    if (!ZQLayer::init()) return false;
    ZQLobbyPresenter::installIfDefault();
    ZQSignIn::markSessionReached();
    const engine::Size screen = ZQViewUtils::getScreenSize();
    setContentSize(screen);
    if (YWSprite* background = ZQWidgetPictures::spriteOf(kBackgroundFile, screen)) addChild(background);
    topBar_ = ZQLobbyTopBar::create(screen.width);
    bottomBar_ = ZQLobbyBottomBar::create(screen.width);
    if (!topBar_ || !bottomBar_) return false;
    addChild(topBar_, 1);
    ZQUtils::setPaddingTop(this, topBar_, 0);
    addChild(bottomBar_, 1);
    addGameTiles();
    return true;
}

void StartMenuScene::addGameTiles() {
    ZQGameManager* games = ZQGameManager::getInstance();
    const engine::Size tileSize(ZQViewUtils::sizeForXSize(kTileWidth), ZQViewUtils::sizeForYSize(kTileHeight));
    const float rowWidth = kTilesPerRow * kTileWidth + (kTilesPerRow - 1) * kTileGap;
    const float left = (ZQViewUtils::kDesignWidth - rowWidth) / 2;
    for (const std::string& code : ZQFeature::getInstance()->getAvailableGameCodes()) {
        ZQGame* game = games->getGame(code, kCurrencyType);
        ZQLobbyGameTile* tile = game ? ZQLobbyGameTile::create(tileSize, game) : nullptr;
        if (!tile) continue;
        const int index = static_cast<int>(gameTiles_.size());
        const float designX = left + (index % kTilesPerRow) * (kTileWidth + kTileGap);
        const float designTop = 110 + (index / kTilesPerRow) * (kTileHeight + kTileGap);
        addChild(tile);
        ZQUtils::setX(tile, ZQViewUtils::sizeForXSize(designX));
        ZQUtils::setPaddingTop(this, tile, ZQViewUtils::sizeForYSize(designTop));
        ZQUtils::addTapForNode(tile, engine::Director::getInstance()->getEventDispatcher(),
                               [this, game](engine::Touch*, engine::Event*) {
                                   gameTilePressed(game);
                                   return true;
                               });
        gameTiles_.push_back(tile);
    }
}

void StartMenuScene::onEnter() {
    ZQLayer::onEnter();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    players->addObserver(this);
    topBar_->updateView(players->getPlayer());
    bottomBar_->updateOnlinePlayers(players->getNumberOfOnlinePlayers());
    players->addNotificationRunView(this);
}

void StartMenuScene::onEnterTransitionDidFinish() {
    ZQLayer::onEnterTransitionDidFinish();
    if (downloadChecked_) return;
    downloadChecked_ = true;
    if (!ZQSoundUtils::getInstance()->isGeoTarget() && !ZQSoundUtils::getInstance()->getMainLoadStatus()) {
        startMainPictureDownload();
    }
}

void StartMenuScene::onExit() {
    ZQPlayerManager::getInstance()->removeObserver(this);
    ZQLayer::onExit();
}

void StartMenuScene::startMainPictureDownload() {
    ZQBatchDownload* batch = ZQBatchDownload::create(mainPictureNames());
    if (!batch) return;
    if (batch->isDownloaded()) {
        ZQSoundUtils::getInstance()->setMainLoadStatus(true);
        return;
    }
    if (ZQProgressView* progress = ZQProgressView::create(getContentSize(), batch)) {
        progress->setDelegate(this);
        progress->display();
    }
}

// What waited for the game pictures comes on screen at once, not with the next player data.
void StartMenuScene::didFinishDownloading(ZQProgressView*) {
    ZQSoundUtils::getInstance()->setMainLoadStatus(true);
    ZQPlayerManager::getInstance()->addNotificationRunView(this);
    ZQDragBtnManager::getInstance()->showBtn(engine::Director::getInstance()->getEventDispatcher());
}

std::vector<std::string> StartMenuScene::mainPictureNames() {
    std::vector<std::string> names = {"icon/game/table.png", "icon/game/cardback.png"};
    for (const char* suit : {"s", "c", "d", "h"}) {
        for (const char* value : {"3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a", "2"}) {
            names.push_back(std::string("icon/game/") + suit + "_" + value + ".png");
        }
    }
    ZQGameManager* games = ZQGameManager::getInstance();
    for (const std::string& code : ZQFeature::getInstance()->getAvailableGameCodes()) {
        ZQGame* game = games->getGame(code, kCurrencyType);
        const std::string icon = game ? game->getIconImageFileName().asString() : std::string();
        if (!icon.empty()) names.push_back(icon);
    }
    return names;
}

void StartMenuScene::playerManagerPlayerDidChange(ZQPlayer*) {
    topBar_->updateView(ZQPlayerManager::getInstance()->getPlayer());
}

void StartMenuScene::playerManagerNumberOfOnlinePlayersDidChange(int32_t count) {
    bottomBar_->updateOnlinePlayers(count);
}

void StartMenuScene::gameTilePressed(ZQGame* game) {
    ZQGameManager* games = ZQGameManager::getInstance();
    if (game->getGameCode().asString() == kTaixiuCode) {
        games->quickJoinRoom(game, nullptr, nullptr);
    } else {
        games->showRoomListScene(game);
    }
}
