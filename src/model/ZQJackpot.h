#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// One jackpot pool: its game, currency, current amount and when it is open.
class ZQJackpot : public engine::Ref {
public:
    static ZQJackpot* create();
    ~ZQJackpot() override = default;

    virtual const std::string& getCode() const { return code_; }
    virtual void setCode(const std::string& value) { code_ = value; }
    virtual const std::string& getCurrencyType() const { return currencyType_; }
    virtual void setCurrencyType(const std::string& value) { currencyType_ = value; }
    virtual int64_t getValue() const { return value_; }
    virtual void setValue(int64_t value) { value_ = value; }
    virtual bool getAvailable() const { return available_; }
    virtual void setAvailable(bool value) { available_ = value; }
    // A UTC date text of the server: when the open pool closes.
    virtual const std::string& getAvailableUntil() const { return availableUntil_; }
    virtual void setAvailableUntil(const std::string& value) { availableUntil_ = value; }
    // A display text of the server: when the closed pool opens.
    virtual const std::string& getAvailableAt() const { return availableAt_; }
    virtual void setAvailableAt(const std::string& value) { availableAt_ = value; }

    // Members that are absent or of another type leave their field as it was.
    void updateData(const nlohmann::json& jackpot);

protected:
    ZQJackpot() = default;

private:
    std::string code_;
    std::string currencyType_;
    int64_t value_ = 0;
    bool available_ = false;
    std::string availableUntil_;
    std::string availableAt_;
};
