#include "host/scenario/ScenarioStep.h"

#include "host/scenario/ScenarioError.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace zqhost {

namespace {

using json = nlohmann::json;

struct KindName {
    const char* key;
    ScenarioStep::Kind kind;
};

const std::vector<KindName>& kindNames() {
    static const std::vector<KindName> names = {
        {"expect", ScenarioStep::Kind::EXPECT_MESSAGE}, {"expect_request", ScenarioStep::Kind::EXPECT_REQUEST},
        {"expect_http", ScenarioStep::Kind::EXPECT_HTTP}, {"expect_scene", ScenarioStep::Kind::EXPECT_SCENE},
        {"tap", ScenarioStep::Kind::TAP},             {"wait", ScenarioStep::Kind::WAIT},
        {"push", ScenarioStep::Kind::PUSH},
    };
    return names;
}

std::string kindKeyList() {
    std::string list;
    for (const KindName& name : kindNames()) {
        list += list.empty() ? "" : ", ";
        list += std::string("\"") + name.key + "\"";
    }
    return list;
}

std::string textMember(const json& spec, const char* key, const std::string& where) {
    const json& value = spec.at(key);
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw ScenarioError(where + "." + key + ": expected a non-empty text");
    }
    return value.get<std::string>();
}

double secondsMember(const json& spec, const char* key, const std::string& where) {
    const json& value = spec.at(key);
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0) {
        throw ScenarioError(where + "." + key + ": expected a number of seconds, 0 or more");
    }
    return value.get<double>();
}

void readPush(ScenarioStep& step, const json& spec, const std::string& where) {
    const json& push = spec.at("push");
    if (!push.is_object() || !push.contains("method")) {
        throw ScenarioError(where + ".push: expected {\"method\": text, \"data\": value}");
    }
    step.target = textMember(push, "method", where + ".push");
    step.pushData = push.contains("data") ? push.at("data") : json();
}

}  // namespace

ScenarioStep ScenarioStep::fromJson(const json& spec, const std::string& where) {
    if (!spec.is_object()) {
        throw ScenarioError(where + ": expected an object");
    }
    ScenarioStep step;
    const KindName* found = nullptr;
    for (const KindName& name : kindNames()) {
        if (!spec.contains(name.key)) continue;
        if (found) {
            throw ScenarioError(where + ": both \"" + found->key + "\" and \"" + name.key +
                                "\"; a step does one thing");
        }
        found = &name;
    }
    if (!found) {
        throw ScenarioError(where + ": no step kind; expected one of " + kindKeyList());
    }
    step.kind = found->kind;
    step.seconds = kDefaultWithin;
    switch (step.kind) {
        case Kind::WAIT:
            step.seconds = secondsMember(spec, "wait", where);
            break;
        case Kind::PUSH:
            readPush(step, spec, where);
            break;
        default:
            step.target = textMember(spec, found->key, where);
            if (spec.contains("within")) step.seconds = secondsMember(spec, "within", where);
            break;
    }
    if (spec.contains("note")) step.note = textMember(spec, "note", where);
    if (spec.contains("pending")) step.pending = textMember(spec, "pending", where);
    return step;
}

bool ScenarioStep::isExpectation() const {
    return kind == Kind::EXPECT_MESSAGE || kind == Kind::EXPECT_REQUEST || kind == Kind::EXPECT_HTTP ||
           kind == Kind::EXPECT_SCENE || kind == Kind::TAP;
}

std::string ScenarioStep::describe() const {
    switch (kind) {
        case Kind::EXPECT_MESSAGE:
            return "expect the platform message \"" + target + "\"";
        case Kind::EXPECT_REQUEST:
            return "expect the request \"" + target + "\"";
        case Kind::EXPECT_HTTP:
            return "expect the HTTP post to \"" + target + "\"";
        case Kind::EXPECT_SCENE:
            return "expect the scene " + target;
        case Kind::TAP:
            return "tap \"" + target + "\"";
        case Kind::WAIT: {
            char text[48];
            std::snprintf(text, sizeof text, "wait %.2f s", seconds);
            return text;
        }
        case Kind::PUSH:
            return "push \"" + target + "\"";
    }
    return "step";
}

}  // namespace zqhost
