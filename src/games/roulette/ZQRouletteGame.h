#pragma once

#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "games/common/ZQRoundRecordList.h"
#include "games/roulette/ZQRoulettePlayer.h"
#include "model/ZQGame.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClientObserver.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class ZQRouletteGameDelegate;

// The Roulette game, code "roulette": follows the game states that the server pushes for the
// current room (result, seconds of betting left, the players with their chips, ready marks and
// results, the earlier results) and sends the player's bets through the socket client.
class ZQRouletteGame : public ZQGame, public ZQSocketClientObserver {
public:
    static ZQRouletteGame* create();
    ~ZQRouletteGame() override;

    void updateDataSpecificForGame(const nlohmann::json& game) override;
    void updateSession(const nlohmann::json& session) override;
    void resetGameData() override;
    void cleanupWhenLeaveRoom() override;

    virtual ZQRouletteGameDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table showing the game, which clears it when it goes.
    virtual void setDelegate(ZQRouletteGameDelegate* value) { delegate_ = value; }
    virtual double getSecondsUntilGameEnd() const { return secondsUntilGameEnd_; }
    virtual void setSecondsUntilGameEnd(double value) { secondsUntilGameEnd_ = value; }

    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

    ZQRoulettePlayer* getPlayer(int32_t id) const;
    std::vector<int64_t> getChipValuesForMinBet(int64_t minBet) const;

    // Sent for the current room; nothing is sent, and a null id returned, without one (or for an
    // amount the request cannot carry).
    engine::Value addBet(const std::set<std::string>& numbers, int64_t amount, const std::string& addType,
                         engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value reuseOldBet(engine::Ref* target, const ZQRequestCallback& callback);
    engine::Value doubleReuseOldBet(engine::Ref* target, const ZQRequestCallback& callback);

    // Read by the table.
    ZQRoundRecordList<ZQRoulettePlayer> players;
    // The winning number; empty while betting is open.
    std::string roll;
    std::vector<std::string> lastRolls;

protected:
    ZQRouletteGame() = default;
    bool init() override;
    void notifyDidStart() override;
    void notifyDidChange() override;
    void notifyDidFinish() override;
    void prepareForSession(SessionPush push, const nlohmann::json& data) override;

private:
    void applyPlayerIds(const nlohmann::json& ids);
    void applyChips(const nlohmann::json& chipData);
    void applyReadyMarks(const nlohmann::json& readyData);
    void applyResults(const nlohmann::json& resultData);
    void writeLog(const std::string& text);

    ZQRouletteGameDelegate* delegate_ = nullptr;
    double secondsUntilGameEnd_ = 0;
};
