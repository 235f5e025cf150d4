#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <vector>

// The round fields of one player at a bet table (Xóc Đĩa, Bầu Cua, Roulette, Tài Xỉu), as the card
// games' records have ZQCardRoundRecord: the turn time, the ready mark, the result word, the change
// and total gain of the round (64-bit, as all money), the gain result and whether the round has a
// result. Each table's record derives from it and adds its chips or its name; the session fills the
// result, and the others are only ever reset.
class ZQBetRoundRecord : public engine::Ref {
public:
    // The player ids of a session's "players_id" list, in its order: its integer items only.
    static std::vector<int32_t> readPlayerIds(const nlohmann::json& list);

    virtual double getTurnTime() const { return turnTime_; }
    virtual void setTurnTime(double value) { turnTime_ = value; }
    virtual bool getIsReady() const { return isReady_; }
    virtual void setIsReady(bool value) { isReady_ = value; }
    virtual const engine::Value& getResult() const { return result_; }
    virtual void setResult(const engine::Value& value) { result_ = value; }
    virtual int64_t getChange() const { return change_; }
    virtual void setChange(int64_t value) { change_ = value; }
    virtual int64_t getTotalGain() const { return totalGain_; }
    virtual void setTotalGain(int64_t value) { totalGain_ = value; }
    virtual const engine::Value& getGainResult() const { return gainResult_; }
    virtual void setGainResult(const engine::Value& value) { gainResult_ = value; }
    virtual bool getHasResult() const { return hasResult_; }
    virtual void setHasResult(bool value) { hasResult_ = value; }

protected:
    ZQBetRoundRecord() = default;

    // Reads the "change", "result" and "total_gain" of a result entry (absent or of another type: 0
    // or "") and marks the round as having a result.
    void readRoundResult(const nlohmann::json& entry);
    // Every field back to its value before a round.
    void resetRoundFields();

private:
    double turnTime_ = 0;
    bool isReady_ = false;
    engine::Value result_{""};
    int64_t change_ = 0;
    int64_t totalGain_ = 0;
    engine::Value gainResult_{""};
    bool hasResult_ = false;
};
