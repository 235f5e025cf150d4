#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>

// The cell totals of the running Xóc Đĩa round and the cells that the banker has sold.
class ZQXocdiaBetState : public engine::Ref {
public:
    static ZQXocdiaBetState* create();
    ~ZQXocdiaBetState() override;

    // Reads the session's "bet_data"; a null one leaves both maps empty.
    void updateWithData(const nlohmann::json& betData);
    void clearData();

    // Bet code to what all players together have bet on it.
    std::map<std::string, int64_t> totals;
    // Bet code to the amount the banker sells of it.
    std::map<std::string, int64_t> sellBetCodes;

protected:
    ZQXocdiaBetState() = default;
    bool init() { return true; }
};
