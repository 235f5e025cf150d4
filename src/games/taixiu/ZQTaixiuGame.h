#pragma once

#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "games/common/ZQRoundRecordList.h"
#include "games/taixiu/ZQTaixiuPlayer.h"
#include "model/ZQGame.h"
#include "net/ZQSocketClientObserver.h"
#include "net/ZQJsonResponse.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

class ZQTaixiuGameDelegate;

// The Tài Xỉu game, code "taixiu"; its table runs as an overlay above any scene. The server runs
// every round; the model keeps what the server last reported of it (phase, countdown, dice, side
// totals and counters, the signed-in player's stakes and result) and follows the round pushes of
// its own currency while the player holds a Tài Xỉu room.
class ZQTaixiuGame : public ZQGame, public ZQSocketClientObserver {
public:
    static ZQTaixiuGame* create();
    ~ZQTaixiuGame() override;

    void updateSession(const nlohmann::json& session) override;
    void resetGameData() override;
    void cleanupWhenLeaveRoom() override;
    // Applies one bet-list object {"tai": entries, "xiu": entries}; isOwn when it is the signed-in
    // player's own lists.
    void updatePlayerTotalBet(const nlohmann::json& betLists, bool isOwn);

    ZQTaixiuPlayer* getPlayer(int32_t playerId) const;
    ZQTaixiuPlayer* getBetTaiPlayer(int32_t playerId) const;
    ZQTaixiuPlayer* getBetXiuPlayer(int32_t playerId) const;
    ZQTaixiuPlayer* getBetTaiBot(int32_t playerId) const;
    ZQTaixiuPlayer* getBetXiuBot(int32_t playerId) const;

    virtual ZQTaixiuGameDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table showing the game, which clears it when it goes.
    virtual void setDelegate(ZQTaixiuGameDelegate* delegate) { delegate_ = delegate; }
    virtual double getSecondsToDisplay() const { return secondsToDisplay_; }
    virtual const std::string& getRoll() const { return roll_; }
    virtual const std::string& getBinaryRoll() const { return binaryRoll_; }
    virtual int32_t getBetCountTai() const { return betCountTai_; }
    virtual int32_t getBetCountXiu() const { return betCountXiu_; }
    virtual int64_t getTotalBetTai() const { return totalBetTai_; }
    virtual int64_t getTotalBetXiu() const { return totalBetXiu_; }
    virtual const std::vector<std::string>& getLastRolls() const { return lastRolls_; }
    virtual const std::string& getPhase() const { return phase_; }
    virtual int64_t getOwnBetTai() const { return ownBetTai_; }
    virtual int64_t getOwnBetXiu() const { return ownBetXiu_; }
    const engine::Vector<ZQTaixiuPlayer*>& getPlayers() const { return players_.records(); }
    const engine::Vector<ZQTaixiuPlayer*>& getBetTaiPlayers() const { return betTaiPlayers_.records(); }
    const engine::Vector<ZQTaixiuPlayer*>& getBetXiuPlayers() const { return betXiuPlayers_.records(); }
    const engine::Vector<ZQTaixiuPlayer*>& getBetTaiBots() const { return betTaiBots_.records(); }
    const engine::Vector<ZQTaixiuPlayer*>& getBetXiuBots() const { return betXiuBots_.records(); }

    // betCode is "tai" or "xiu"; returns the request id, or a null value (nothing sent) without a room
    // or with an amount of 0 or less.
    engine::Value addBet(ZQRoom* room, const std::string& betCode, int64_t amount, engine::Ref* target,
                         const ZQRequestCallback& callback);
    void getHistory(engine::Ref* target, const ZQRequestCallback& callback);
    void getBetHistory(engine::Ref* target, const ZQRequestCallback& callback);

    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

protected:
    ZQTaixiuGame() = default;
    bool init() override;
    void notifyDidStart() override;
    void notifyDidChange() override;
    void notifyDidFinish() override;

private:
    enum class Side { Tai, Xiu };

    void applyLastRolls(const nlohmann::json& session);
    void applyTotals(const nlohmann::json& betData);
    void alignPlayers(const nlohmann::json& playerIds);
    void clearBetCounts();
    void applyPlayerData(const nlohmann::json& playerData);
    void applyOwnResult(const nlohmann::json& resultData);
    void applyBetEntries(Side side, const std::string& entries, bool isOwn);
    void handleSessionPush(const std::string& method, const nlohmann::json& data);

    ZQTaixiuGameDelegate* delegate_ = nullptr;
    double secondsToDisplay_ = 0;
    std::string roll_;
    std::string binaryRoll_;
    int32_t betCountTai_ = 0;
    int32_t betCountXiu_ = 0;
    int64_t totalBetTai_ = 0;
    int64_t totalBetXiu_ = 0;
    std::vector<std::string> lastRolls_;
    std::string phase_;
    int64_t ownBetTai_ = 0;
    int64_t ownBetXiu_ = 0;
    ZQRoundRecordList<ZQTaixiuPlayer> players_;
    ZQRoundRecordList<ZQTaixiuPlayer> betTaiPlayers_;
    ZQRoundRecordList<ZQTaixiuPlayer> betXiuPlayers_;
    ZQRoundRecordList<ZQTaixiuPlayer> betTaiBots_;
    ZQRoundRecordList<ZQTaixiuPlayer> betXiuBots_;
};
