#pragma once

#include "games/slots/ZQMyNhanSlotGameObserver.h"
#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotObserverList.h"

// The My Nhan slot machine, game code "mntq_slot". Its pictures come from the server in one batch
// download, renewed when the configuration names a new version.
class ZQMyNhanSlotGame : public ZQSlotGame {
public:
    static ZQMyNhanSlotGame* create();

    bool addObserver(ZQMyNhanSlotGameObserver* observer) { return observers.add(observer); }
    bool removeObserver(ZQMyNhanSlotGameObserver* observer) { return observers.remove(observer); }
    virtual std::vector<ZQMyNhanSlotGameObserver*> getObservers() const { return observers.copy(); }
    void notifyGameChange() override;
    void notifyJackpotChange() override;

    ZQSlotObserverList<ZQMyNhanSlotGameObserver> observers;

protected:
    friend class ZQSlotGame;
    ZQMyNhanSlotGame() = default;
    bool init() override;

    engine::Value sendPing(const ZQRequestCallback& callback) override;
    engine::Value sendSpin(const ZQRequestCallback& callback) override;
    engine::Value sendSpinTest(const ZQRequestCallback& callback) override;
    std::vector<std::string> skinAssetFiles() const override;
    const char* assetsVersionKeyPrefix() const override { return "mynhan_slot_assets_version_key"; }
};
