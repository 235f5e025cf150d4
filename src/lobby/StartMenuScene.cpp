#include "lobby/StartMenuScene.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/ui/ScrollView.h"
#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "lobby/ZQLobbyBottomBar.h"
#include "lobby/ZQLobbyForms.h"
#include "lobby/ZQLobbyEntries.h"
#include "lobby/ZQLobbySlotPools.h"
#include "lobby/ZQLobbyTimeBonus.h"
#include "lobby/ZQLobbyTopBar.h"
#include "lobby/ZQSignIn.h"
#include "model/ZQFeature.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQBatchDownload.h"
#include "screen/ZQDragBtnManager.h"
#include "screen/ZQProgressView.h"
#include "screen/ZQScene.h"
#include "table/ZQGameOptionView.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include <algorithm>

namespace {

constexpr int kTilesPerRow = 4;
// Design units: the largest tile (smaller ratio), the gaps between columns (width ratio) and rows
// (height ratio), between a tile and its caption and around the tile area (height ratio).
constexpr float kMaxTileSide = 300;
constexpr float kColumnGap = 30;
constexpr float kRowGap = 20;
constexpr float kCaptionGap = 6;
constexpr float kAreaMargin = 10;
constexpr float kCaptionFontSize = 24;

}  // namespace

ZQScene* StartMenuScene::createScene() {
    return ZQScene::createWithMainLayer(create());
}

StartMenuScene* StartMenuScene::create() {
    return engine::createInitialised<StartMenuScene>();
}

bool StartMenuScene::init() {
    if (!ZQLayer::init()) return false;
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
    if (!addTilesView()) return false;
    addGameTiles();
    addMinigameTiles();
    addTimeBonus();
    return true;
}

// The tiles stand on a strip as large as the screen: the room games' grid fills its first page and
// the minigames' tiles follow it to the right, so the strip scrolls sideways when they are there.
bool StartMenuScene::addTilesView() {
    const engine::Size screen = getContentSize();
    tilesContainer_ = YWNode::create();
    tilesView_ = engine::ScrollView::create(screen, tilesContainer_);
    if (!tilesContainer_ || !tilesView_) return false;
    tilesContainer_->setContentSize(screen);
    tilesView_->setDirection(engine::ScrollView::Direction::HORIZONTAL);
    tilesView_->setContentSize(screen);
    addChild(tilesView_);
    return true;
}

// In the top bar, between the player's name and his balances.
void StartMenuScene::addTimeBonus() {
    timeBonus_ = ZQLobbyTimeBonus::create();
    if (!timeBonus_) return;
    timeBonus_->setPopupClosedHandler([this] { topBar_->updateView(ZQPlayerManager::getInstance()->getPlayer()); });
    // Low in the bar: the countdown stands above the words.
    ZQUtils::setPosition(timeBonus_, ZQViewUtils::sizeForXSize(260), ZQViewUtils::sizeForYSize(2));
    topBar_->addChild(timeBonus_);
}

