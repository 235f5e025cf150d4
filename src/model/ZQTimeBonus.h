#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <ctime>

// The signed-in player's free time bonus. One record for the whole run, updated in place so that
// whoever holds it sees every change.
class ZQTimeBonus : public engine::Ref {
public:
    static ZQTimeBonus* create();
    ~ZQTimeBonus() override = default;

    // Members that are absent or of another type keep their value.
    void updateData(const nlohmann::json& bonus);
    bool isReceivable() const { return timeLeft <= 0; }

    std::tm willReceiveBonusAt{};
    std::tm lastReceivedBonus{};
    // Seconds; the lobby's time-bonus button lowers it as time passes.
    float timeLeft = 0;
    int64_t bonus = 0;
    int64_t nextBonus = 0;
    int32_t lastBonusIndex = 0;

protected:
    ZQTimeBonus() = default;
};
