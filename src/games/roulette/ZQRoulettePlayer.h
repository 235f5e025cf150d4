#pragma once

#include "games/common/ZQBetRoundRecord.h"
#include "games/roulette/ZQRouletteChipData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One player at the Roulette table: his chips, ready mark and result of the running game.
class ZQRoulettePlayer : public ZQBetRoundRecord {
public:
    static ZQRoulettePlayer* create();
    ~ZQRoulettePlayer() override;

    virtual int32_t getPlayerId() const { return playerId_; }
    virtual void setPlayerId(int32_t value) { playerId_ = value; }
    virtual ZQRouletteChipData* getChipData() const { return chipData_; }
    // Retained until replaced or the record goes.
    virtual void setChipData(ZQRouletteChipData* value);

    void updateResult(const nlohmann::json& result);
    // Removes the chips (the colour stays) and clears the round's fields; the id stays.
    void resetGameData();

protected:
    ZQRoulettePlayer() = default;
    bool init();

private:
    int32_t playerId_ = 0;
    ZQRouletteChipData* chipData_ = nullptr;
};
