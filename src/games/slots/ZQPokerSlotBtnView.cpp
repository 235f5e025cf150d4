/*
 * Builds a lobby tile and decides at each tap whether to fetch pictures or open the game. init
 * ties the tile to the model found by the skin's game code; the model may be absent, and the tile
 * is still built. For a download, didPress makes the tile the batch's delegate, and from then on
 * the batch's callbacks drive the progress bar and isDownloading_. Both ways a download can end
 * give up the delegate role and the held batch, which leaves the tile ready for another tap.
 */
#include "games/slots/ZQPokerSlotBtnView.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CreateWith.h"
#include "games/slots/ZQPokerSlotJackpotView.h"
#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQDownloadBarView.h"

namespace {

float v(float value) { return ZQViewUtils::sizeForYSize(value); }

}  // namespace

ZQPokerSlotBtnView* ZQPokerSlotBtnView::create(const ZQSlotSkin& skin) {
    return engine::createWith<ZQPokerSlotBtnView>([&](ZQPokerSlotBtnView* tile) { return tile->init(skin); });
}

ZQPokerSlotBtnView::~ZQPokerSlotBtnView() {
    // The batch this tile started and the model's present one can differ, so both are checked. The
    // delegate is cleared only where it is this tile, so another listener keeps its place.
    if (startedBatch_ && startedBatch_->getDelegate() == this) startedBatch_->setDelegate(nullptr);
    if (ZQBatchDownload* batch = batchOfGame(); batch && batch->getDelegate() == this) batch->setDelegate(nullptr);
}

bool ZQPokerSlotBtnView::init(const ZQSlotSkin& skin) {
    if (!YWNode::init()) return false;
    // Kept by address, so the skin must outlive the tile.
    skin_ = &skin;
    setContentSize(engine::Size(v(skin.tileWidth), v(skin.tileHeight)));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    YWSprite* picture = ZQSlotPictures::sprite(skin.tilePicture, getContentSize(), skin.remoteTilePicture);
    downloadBar_ = ZQDownloadBarView::create();
    if (!picture || !downloadBar_) return false;
    addChild(picture);
    ZQUtils::setPaddingTop(this, downloadBar_, 0);
    ZQUtils::setHCenter(this, downloadBar_);
    downloadBar_->setName("download_bar");
    addChild(downloadBar_);
    // For skins without pools the three views stay null, and updateView then returns at once.
    if (skin.tileShowsPools && !addJackpotViews()) return false;
    // The cast gives null when the manager has no such game or it is of another type; later uses
    // of game_ allow for that.
    game_ = dynamic_cast<ZQSlotGame*>(ZQGameManager::getInstance()->getMinigame(skin.gameCode, kCurrencyType));
    if (game_ && skin.tileShowsPools) game_->ping();
    // Before its configuration the model has no batch; its pictures count as there.
    ZQBatchDownload* batch = batchOfGame();
    downloadBar_->setVisible(skin.tileDownloads && batch && !batch->isDownloaded());
    ZQUtils::addTapForNodeInScrollView(this, engine::Director::getInstance()->getEventDispatcher(),
                                       [this](engine::Touch* touch, engine::Event* event) { return didPress(touch, event); });
    return true;
}

bool ZQPokerSlotBtnView::addJackpotViews() {
    rapidView_ = ZQPokerSlotJackpotView::createToDisplay("rapid");
    majorView_ = ZQPokerSlotJackpotView::createToDisplay("major");
    megaView_ = ZQPokerSlotJackpotView::createToDisplay("mega");
    if (!rapidView_ || !majorView_ || !megaView_) return false;
    rapidView_->setName("rapid_pool");
    majorView_->setName("major_pool");
    megaView_->setName("mega_pool");
    // The first pool sits 200 below the tile's top, and each later one 10 below the pool before
    // it.
    ZQPokerSlotJackpotView* above = nullptr;
    for (ZQPokerSlotJackpotView* view : {rapidView_, majorView_, megaView_}) {
        ZQUtils::setHCenter(this, view);
        if (above) {
            ZQUtils::setNodeUnderNode(above, view, v(10));
        } else {
            ZQUtils::setPaddingTop(this, view, v(200));
        }
        addChild(view);
        above = view;
    }
    return true;
}

