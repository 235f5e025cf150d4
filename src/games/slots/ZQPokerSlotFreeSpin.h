#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

// A series of free spins as the server describes one: bet per line, number of spins, multiplier.
class ZQPokerSlotFreeSpin : public engine::Ref {
public:
    static ZQPokerSlotFreeSpin* create();
    ~ZQPokerSlotFreeSpin() override;

    virtual int64_t getBet() const { return bet_; }
    virtual void setBet(int64_t bet) { bet_ = bet; }
    virtual int64_t getAmount() const { return amount_; }
    virtual void setAmount(int64_t amount) { amount_ = amount; }
    virtual int32_t getMultiple() const { return multiple_; }
    virtual void setMultiple(int32_t multiple) { multiple_ = multiple; }

    // "bet", "amount", "multiple"; a missing member keeps its value.
    void updateData(const nlohmann::json& data);

protected:
    ZQPokerSlotFreeSpin() = default;

private:
    int64_t bet_ = 0;
    int64_t amount_ = 0;
    int32_t multiple_ = 0;
};
