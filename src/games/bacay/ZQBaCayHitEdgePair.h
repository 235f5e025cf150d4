#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One hit-edge side bet of a Ba Cây round: offered by one player to another, maybe accepted, and
// at the end won by one of them.
class ZQBaCayHitEdgePair : public engine::Ref {
public:
    static ZQBaCayHitEdgePair* create();

    // Reads one "pairs" item; a missing or wrong-typed member keeps its value.
    void updateData(const nlohmann::json& item);

    bool getAccepted() const { return accepted_; }
    int64_t getBet() const { return bet_; }
    int32_t getFromPlayerId() const { return fromPlayerId_; }
    int32_t getToPlayerId() const { return toPlayerId_; }
    int32_t getWinnerId() const { return winnerId_; }

private:
    ZQBaCayHitEdgePair() = default;

    bool accepted_ = false;
    int64_t bet_ = 0;
    int32_t fromPlayerId_ = 0;
    int32_t toPlayerId_ = 0;
    int32_t winnerId_ = 0;
};
