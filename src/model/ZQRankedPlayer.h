#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

class ZQPlayer;

// One leaderboard row: the shared record of the row's player (not retained), its rank and the
// amount by which it is ranked.
class ZQRankedPlayer : public engine::Ref {
public:
    static ZQRankedPlayer* create();
    ~ZQRankedPlayer() override = default;

    virtual const std::string& getCurrencyType() const { return currencyType_; }
    virtual void setCurrencyType(const std::string& value) { currencyType_ = value; }
    virtual ZQPlayer* getPlayer() const { return player_; }
    // Not retained: the player manager keeps every player record for the run.
    virtual void setPlayer(ZQPlayer* player) { player_ = player; }
    virtual int32_t getRank() const { return rank_; }
    virtual void setRank(int32_t value) { rank_ = value; }
    virtual int64_t getValue() const { return value_; }
    virtual void setValue(int64_t value) { value_ = value; }

    // A row is a player object with "rank" and "value"; its "id" selects the shared record, which
    // the row then updates. A row without an integer "id" changes nothing.
    void updateData(const nlohmann::json& row);

protected:
    ZQRankedPlayer() = default;

private:
    std::string currencyType_;
    ZQPlayer* player_ = nullptr;
    int32_t rank_ = 0;
    int64_t value_ = 0;
};
