#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <set>
#include <string>

// One Roulette chip: an amount staked on a set of numbers.
class ZQRouletteChipDataEntry : public engine::Ref {
public:
    using NumberSet = std::set<std::string>;

    static ZQRouletteChipDataEntry* create();
    ~ZQRouletteChipDataEntry() override = default;

    virtual int64_t getBetAmount() const { return betAmount_; }
    virtual void setBetAmount(int64_t value) { betAmount_ = value; }
    virtual NumberSet getNumbers() const { return numbers_; }
    // The numbers without a copy, for the tables' comparisons.
    const NumberSet& numbers() const { return numbers_; }
    virtual void setNumbers(const NumberSet& value) { numbers_ = value; }

    bool isSameNumbersWith(const NumberSet& numbers) const { return numbers_ == numbers; }
    // {"bet": amount, "numbers": [...]}, the numbers in text order.
    nlohmann::json getJsonData() const;

protected:
    ZQRouletteChipDataEntry() = default;
    bool init() { return true; }

private:
    int64_t betAmount_ = 0;
    NumberSet numbers_;
};
