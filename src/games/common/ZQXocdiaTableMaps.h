#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <string>

// Replaces the map by the members of a JSON object of bet code to amount; a member that is no
// number reads 0, and anything but an object leaves the map empty.
void readAmountMap(const nlohmann::json& object, std::map<std::string, int64_t>& map);
