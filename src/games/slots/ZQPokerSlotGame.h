#pragma once

#include "games/slots/ZQPokerSlotGameObserver.h"
#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotObserverList.h"

// The poker slot machine, game code "poker_slot": playing cards and a joker. Its pictures come
// from the server in one batch download, renewed when the configuration names a new version.
class ZQPokerSlotGame : public ZQSlotGame {
public:
    static ZQPokerSlotGame* create();

    bool addObserver(ZQPokerSlotGameObserver* observer) { return observers.add(observer); }
    bool removeObserver(ZQPokerSlotGameObserver* observer) { return observers.remove(observer); }
    virtual std::vector<ZQPokerSlotGameObserver*> getObservers() const { return observers.copy(); }
    void notifyGameChange() override;
    void notifyJackpotChange() override;

    // The chip picture of the largest chip value not above the amount.
    std::string getChipFileNameFromBetAmount(int64_t amount) const;

    ZQSlotObserverList<ZQPokerSlotGameObserver> observers;

protected:
    friend class ZQSlotGame;
    ZQPokerSlotGame() = default;
    bool init() override;

    engine::Value sendPing(const ZQRequestCallback& callback) override;
    engine::Value sendSpin(const ZQRequestCallback& callback) override;
    engine::Value sendSpinTest(const ZQRequestCallback& callback) override;
    std::vector<std::string> skinAssetFiles() const override;
    const char* assetsVersionKeyPrefix() const override { return "poker_slot_assets_version_key"; }
    bool readsScatter() const override { return true; }
    void logSpinAnswer(const nlohmann::json& result) const override;
    void willClearOutdatedAssets() override;
    void didEnterTestMode() override;
};
