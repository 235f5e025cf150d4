#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "games/common/ZQXocdiaChipData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One player's record of the running Xóc Đĩa round: his chips and his result.
class ZQXocdiaPlayer : public engine::Ref {
public:
    static ZQXocdiaPlayer* create();
    ~ZQXocdiaPlayer() override;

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

    int32_t getPlayerId() const { return playerId_; }
    // Also stamps the id on the chips that the chip data creates from now on.
    void setPlayerId(int32_t id);
    ZQXocdiaChipData* getChipData() const { return chipData; }

    // Reads one member of the session's "result_data".
    void updateResult(const nlohmann::json& entry);
    void updateChipsData(const nlohmann::json& chips);
    void clearChips();
    void resetGameData();

protected:
    ZQXocdiaPlayer() = default;
    bool init();
    // The chip data of this game; Bầu Cua makes its own kind.
    virtual ZQXocdiaChipData* createChipData() const;

private:
    double turnTime_ = 0;
    bool isReady_ = false;
    engine::Value result_{""};
    int64_t change_ = 0;
    int64_t totalGain_ = 0;
    engine::Value gainResult_{""};
    bool hasResult_ = false;

public:
    ZQXocdiaChipData* chipData = nullptr;

private:
    int32_t playerId_ = 0;
};
