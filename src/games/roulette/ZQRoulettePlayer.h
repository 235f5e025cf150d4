#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "games/roulette/ZQRouletteChipData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One player at the Roulette table: his chips, ready mark and result of the running game.
class ZQRoulettePlayer : public engine::Ref {
public:
    static ZQRoulettePlayer* create();
    ~ZQRoulettePlayer() override;

    virtual int32_t getPlayerId() const { return playerId_; }
    virtual void setPlayerId(int32_t value) { playerId_ = value; }
    virtual ZQRouletteChipData* getChipData() const { return chipData_; }
    // Retained until replaced or the record goes.
    virtual void setChipData(ZQRouletteChipData* value);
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

    void updateResult(const nlohmann::json& result);
    // Removes the chips (the colour stays) and clears the round's fields; the id stays.
    void resetGameData();

protected:
    ZQRoulettePlayer() = default;
    bool init();

private:
    int32_t playerId_ = 0;
    ZQRouletteChipData* chipData_ = nullptr;
    double turnTime_ = 0;
    bool isReady_ = false;
    engine::Value result_{""};
    int64_t change_ = 0;
    int64_t totalGain_ = 0;
    engine::Value gainResult_{""};
    bool hasResult_ = false;
};
