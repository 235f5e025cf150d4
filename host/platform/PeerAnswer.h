#pragma once

#include <nlohmann/json.hpp>

#include <vector>

namespace zqhost {

// One scripted answer of the peer: the response and error it reports (null ones are left out of
// the message) and the pushes {"method", "data"} that it sends right after.
struct PeerAnswer {
    nlohmann::json response;
    nlohmann::json error;
    std::vector<nlohmann::json> pushes;

    // From {"response": ..., "error": ..., "pushes": [...]}; anything missing stays null or empty.
    static PeerAnswer fromJson(const nlohmann::json& spec);
};

}  // namespace zqhost
