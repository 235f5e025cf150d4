#pragma once

#include <nlohmann/json.hpp>

#include <string>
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

    // The value of a request parameter as an answer chosen by it is listed: a text as it is, any
    // other value as its JSON ("" when there is none).
    static std::string parameterText(const nlohmann::json& params, const std::string& name);
};

}  // namespace zqhost
