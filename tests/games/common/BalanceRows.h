#pragma once

#include "model/ZQPlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

// Only a "money" that reads as a 64-bit integer changes a seated player's balance: every reader
// of a result's or a round's balance is run through the same rows.
namespace balancerows {

struct Row {
    const char* money;              // the member's JSON text; null: the item has no "money"
    std::optional<int64_t> balance;  // the balance it sets; none: the balance stays
};

inline const Row kRows[] = {
    {nullptr, std::nullopt},
    {"null", std::nullopt},
    {"\"88000\"", std::nullopt},
    {"1e300", std::nullopt},
    {"18446744073709551615", std::nullopt},
    {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
    {"88000", 88000},
};

// Gives the seated player a balance, applies the item with each row's "money" and checks the
// balance after.
inline void expectOnlyReadableMoneySetsTheBalance(ZQPlayer* seated, const std::string& currency,
                                                  const nlohmann::json& item,
                                                  const std::function<void(const nlohmann::json&)>& apply) {
    constexpr int64_t kBefore = 5000000000LL;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.money ? row.money : "no money");
        seated->setMoney(kBefore, currency);
        nlohmann::json withMoney = item;
        if (row.money) withMoney["money"] = nlohmann::json::parse(row.money);
        apply(withMoney);
        EXPECT_EQ(seated->getMoney(currency), row.balance.value_or(kBefore));
    }
}

}  // namespace balancerows
