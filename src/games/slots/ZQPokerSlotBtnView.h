#pragma once

#include "engine/base/Ref.h"
#include "games/slots/ZQSlotSkin.h"
#include "kit/YWNode.h"
#include "net/ZQBatchDownload.h"
#include "net/ZQBatchDownloadDelegate.h"
#include "util/ZQTapAnimationProtocol.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class ZQDownloadBarView;
class ZQPokerSlotJackpotView;
class ZQSlotGame;

// A slot machine's tile in the lobby: the skin's picture, and for the poker slot its three jackpot
// pools. A tap opens the skin's game in "money"; the poker and My Nhan tiles first bring the skin's
// missing pictures into the cache, with the progress on the tile, and the game opens on the next tap.
class ZQPokerSlotBtnView : public YWNode, public ZQTapAnimationProtocol, public ZQBatchDownloadDelegate {
public:
    static constexpr const char* kCurrencyType = "money";
    static constexpr const char* kDownloadFailed = "Có lỗi khi tải game. Vui lòng thử lại sau";

    static ZQPokerSlotBtnView* create(const ZQSlotSkin& skin = ZQSlotSkin::poker());
    bool init(const ZQSlotSkin& skin);
    ~ZQPokerSlotBtnView() override;

    // The pools by tier, which the lobby hands over; a tier without a pool shows 0.
    void updateView(const std::map<std::string, int64_t>& jackpotData);
    bool didPress(engine::Touch* touch, engine::Event* event);
    void runTapAnimation() override;

    void didStartDownloading(ZQBatchDownload* batch) override;
    void updateDowloadProgress(ZQBatchDownload* batch, float progress) override;
    void didFinishDownloading(ZQBatchDownload* batch) override;
    void errorWhenDownload(ZQBatchDownload* batch) override;

    ZQSlotGame* getGame() const { return game_; }
    ZQDownloadBarView* getDownloadBar() const { return downloadBar_; }
    bool getIsDownloading() const { return isDownloading_; }
    ZQPokerSlotJackpotView* getRapidView() const { return rapidView_; }
    ZQPokerSlotJackpotView* getMajorView() const { return majorView_; }
    ZQPokerSlotJackpotView* getMegaView() const { return megaView_; }

private:
    bool addJackpotViews();
    ZQBatchDownload* batchOfGame() const;
    void openGame();

    ZQPokerSlotJackpotView* rapidView_ = nullptr;
    ZQPokerSlotJackpotView* majorView_ = nullptr;
    ZQPokerSlotJackpotView* megaView_ = nullptr;
    ZQDownloadBarView* downloadBar_ = nullptr;
    // The game manager keeps the model for the whole run.
    ZQSlotGame* game_ = nullptr;
    bool isDownloading_ = false;
    const ZQSlotSkin* skin_ = &ZQSlotSkin::poker();
    // The batch this tile started; a newer configuration may replace the model's, and this one must
    // not go on calling a tile that has left.
    engine::RefPtr<ZQBatchDownload> startedBatch_;
};
