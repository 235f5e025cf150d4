#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

// A player's balances of the three currency types "money", "test_money" and "vip_point".
class ZQCurrency : public engine::Ref {
public:
    static ZQCurrency* create();
    ~ZQCurrency() override = default;

    virtual int64_t getMoney() const { return money_; }
    virtual void setMoney(int64_t value) { money_ = value; }
    virtual int64_t getTestMoney() const { return testMoney_; }
    virtual void setTestMoney(int64_t value) { testMoney_ = value; }
    virtual int64_t getVipPoint() const { return vipPoint_; }
    virtual void setVipPoint(int64_t value) { vipPoint_ = value; }

    // "money" and "test_money" select their balance; any other text selects the VIP points.
    int64_t getMoney(const std::string& currencyType) const;
    void setMoney(int64_t amount, const std::string& currencyType);

    // Balances that are absent or of another type keep their value.
    void updateData(const nlohmann::json& wallet);

protected:
    ZQCurrency() = default;

private:
    int64_t money_ = 0;
    int64_t testMoney_ = 0;
    int64_t vipPoint_ = 0;
};
