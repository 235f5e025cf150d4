#include "games/slots/ZQPokerSlotBtnView.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CreateWith.h"
#include "games/slots/ZQPokerSlotGame.h"
#include "games/slots/ZQPokerSlotJackpotView.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQDownloadBarView.h"

namespace {

float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr const char* kPoolsWait = "ZQPokerSlotBtnView.poolsWait";

}  // namespace

ZQPokerSlotBtnView* ZQPokerSlotBtnView::create(const ZQSlotSkin& skin) {
    return engine::createWith<ZQPokerSlotBtnView>([&](ZQPokerSlotBtnView* tile) { return tile->init(skin); });
}

ZQPokerSlotBtnView* ZQPokerSlotBtnView::createForGameCode(const std::string& gameCode) {
    const ZQSlotSkin& skin = ZQSlotSkin::of(gameCode);
    return gameCode == skin.gameCode ? create(skin) : nullptr;
}

ZQPokerSlotBtnView::~ZQPokerSlotBtnView() {
    if (startedBatch_ && startedBatch_->getDelegate() == this) startedBatch_->setDelegate(nullptr);
    if (ZQBatchDownload* batch = batchOfGame(); batch && batch->getDelegate() == this) batch->setDelegate(nullptr);
}

bool ZQPokerSlotBtnView::init(const ZQSlotSkin& skin) {
    if (!YWNode::init()) return false;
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
    if (skin.tileShowsPools && !addJackpotViews()) return false;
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

void ZQPokerSlotBtnView::onEnter() {
    YWNode::onEnter();
    if (auto* poker = dynamic_cast<ZQPokerSlotGame*>(game_); poker && skin_->tileShowsPools) poker->addObserver(this);
}

void ZQPokerSlotBtnView::onExit() {
    if (auto* poker = dynamic_cast<ZQPokerSlotGame*>(game_)) poker->removeObserver(this);
    YWNode::onExit();
}

ZQBatchDownload* ZQPokerSlotBtnView::batchOfGame() const {
    return game_ ? dynamic_cast<ZQBatchDownload*>(game_->getBatchDownload()) : nullptr;
}

void ZQPokerSlotBtnView::updateView(const std::map<std::string, int64_t>& jackpotData) {
    if (!rapidView_) return;
    const std::string currency = game_ ? game_->getCurrencyType() : kCurrencyType;
    const std::pair<const char*, ZQPokerSlotJackpotView*> tiers[] = {
        {"rapid", rapidView_}, {"major", majorView_}, {"mega", megaView_}};
    for (const auto& [tier, view] : tiers) {
        auto pool = jackpotData.find(tier);
        view->updateToDisplay(tier, pool == jackpotData.end() ? 0 : pool->second, currency);
    }
}

// The pools show once the game pictures are in and the device is in the target country. Pools that
// come before the pictures do show when the pictures are in, not only with the next pools.
void ZQPokerSlotBtnView::showPools() {
    ZQSoundUtils* settings = ZQSoundUtils::getInstance();
    if (!game_ || settings->isGeoTarget()) return;
    if (settings->getMainLoadStatus()) {
        unschedule(kPoolsWait);
        updateView(game_->jackpotData);
    } else if (!isScheduled(kPoolsWait)) {
        schedule([this](float) { if (ZQSoundUtils::getInstance()->getMainLoadStatus()) showPools(); }, kPoolsWait);
    }
}

void ZQPokerSlotBtnView::gameDidChange(ZQPokerSlotGame*) {
    showPools();
}

void ZQPokerSlotBtnView::jackpotDidChange(ZQPokerSlotGame*) {
    showPools();
}

bool ZQPokerSlotBtnView::didPress(engine::Touch*, engine::Event*) {
    if (isDownloading_) return true;
    runTapAnimation();
    ZQBatchDownload* batch = skin_->tileDownloads ? batchOfGame() : nullptr;
    if (batch && !batch->isDownloaded()) {
        if (startedBatch_ && startedBatch_.get() != batch && startedBatch_->getDelegate() == this) {
            startedBatch_->setDelegate(nullptr);
        }
        startedBatch_.reset(batch);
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
    if (engine::Scene* scene = minigame ? games->getMinigameScene(minigame) : nullptr) {
        engine::Director::getInstance()->pushScene(scene);
    }
}

void ZQPokerSlotBtnView::runTapAnimation() {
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
    startedBatch_.reset();
}

void ZQPokerSlotBtnView::errorWhenDownload(ZQBatchDownload* batch) {
    isDownloading_ = false;
    downloadBar_->reset();
    if (batch && batch->getDelegate() == this) batch->setDelegate(nullptr);
    startedBatch_.reset();
    ZQMessageManager::getInstance()->showMessage(engine::Value(kDownloadFailed));
}
