#pragma once

#include "engine/base/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>

// The cell totals of the running Bầu Cua round.
class ZQBauCuaBetState : public engine::Ref {
public:
    static ZQBauCuaBetState* create();
    ~ZQBauCuaBetState() override;

    void updateWithData(const nlohmann::json& betData);
    void clearData();

    std::map<std::string, int64_t> totals;

protected:
    ZQBauCuaBetState() = default;
    bool init() { return true; }
};