void StartMenuScene::addGameTiles() {
    ZQGameManager* games = ZQGameManager::getInstance();
    std::vector<ZQGame*> offered;
    for (const std::string& code : ZQFeature::getInstance()->getAvailableGameCodes()) {
        ZQGame* game = games->getGame(code, kCurrencyType);
        YWLabel* caption = game ? ZQLobbyForms::createLabel(game->getName().asString(), kCaptionFontSize) : nullptr;
        if (!caption) continue;
        offered.push_back(game);
        captions_.push_back(caption);
    }
    if (offered.empty()) return;
    const TileGrid grid = tileGridFor(static_cast<int>(offered.size()), captions_.front()->getContentSize().height);
    for (std::size_t i = 0; i < offered.size(); ++i) {
        ZQGame* game = offered[i];
        ZQGameOptionView* tile = ZQGameOptionView::create(engine::Size(grid.side, grid.side));
        if (!tile) continue;
        tile->setData(game);
        tile->setName(game->getGameCode().asString());
        const engine::Vec2 at = grid.tileOrigin(static_cast<int>(gameTiles_.size()));
        ZQUtils::setPosition(tile, at.x, at.y);
        tilesContainer_->addChild(tile);
        // A drag that starts on a tile moves the strip; a tap still presses it.
        ZQUtils::addTapForNodeInScrollView(tile, engine::Director::getInstance()->getEventDispatcher(),
                                           [this, game, tile](engine::Touch*, engine::Event*) {
                                               tile->runTapAnimation();
                                               gameTilePressed(game);
                                               return true;
                                           });
        YWLabel* caption = captions_[gameTiles_.size()];
        ZQLobbyForms::shrinkToWidth(caption, grid.side);
        ZQUtils::setXCenter(caption, ZQUtils::getXCenter(tile));
        ZQUtils::setY(caption, at.y - grid.captionGap - caption->getContentSize().height);
        tilesContainer_->addChild(caption);
        gameTiles_.push_back(tile);
    }
    captions_.resize(gameTiles_.size());
}

// Each tile the app's maker builds for an offered minigame, named by its code, scaled down to the
// height between the ticker and the bottom bar, beside the one before.
void StartMenuScene::addMinigameTiles() {
    const engine::Size screen = getContentSize();
    const float margin = ZQViewUtils::sizeForYSize(kAreaMargin);
    const float gap = ZQViewUtils::sizeForXSize(kColumnGap);
    const float areaTop = tileAreaTop();
    const float areaBottom = ZQUtils::getMaxY(bottomBar_) + margin;
    float x = screen.width;
    const auto& tileMaker = ZQLobbyEntries::get().createMinigameTile;
    for (const std::string& code : ZQFeature::getInstance()->getAvailableMiniGameCodes()) {
        engine::Node* tile = tileMaker ? tileMaker(code) : nullptr;
        if (!tile) continue;
        tile->setName(code);
        const engine::Size size = tile->getContentSize();
        const float scale = size.height > 0 ? std::min(1.0f, (areaTop - areaBottom) / size.height) : 1.0f;
        tile->setAnchorPoint(engine::Vec2::ZERO);
        tile->setScale(scale);
        ZQUtils::setPosition(tile, x, (areaTop + areaBottom - size.height * scale) / 2);
        tilesContainer_->addChild(tile);
        minigameTiles_.push_back(tile);
        x += size.width * scale + gap;
    }
    if (minigameTiles_.empty()) return;
    tilesContainer_->setContentSize(engine::Size(x, screen.height));
    tilesView_->setContentSize(tilesContainer_->getContentSize());
    tilesView_->setContentOffset(engine::Vec2::ZERO);
}

// The top of the tiles' room: below the top bar and the band of the big-win ticker.
float StartMenuScene::tileAreaTop() const {
    return std::min(ZQUtils::getY(topBar_), getContentSize().height - ZQLobbyForms::tickerBandBottom()) -
           ZQViewUtils::sizeForYSize(kAreaMargin);
}

engine::Vec2 StartMenuScene::TileGrid::tileOrigin(int index) const {
    return engine::Vec2(left + static_cast<float>(index % kTilesPerRow) * (side + columnGap),
                        top - static_cast<float>(index / kTilesPerRow) * rowPitch - side);
}

