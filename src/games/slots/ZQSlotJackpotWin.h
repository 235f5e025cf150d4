#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// A jackpot won on a slot machine: the tier's code and the amount.
class ZQSlotJackpotWin : public engine::Ref {
public:
    static ZQSlotJackpotWin* create();
    ~ZQSlotJackpotWin() override;

    virtual const std::string& getJackpotCode() const { return jackpotCode_; }
    virtual void setJackpotCode(const std::string& code) { jackpotCode_ = code; }
    virtual int64_t getValue() const { return value_; }
    virtual void setValue(int64_t value) { value_ = value; }

    // "jackpot_code", "value"; a missing member keeps its value.
    void updateData(const nlohmann::json& data);

protected:
    ZQSlotJackpotWin() = default;

private:
    std::string jackpotCode_;
    int64_t value_ = 0;
};