// Asked anew each time and not stored, because the model's batch can be replaced.
ZQBatchDownload* ZQPokerSlotBtnView::batchOfGame() const {
    return game_ ? dynamic_cast<ZQBatchDownload*>(game_->getBatchDownload()) : nullptr;
}

void ZQPokerSlotBtnView::updateView(const std::map<std::string, int64_t>& jackpotData) {
    // One check covers all three, since init fails unless all were created.
    if (!rapidView_) return;
    const std::string currency = game_ ? game_->getCurrencyType() : kCurrencyType;
    const std::pair<const char*, ZQPokerSlotJackpotView*> tiers[] = {
        {"rapid", rapidView_}, {"major", majorView_}, {"mega", megaView_}};
    for (const auto& [tier, view] : tiers) {
        auto pool = jackpotData.find(tier);
        // With only "rapid" at 500000 in the map, rapid shows 500000 while major and mega show 0.
        view->updateToDisplay(tier, pool == jackpotData.end() ? 0 : pool->second, currency);
    }
}

bool ZQPokerSlotBtnView::didPress(engine::Touch*, engine::Event*) {
    // Taps during a download neither animate the tile nor start a second download.
    if (isDownloading_) return true;
    runTapAnimation();
    ZQBatchDownload* batch = skin_->tileDownloads ? batchOfGame() : nullptr;
    if (batch && !batch->isDownloaded()) {
        // A batch left from an earlier tap stops reporting here, so its progress cannot mix with
        // the new one's.
        if (startedBatch_ && startedBatch_.get() != batch && startedBatch_->getDelegate() == this) {
            startedBatch_->setDelegate(nullptr);
        }
        startedBatch_.reset(batch);
        // Set before the start, so that the tile hears callbacks made from within
        // startDownloading.
        batch->setDelegate(this);
        batch->startDownloading();
        return true;
    }
    openGame();
    return true;
}

void ZQPokerSlotBtnView::openGame() {
    ZQGameManager* games = ZQGameManager::getInstance();
    ZQMinigame* minigame = games->getMinigame(skin_->gameCode, kCurrencyType);
    // Without a model or a scene nothing is pushed and the lobby stays in front.
    if (engine::Scene* scene = minigame ? games->getMinigameScene(minigame) : nullptr) {
        engine::Director::getInstance()->pushScene(scene);
    }
}

void ZQPokerSlotBtnView::runTapAnimation() {
    // Shrinks to 0.85 and returns within 0.2 seconds in all. The end scale is a fixed 1, so a tap
    // in mid-animation does not leave the tile small.
    runAction(engine::Sequence::create(engine::ScaleTo::create(0.05f, 0.85f), engine::ScaleTo::create(0.15f, 1.f)));
}

void ZQPokerSlotBtnView::didStartDownloading(ZQBatchDownload*) {
    isDownloading_ = true;
    downloadBar_->setVisible(true);
    downloadBar_->startDownloading();
}

void ZQPokerSlotBtnView::updateDowloadProgress(ZQBatchDownload*, float progress) {
    downloadBar_->updateProgress(progress);
}

void ZQPokerSlotBtnView::didFinishDownloading(ZQBatchDownload* batch) {
    isDownloading_ = false;
    downloadBar_->setVisible(false);
    if (batch && batch->getDelegate() == this) batch->setDelegate(nullptr);
    // Comes last, because it may drop the last reference to the batch used just above.
    startedBatch_.reset();
}

void ZQPokerSlotBtnView::errorWhenDownload(ZQBatchDownload* batch) {
    isDownloading_ = false;
    // The bar is reset but not hidden, and with isDownloading_ false the next tap can try the
    // download again.
    downloadBar_->reset();
    if (batch && batch->getDelegate() == this) batch->setDelegate(nullptr);
    startedBatch_.reset();
    ZQMessageManager::getInstance()->showMessage(engine::Value(kDownloadFailed));
}