// The tiles stand in a grid between the band of the big-win ticker under the top bar and the bottom
// bar: square, as large as that room allows, each with its game's name under it, never wider than it.
StartMenuScene::TileGrid StartMenuScene::tileGridFor(int count, float captionHeight) const {
    const engine::Size screen = getContentSize();
    const float margin = ZQViewUtils::sizeForYSize(kAreaMargin);
    const float areaTop = tileAreaTop();
    const float areaBottom = ZQUtils::getMaxY(bottomBar_) + margin;
    const int columns = std::min(count, kTilesPerRow);
    const int rows = (count + kTilesPerRow - 1) / kTilesPerRow;
    TileGrid grid;
    grid.columnGap = ZQViewUtils::sizeForXSize(kColumnGap);
    grid.captionGap = ZQViewUtils::sizeForYSize(kCaptionGap);
    const float rowGap = ZQViewUtils::sizeForYSize(kRowGap);
    const float besidesTile = grid.captionGap + captionHeight + rowGap;
    grid.side = std::max(1.0f, std::min({ZQViewUtils::sizeForMinScale(kMaxTileSide),
                                         (screen.width - (columns + 1) * grid.columnGap) / columns,
                                         (areaTop - areaBottom + rowGap) / rows - besidesTile}));
    grid.rowPitch = grid.side + besidesTile;
    grid.left = (screen.width - columns * grid.side - (columns - 1) * grid.columnGap) / 2;
    const float gridHeight = rows * grid.rowPitch - rowGap;
    grid.top = areaTop - (areaTop - areaBottom - gridHeight) / 2;
    return grid;
}

void StartMenuScene::onEnter() {
    ZQLayer::onEnter();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    players->addObserver(this);
    bottomBar_->updateOnlinePlayers(players->getNumberOfOnlinePlayers());
    bottomBar_->updateInboxBadge(players->getNumberOfInboxMessages());
    // Each time the lobby comes on screen (also back from a room list or a table) the counts and
    // jackpots are asked again; the bars show what is known until the answers come.
    players->fetchNumberOfOnlinePlayers();
    players->fetchNumberOfNotifications();
    ZQGameManager::getInstance()->getJackpotData();
    players->addNotificationRunView(this);
    const auto& watchPools = ZQLobbyEntries::get().watchSlotPools;
    if (watchPools) pokerPools_ = watchPools([this] { pokerPoolsDidChange(); });
}

StartMenuScene::~StartMenuScene() = default;

// The poker tile shows the pools once the game pictures are in and the device is in the target country.
void StartMenuScene::pokerPoolsDidChange() {
    ZQSoundUtils* settings = ZQSoundUtils::getInstance();
    if (!pokerPools_ || !settings->getMainLoadStatus() || settings->isGeoTarget()) return;
    for (engine::Node* tile : minigameTiles_) {
        if (tile->getName() == "poker_slot") pokerPools_->showPools(tile);
    }
}

void StartMenuScene::playerManagerNumberOfNotificationsDidChange() {
    bottomBar_->updateInboxBadge(ZQPlayerManager::getInstance()->getNumberOfInboxMessages());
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
    ZQPlayerManager::forgetObserver(this);
    pokerPools_.reset();
    ZQLayer::onExit();
}

void StartMenuScene::startMainPictureDownload() {
    ZQBatchDownload* batch = ZQBatchDownload::create(mainPictureNames());
    if (!batch) return;
    if (batch->isDownloaded()) {
        ZQSoundUtils::getInstance()->setMainLoadStatus(true);
        pokerPoolsDidChange();
        return;
    }
    if (ZQProgressView* progress = ZQProgressView::create(getContentSize(), batch)) {
        progress->setDelegate(this);
        progress->display();
    }
}

// What waited for the game pictures comes on screen at once, not with the next player data or pools.
void StartMenuScene::didFinishDownloading(ZQProgressView*) {
    ZQSoundUtils::getInstance()->setMainLoadStatus(true);
    pokerPoolsDidChange();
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

void StartMenuScene::playerManagerNumberOfOnlinePlayersDidChange(int32_t count) {
    bottomBar_->updateOnlinePlayers(count);
}

void StartMenuScene::gameTilePressed(ZQGame* game) {
    ZQGameManager* games = ZQGameManager::getInstance();
    if (ZQGameRegistry::shared().isOverlay(game->getGameCode().asString())) {
        games->quickJoinRoom(game, nullptr, nullptr);
    } else {
        games->showRoomListScene(game);
    }
}
