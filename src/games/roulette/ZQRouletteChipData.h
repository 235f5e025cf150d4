#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "games/common/ZQRouletteChipColor.h"
#include "games/roulette/ZQRouletteChipDataEntry.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// One Roulette player's chips: his chip colour and one entry per chip. The server sends them grouped
// by amount (amount text -> array of numbers codes); copies travel in the entry form
// {"entries": [{"bet", "numbers"}...]}.
class ZQRouletteChipData : public engine::Ref {
public:
    static ZQRouletteChipData* create();
    ~ZQRouletteChipData() override;

    virtual ZQRouletteChipColor getColor() const { return color_; }
    virtual void setColor(ZQRouletteChipColor value) { color_ = value; }

    // Replaces the entries from the server form; null or anything but an object leaves none.
    void updateWithData(const nlohmann::json& data);
    // Replaces the entries from the entry form; a missing or null "entries" changes nothing.
    void updateWithMapData(const nlohmann::json& data);
    int64_t getTotalBet() const;
    void cleanup();
    nlohmann::json getJsonData() const;
    // A copy of the entries, with the default colour and no current-player mark.
    ZQRouletteChipData* clone() const;

    bool isCurrentPlayer = false;
    engine::Vector<ZQRouletteChipDataEntry*> entries;

protected:
    ZQRouletteChipData() = default;
    bool init() { return true; }

private:
    // More chips than a table can hold; the rest of a larger list is dropped.
    static constexpr size_t kMaxEntries = 2000;

    void appendEntry(int64_t amount, const ZQRouletteChipDataEntry::NumberSet& numbers);

    ZQRouletteChipColor color_ = ZQRouletteChipColor::Blue;
};
