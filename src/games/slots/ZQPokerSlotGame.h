#pragma once

#include "games/slots/ZQPokerSlotGameObserver.h"
#include "games/slots/ZQSlotSkinGame.h"

// The poker slot machine, game code "poker_slot": playing cards and a joker. Its pictures come
// from the server in one batch download, renewed when the configuration names a new version.
class ZQPokerSlotGame : public ZQSlotSkinGame<ZQPokerSlotGame, ZQPokerSlotGameObserver> {
public:
    static ZQPokerSlotGame* create();

    // The chip picture of the largest chip value not above the amount.
    std::string getChipFileNameFromBetAmount(int64_t amount) const;

protected:
    friend class ZQSlotGame;
    friend class ZQSlotSkinGame<ZQPokerSlotGame, ZQPokerSlotGameObserver>;
    static constexpr Notification kGameDidChange = &ZQPokerSlotGameObserver::gameDidChange;
    static constexpr Notification kJackpotDidChange = &ZQPokerSlotGameObserver::jackpotDidChange;
    static constexpr Request kPing = &ZQSocketClient::slotPing;
    static constexpr Request kSpin = &ZQSocketClient::slotSpin;
    static constexpr Request kSpinTest = &ZQSocketClient::slotSpinTest;

    ZQPokerSlotGame() = default;
    bool init() override;

    std::vector<std::string> skinAssetFiles() const override;
    const char* assetsVersionKeyPrefix() const override { return "poker_slot_assets_version_key"; }
    bool readsScatter() const override { return true; }
    void logSpinAnswer(const nlohmann::json& answer) const override;
    void willClearOutdatedAssets() override;
    void didEnterTestMode() override;
};
