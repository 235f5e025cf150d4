/*
 * Maps a currency name to one of three balances, for reading and writing alike, and updates the
 * balances from a wallet object. The name tests in the getter and the setter must stay the same,
 * or an amount would be written to one balance and read from another.
 */
#include "model/ZQCurrency.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

ZQCurrency* ZQCurrency::create() {
    auto* currency = new ZQCurrency();
    currency->autorelease();
    return currency;
}

int64_t ZQCurrency::getMoney(const std::string& currencyType) const {
    if (currencyType == "money") return getMoney();
    if (currencyType == "test_money") return getTestMoney();
    return getVipPoint();
}

void ZQCurrency::setMoney(int64_t amount, const std::string& currencyType) {
    if (currencyType == "money") {
        setMoney(amount);
    } else if (currencyType == "test_money") {
        setTestMoney(amount);
    } else {
        setVipPoint(amount);
    }
}

void ZQCurrency::updateData(const nlohmann::json& wallet) {
    if (auto v = ZQJson::optInt64(wallet, "money")) setMoney(*v);
    if (auto v = ZQJson::optInt64(wallet, "test_money")) setTestMoney(*v);
    if (auto v = ZQJson::optInt64(wallet, "vip_point")) setVipPoint(*v);
}
