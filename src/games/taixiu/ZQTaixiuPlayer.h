#pragma once

#include "games/common/ZQBetRoundRecord.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One person or bot in a Tài Xỉu model's lists: a member of the round (whose record carries the
// signed-in player's result) or a bettor on one side.
class ZQTaixiuPlayer : public ZQBetRoundRecord {
public:
    static ZQTaixiuPlayer* create();

    virtual const std::string& getPlayerType() const { return playerType_; }
    virtual void setPlayerType(const std::string& value) { playerType_ = value; }
    virtual const std::string& getPlayerName() const { return playerName_; }
    virtual void setPlayerName(const std::string& value) { playerName_ = value; }
    virtual int32_t getPlayerId() const { return playerId_; }
    virtual void setPlayerId(int32_t value) { playerId_ = value; }

    // Applies a result object {"change", "result", "total_gain"}; absent members keep their value.
    void updateResult(const nlohmann::json& result);
    // Clears the round's values; the name and the id stay.
    void resetGameData();

protected:
    ZQTaixiuPlayer() = default;
    bool init();

private:
    std::string playerType_;
    std::string playerName_;
    int32_t playerId_ = 0;
};
