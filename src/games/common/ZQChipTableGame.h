#pragma once

#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "games/common/ZQRoundRecordList.h"
#include "games/common/ZQXocdiaPlayer.h"
#include "model/ZQGame.h"
#include "net/ZQSocketClientObserver.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The round model that Xóc Đĩa and Bầu Cua share: it follows the server's sessions of the current
// room (phase and countdown, roll, totals, every listed player's chips and result, the chips of all
// other players in the record with id 0) and the push that makes the player a room's banker.
class ZQChipTableGame : public ZQGame, public ZQSocketClientObserver {
public:
    ~ZQChipTableGame() override;

    void updateDataSpecificForGame(const nlohmann::json& game) override;
    void updateSession(const nlohmann::json& session) override;
    void resetGameData() override;
    void cleanupWhenLeaveRoom() override;

    virtual double getSecondsUntilGameEnd() const { return secondsUntilGameEnd_; }
    virtual void setSecondsUntilGameEnd(double value) { secondsUntilGameEnd_ = value; }

    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

    // The listed record with that id; the record with id 0 is not listed.
    ZQXocdiaPlayer* getPlayer(int32_t id) const;
    std::vector<int64_t> getChipValuesForMinBet(int64_t minBet) const;
    double getSecondsToDisplay() const { return secondsToDisplay; }

    // Read by the table.
    ZQXocdiaPlayer* aggregatePlayer = nullptr;
    ZQRoundRecordList<ZQXocdiaPlayer> players;
    std::string roll;
    std::string binaryRoll;
    std::string phase;
    double secondsToDisplay = 0;

protected:
    ZQChipTableGame() = default;
    bool init() override;

    virtual ZQXocdiaPlayer* createRoundRecord() const = 0;
    virtual void applyBetData(const nlohmann::json& betData) = 0;
    // The game's own members of a session, read after the rolls.
    virtual void applyRollHistory(const nlohmann::json&) {}
    virtual void clearRollHistory() {}
    virtual const char* joinAsOwnerMethod() const = 0;
    void prepareForSession(SessionPush push, const nlohmann::json& data) override;

private:
    ZQXocdiaPlayer* newRoundRecord(int32_t id) const;
    void applyPlayerChips(const nlohmann::json& playerData);
    void applyResults(const nlohmann::json& resultData);
    void handleJoinAsOwner(const nlohmann::json& data);
    bool handlesOwnerPush(const nlohmann::json& data) const;

    double secondsUntilGameEnd_ = 0;
};
