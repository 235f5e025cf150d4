#pragma once

#include "engine/base/Vector.h"
#include "games/taixiu/ZQTaixiuPlayer.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

// One of the Tài Xỉu model's lists of records, in the order the server first named them, with one
// record per id. A push may name tens of thousands of bettors, so a record is found by its id
// through an index rather than by walking the list.
class ZQTaixiuPlayerList {
public:
    const engine::Vector<ZQTaixiuPlayer*>& records() const { return records_; }
    // Null when no record has that id.
    ZQTaixiuPlayer* find(int32_t playerId) const;
    // The record with that id, a new one at the end when there is none (null only when no record
    // can be made).
    ZQTaixiuPlayer* findOrAppend(int32_t playerId);
    // Drops the records whose ids are not named; the others keep their order.
    void keepOnly(const std::unordered_set<int32_t>& named);

private:
    engine::Vector<ZQTaixiuPlayer*> records_;
    std::unordered_map<int32_t, ZQTaixiuPlayer*> byId_;
};
