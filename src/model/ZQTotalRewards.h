#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "model/ZQReward.h"

#include <nlohmann/json_fwd.hpp>

// A game's weekly prize tables: the bands of the biggest-win and of the total-gain leaderboards.
class ZQTotalRewards : public engine::Ref {
public:
    static ZQTotalRewards* create();
    ~ZQTotalRewards() override = default;

    // Appends a band for each object of "total_gain", then of "biggest_win".
    void updateData(const nlohmann::json& tables);

    engine::Vector<ZQReward*> biggestWinRewards;
    engine::Vector<ZQReward*> totalGainRewards;

protected:
    ZQTotalRewards() = default;
};
