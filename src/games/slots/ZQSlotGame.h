#pragma once

#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "games/slots/ZQPokerSlotSquareSlot.h"
#include "model/ZQMinigame.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClientObserver.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// One slot machine for one currency: the configuration the server sends for it, the player's slot
// session (jackpot pools, free spins), the bet set-up, test play and the last spin result. The
// server decides every spin; the model holds no paytable. The three skins share all of it and
// differ only in their identity, their requests, their observer interface, their picture list and
// their logging, which they give through the hooks below.
//
// The members are read directly by the scene, the reels and the bars.
class ZQSlotGame : public ZQMinigame, public ZQSocketClientObserver {
public:
    using Grid = ZQSlotGrid;

    ~ZQSlotGame() override;

    // The "get_game" answer: the machine's configuration.
    void updateData(const nlohmann::json& game) override;
    // A session object: the "slot_ping" answer or the "player" of a spin answer.
    virtual void updateSessionData(const nlohmann::json& session);
    // A spin answer in the current mode; an empty one (a failed request's) only marks that the answer
    // arrived, and so does a malformed one, which changes nothing else the model holds.
    virtual void updateResultData(const nlohmann::json& result);
    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

    // The version of the skin's downloaded pictures stored for this currency; empty when none.
    std::string getCurrentAssetsVersion() const;
    void saveAssetsVersion(const std::string& version);

    void ping();
    // A real or a test spin, by the mode; its answer is applied in that mode, and dropped when the
    // player has left the screen since. Call after isEnoughMoneyToSpin().
    void spin();
    // Forgets the last result once the scene has shown it.
    void resetDataForGame();
    // Leaving the slot screen: real play at the default bet, no auto-spin, no free-spin series.
    void cleanupGame();

    virtual void notifyGameChange() = 0;
    virtual void notifyJackpotChange() = 0;

    // Bets, lines and play modes.
    // "betline" and the number of active bet lines, "betline1" to "betline20".
    std::string getBetLineCode() const;
    void upBetLine();
    void downBetLine();
    void upBet();
    void downBet();
    // bet x lines, or the largest amount when the product would not fit (no balance covers it).
    void updateTotalBet();
    int64_t getBigWinThreshold(int64_t bet) const;
    bool isEnoughMoneyToSpin() const;
    // Takes the stake off the shown balance before the answer arrives; a refused spin gives it back.
    void fakeDecreasePlayerMoneyBeforeSpin();
    bool shouldAutoSpin();
    void enterTestMode();
    void enterNormalMode();
    void setDefaultBetAndBetLine();

    static constexpr int32_t kMaxBetLines = 20;
    static constexpr int64_t kTestJackpotValue = 100000000;
    static constexpr int64_t kTestFreeSpinsBet = 10000;
    static constexpr int32_t kTestFreeSpinsMultiple = 2;

    std::vector<std::string> assetFiles;
    std::vector<int64_t> chipValues;
    // Entry i is the big-win threshold of chipValues entry i.
    std::vector<int64_t> bigwinValues;
    // Pool per tier: "rapid", "major", "mega".
    std::map<std::string, int64_t> jackpotData;
    int64_t trialPlayerMoney = 0;
    int32_t helpPage = 0;
    std::string assetsVersion;
    // Size of the running real free-spin series; the spin button shows left over total.
    int32_t freeSpinsTotal = 0;
    int32_t freeSpinsNum = 0;
    int32_t freeSpinsMultiple = 0;
    int64_t freeSpinsBet = 0;
    int32_t autoSpinNum = 0;
    bool isTestMode = false;
    // Test play runs on a balance, a jackpot and free spins that the client keeps and hands back
    // with every test spin.
    int64_t testPlayerMoney = 0;
    int64_t testJackpotValue = 0;
    int32_t testFreeSpinsNum = 0;
    int32_t testFreeSpinsMultiple = 0;
    int64_t testFreeSpinsBet = 0;
    int32_t testFreeSpinsTotal = 0;
    int32_t testAutoSpinNum = 0;
    std::vector<nlohmann::json> testFreeSpins;
    int32_t betLine = kMaxBetLines;
    // Bet per line; during free spins of real play the free-spin bet of the session.
    int64_t bet = 0;
    int64_t totalBet = 0;
    // A spin answer arrived and the reels have not taken it yet; the reels or the scene clear it.
    bool hasNewResult = false;
    // Five reels from the left, each with its three cells from the top; empty when no result is held.
    Grid reels;
    std::vector<nlohmann::json> slotLines;
    int64_t totalWin = 0;
    int64_t totalJackpotWin = 0;
    int32_t freeSpinsWon = 0;

protected:
    ZQSlotGame() = default;
    bool initWithSkin(const char* gameCode, const char* name, const char* miniIconFile);

    // The create() of a skin: a new autoreleased Skin, or null.
    template <typename Skin>
    static Skin* createSkin() {
        auto* game = new Skin();
        if (!game->init()) {
            delete game;
            return nullptr;
        }
        game->autorelease();
        return game;
    }

    // The skin's own request builders of the socket client.
    virtual engine::Value sendPing(const ZQRequestCallback& callback) = 0;
    virtual engine::Value sendSpin(const ZQRequestCallback& callback) = 0;
    virtual engine::Value sendSpinTest(const ZQRequestCallback& callback) = 0;
    // The pictures of the skin's batch download; none (the default) means the skin downloads
    // nothing and keeps no version.
    virtual std::vector<std::string> skinAssetFiles() const { return {}; }
    // The settings key prefix of the stored picture version; empty: nothing is stored.
    virtual const char* assetsVersionKeyPrefix() const { return ""; }
    // Whether the skin's result cells carry the server's scatter mark.
    virtual bool readsScatter() const { return false; }
    // Every spin answer as it came, an empty one included: to the engine log by default.
    virtual void logSpinAnswer(const nlohmann::json& answer) const;
    virtual void willClearOutdatedAssets() {}
    virtual void didEnterTestMode() {}

private:
    // The spin whose answer is awaited: the play mode it was sent in, the leave count it was sent
    // under and the stake taken off the shown balance for it.
    struct PendingSpin {
        bool testPlay = false;
        uint64_t leaveCount = 0;
        int64_t stake = 0;
    };
    struct SpinResult;

    void pingCallback(ZQJsonResponse* response);
    void spinCallback(ZQJsonResponse* response, const PendingSpin& spin);
    void refuseSpin(const nlohmann::json& error, const PendingSpin& spin);
    void applySessionData(const nlohmann::json& session, bool testPlay);
    void applyResultData(const nlohmann::json& result, bool testPlay);
    void applyResult(SpinResult& result, bool testPlay);
    bool readResult(const nlohmann::json& answer, SpinResult& result) const;
    bool readGrid(const nlohmann::json& reelsData, Grid& grid) const;
    void updateTestSessionData(const nlohmann::json& session);
    void updateRealSessionData(const nlohmann::json& session);
    void replaceJackpotData(const nlohmann::json& data);
    void refreshAssetDownload();
    int32_t& autoSpinNumOfMode(bool testPlay);
    int32_t& currentAutoSpinNum();
    size_t positionOfBet(int64_t amount) const;
    int64_t playerBalance() const;

    // Shared with the request's callback, so the stake taken after sending stays with its spin.
    std::shared_ptr<PendingSpin> pendingSpin_;
    // Grows with every cleanupGame: an answer sent under an older count arrived after the player left.
    uint64_t leaveCount_ = 0;
};
