#pragma once

#include "games/slots/ZQMyNhanSlotGameObserver.h"
#include "games/slots/ZQSlotSkinGame.h"

// The My Nhan slot machine, game code "mntq_slot". Its pictures come from the server in one batch
// download, renewed when the configuration names a new version.
class ZQMyNhanSlotGame : public ZQSlotSkinGame<ZQMyNhanSlotGame, ZQMyNhanSlotGameObserver> {
public:
    static ZQMyNhanSlotGame* create();

protected:
    friend class ZQSlotGame;
    friend class ZQSlotSkinGame<ZQMyNhanSlotGame, ZQMyNhanSlotGameObserver>;
    static constexpr Notification kGameDidChange = &ZQMyNhanSlotGameObserver::myNhanSlotGameDidChange;
    static constexpr Notification kJackpotDidChange = &ZQMyNhanSlotGameObserver::myNhanSlotJackpotDidChange;
    static constexpr Request kPing = &ZQSocketClient::myNhanSlotPing;
    static constexpr Request kSpin = &ZQSocketClient::myNhanSlotSpin;
    static constexpr Request kSpinTest = &ZQSocketClient::myNhanSlotSpinTest;

    ZQMyNhanSlotGame() = default;
    bool init() override;

    std::vector<std::string> skinAssetFiles() const override;
    const char* assetsVersionKeyPrefix() const override { return "mynhan_slot_assets_version_key"; }
};
