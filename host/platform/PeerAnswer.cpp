/*
 * Reads scripted answers from JSON and turns request parameters into lookup text.
 */
#include "host/platform/PeerAnswer.h"

#include "util/ZQJson.h"

namespace zqhost {

PeerAnswer PeerAnswer::fromJson(const nlohmann::json& spec) {
    PeerAnswer answer;
    if (!spec.is_object()) {
        return answer;
    }
    if (ZQJson::has(spec, "response")) {
        answer.response = spec.at("response");
    }
    if (ZQJson::has(spec, "error")) {
        answer.error = spec.at("error");
    }
    for (const nlohmann::json& push : ZQJson::getArray(spec, "pushes")) {
        answer.pushes.push_back(push);
    }
    return answer;
}

std::string PeerAnswer::parameterText(const nlohmann::json& params, const std::string& name) {
    // If params is not an object, the parameter counts as absent. The number 7 and the text "7"
    // both give 7, so they choose the same answer.
    auto it = params.is_object() ? params.find(name) : params.end();
    if (it == params.end()) return "";
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace zqhost
