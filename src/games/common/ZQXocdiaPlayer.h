#pragma once

#include "games/common/ZQBetRoundRecord.h"
#include "games/common/ZQXocdiaChipData.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One player's record of the running Xóc Đĩa round: his chips and his result.
class ZQXocdiaPlayer : public ZQBetRoundRecord {
public:
    static ZQXocdiaPlayer* create();
    ~ZQXocdiaPlayer() override;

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

public:
    ZQXocdiaChipData* chipData = nullptr;

private:
    int32_t playerId_ = 0;
};
