/*
 * Turns the JSON of a scenario into an object, checking members as it reads them and throwing a
 * ScenarioError that names the place at the first wrong one. The whole root is also kept as the
 * script for the peer, with the device's country written into it. The queries at the end read that
 * copy, not the file, and rely on the shape checks made while loading. Reading the steps is left
 * to ScenarioStep.
 */
#include "host/scenario/Scenario.h"

#include "host/platform/PeerAnswer.h"
#include "host/scenario/ScenarioError.h"
#include "host/scenario/ScenarioFile.h"
#include "util/ZQJson.h"

#include <cmath>
#include <filesystem>

namespace zqhost {

namespace {

using json = nlohmann::json;

void expectType(const json& root, const char* key, json::value_t type, const char* typeName, const std::string& where) {
    // A missing member and an explicit null both pass, so code that reads the member afterwards
    // still has to test for its type.
    if (root.contains(key) && !root.at(key).is_null() && root.at(key).type() != type) {
        throw ScenarioError(where + ": expected " + typeName);
    }
}

// Missing, null and "" all come back as "", so a caller that needs a text tests for empty; any
// other type throws.
std::string textOrEmpty(const json& object, const char* key, const std::string& where) {
    if (!object.contains(key) || object.at(key).is_null()) return "";
    if (!object.at(key).is_string()) throw ScenarioError(where + "." + key + ": expected a text");
    return object.at(key).get<std::string>();
}

float frameSide(const json& frame, const char* key, float fallback, const std::string& where) {
    if (!frame.contains(key)) return fallback;
    const json& value = frame.at(key);
    // Unlike the texts, an explicit null is refused here; only a missing side takes the fallback.
    // Both limits are allowed, so 1 and 8192 pass and 0.5 does not.
    if (!value.is_number() || value.get<double>() < 1 || value.get<double>() > 8192) {
        throw ScenarioError(where + "." + key + ": expected a number of points from 1 to 8192");
    }
    return value.get<float>();
}

}  // namespace

Scenario Scenario::load(const std::string& path) {
    // The path goes along as the source: it opens the error messages, gives the default name and
    // is the base for picture files.
    return fromJson(ScenarioFile::load(path), path);
}

Scenario Scenario::fromJson(const json& root, const std::string& source) {
    Scenario scenario;
    scenario.source_ = source;
    if (!root.is_object()) {
        throw ScenarioError(source + ": expected a JSON object at the top");
    }
    scenario.name_ = textOrEmpty(root, "name", source + ": name");
    // A scenario without a name takes that of its file: "runs/lobby.json" becomes "lobby".
    if (scenario.name_.empty()) scenario.name_ = std::filesystem::path(source).stem().string();
    scenario.description_ = textOrEmpty(root, "description", source + ": description");
    scenario.checkPeerMembers(root);
    // Has to come before readDevice, which writes its changed device into this copy; assigned
    // later, the root would wipe out the country.
    scenario.peerScript_ = root;
    scenario.readDevice(root);
    scenario.readSavedLogin(root);
    scenario.readFrame(root);
    scenario.readPictures(root);
    scenario.readSteps(root, "steps", scenario.steps_);
    scenario.readSteps(root, "repeat", scenario.repeated_);
    if (root.contains("seconds")) {
        const json& seconds = root.at("seconds");
        // When the member is missing, the default of seconds_ stays. An explicit null is not a
        // number and throws.
        if (!seconds.is_number() || !std::isfinite(seconds.get<double>()) || seconds.get<double>() < 0) {
            throw ScenarioError(scenario.where("seconds") + ": expected a number of seconds, 0 or more");
        }
        scenario.seconds_ = seconds.get<double>();
    }
    return scenario;
}

void Scenario::checkPeerMembers(const json& root) const {
    expectType(root, "device", json::value_t::object, "an object", where("device"));
    expectType(root, "socket", json::value_t::object, "an object", where("socket"));
    expectType(root, "requests", json::value_t::object, "an object of request names", where("requests"));
    expectType(root, "http", json::value_t::object, "an object of paths", where("http"));
    expectType(root, "pushes", json::value_t::array, "an array", where("pushes"));
    expectType(root, "store", json::value_t::object, "an object", where("store"));
    checkRequestAnswers(root);
    // Null passed the type check above, so it is sorted out here before the list is walked.
    if (!root.contains("pushes") || !root.at("pushes").is_array()) return;
    const json& pushes = root.at("pushes");
    for (std::size_t i = 0; i < pushes.size(); ++i) {
        const std::string at = where("pushes[" + std::to_string(i) + "]");
        const json& push = pushes.at(i);
        if (!push.is_object() || !push.contains("method") || !push.at("method").is_string()) {
            throw ScenarioError(at + ": expected {\"after\": seconds, \"method\": text, \"data\": value}");
        }
        // The delay may be left out, but when it is present it has to be a number; null is
        // refused.
        if (push.contains("after") && !push.at("after").is_number()) {
            throw ScenarioError(at + ".after: expected a number of seconds");
        }
    }
}

// An answer chosen by a parameter of the request names the parameter and lists the answers by its value.
void Scenario::checkRequestAnswers(const json& root) const {
    if (!root.contains("requests") || !root.at("requests").is_object()) return;
    const json& requests = root.at("requests");
    for (auto it = requests.begin(); it != requests.end(); ++it) {
        // Only entries chosen by a parameter are checked; plain answers and lists pass through as
        // they are.
        if (!it.value().is_object() || !it.value().contains("by")) continue;
        const json& keyed = it.value();
        if (!keyed.at("by").is_string() || !keyed.contains("answers") || !keyed.at("answers").is_object()) {
            throw ScenarioError(where("requests." + it.key()) +
                                ": expected {\"by\": a parameter name, \"answers\": {value: answer}}");
        }
    }
}

void Scenario::readDevice(const json& root) {
    if (!root.contains("device") || !root.at("device").is_object()) return;
    // Works on a copy because the root is const; the result replaces the device in the peer script
    // at the end.
    json device = root.at("device");
    const std::string country = textOrEmpty(device, "country", where("device"));
    // The scenario's "country" is passed on under the key the peer reads, and wins over a
    // "geo_target" given beside it.
    if (!country.empty()) device["geo_target"] = country;
    expectType(device, "facebook", json::value_t::object, "null or an object", where("device.facebook"));
    peerScript_["device"] = device;
}

void Scenario::setCountry(const std::string& country) {
    // Indexing creates a missing device as null, which the next line turns into an object so that
    // the key can be set. Call this after loading: it replaces the country that the scenario gave.
    json& device = peerScript_["device"];
    if (!device.is_object()) device = json::object();
    device["geo_target"] = country;
}

void Scenario::readSavedLogin(const json& root) {
    if (!root.contains("saved_login") || root.at("saved_login").is_null()) return;
    const json& login = root.at("saved_login");
    const std::string at = where("saved_login");
    if (!login.is_object()) throw ScenarioError(at + ": expected null or an object");
    // Requiring an integer rules out 1.5, and reading 64 bits lets an id above INT32_MAX be
    // compared and refused instead of being cut down to a wrong one.
    if (!login.contains("player_id") || !login.at("player_id").is_number_integer() ||
        login.at("player_id").get<int64_t>() < 1 || login.at("player_id").get<int64_t>() > INT32_MAX) {
        throw ScenarioError(at + ".player_id: expected a player id, a whole number from 1");
    }
    if (textOrEmpty(login, "token", at).empty()) throw ScenarioError(at + ".token: expected a non-empty text");
    // The results are dropped on purpose: these calls only throw when the optional members are not
    // texts.
    textOrEmpty(login, "username", at);
    textOrEmpty(login, "identifier", at);
    // Stored only once the checks have passed, and as the whole object, other members included.
    savedLogin_ = login;
}

void Scenario::readFrame(const json& root) {
    if (!root.contains("frame")) return;
    const json& frame = root.at("frame");
    if (!frame.is_object()) throw ScenarioError(where("frame") + ": expected {\"width\": points, \"height\": points}");
    // A side that is left out keeps its present value: {"width": 800} changes the width alone.
    frameSize_ = engine::Size(frameSide(frame, "width", frameSize_.width, where("frame")),
                              frameSide(frame, "height", frameSize_.height, where("frame")));
}

void Scenario::readPictures(const json& root) {
    if (!root.contains("pictures")) return;
    const json& pictures = root.at("pictures");
    if (!pictures.is_object()) throw ScenarioError(where("pictures") + ": expected an object of paths");
    const std::filesystem::path base = std::filesystem::path(source_).parent_path();
    for (auto it = pictures.begin(); it != pictures.end(); ++it) {
        // Three outcomes are kept apart: false stores no value, null or "" stores an empty text,
        // and a file name stores its path. The value true falls through to the error below.
        if (it.value().is_boolean() && !it.value().get<bool>()) {
            pictures_[it.key()] = std::nullopt;
            continue;
        }
        if (!it.value().is_null() && !it.value().is_string()) {
            throw ScenarioError(where("pictures") + "." + it.key() + ": expected a file, null or false");
        }
        const std::string file = textOrEmpty(pictures, it.key().c_str(), where("pictures"));
        // File names are relative to the scenario's folder, not the working directory: "x.png" in
        // "runs/lobby.json" gives "runs/x.png". An absolute path replaces the base.
        pictures_[it.key()] = file.empty() ? "" : (base / file).string();
    }
}

void Scenario::readSteps(const json& root, const char* member, std::vector<ScenarioStep>& steps) {
    if (!root.contains(member)) return;
    const json& list = root.at(member);
    if (!list.is_array()) throw ScenarioError(where(member) + ": expected an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The inner parentheses make a std::string first; without them `member` and "[" would be
        // two plain pointers, which can't be added. The index, from 0, shows up in the messages of
        // the step.
        steps.push_back(ScenarioStep::fromJson(list.at(i), where(member + ("[" + std::to_string(i) + "]"))));
    }
}

bool Scenario::answersRequest(const std::string& requestName, const json& params) const {
    if (!peerScript_.contains("requests") || !peerScript_.at("requests").is_object()) return false;
    const json& requests = peerScript_.at("requests");
    if (!requests.contains(requestName)) return false;
    const std::string parameter = getAnswerParameter(requestName);
    // Null params ask whether the request is scripted at all. An entry keyed by no parameter
    // answers whatever the params are.
    if (params.is_null() || parameter.empty()) return true;
    // at() throws on a missing member; checkRequestAnswers has made sure that an entry with "by"
    // has "answers".
    const json& byValue = requests.at(requestName).at("answers");
    // With answers for "31" only, a request whose parameter reads "32" is not answered, unless "*"
    // is listed too.
    return byValue.contains("*") || byValue.contains(PeerAnswer::parameterText(params, parameter));
}

std::string Scenario::getAnswerParameter(const std::string& requestName) const {
    const json& requests = ZQJson::getObject(peerScript_, "requests");
    // A list of answers in turn is keyed by nothing; asking it for an object would log a wrong type.
    if (!ZQJson::isObjectMember(requests, requestName.c_str())) return "";
    return ZQJson::getString(ZQJson::getObject(requests, requestName.c_str()), "by");
}

bool Scenario::answersHttp(const std::string& path) const {
    // The presence of the path is enough here, even if its value is null.
    return peerScript_.contains("http") && peerScript_.at("http").is_object() && peerScript_.at("http").contains(path);
}

bool Scenario::answersAuthentication() const {
    // An explicit null counts as no answer, the same as leaving "auth" out.
    return peerScript_.contains("socket") && peerScript_.at("socket").is_object() &&
           peerScript_.at("socket").contains("auth") && !peerScript_.at("socket").at("auth").is_null();
}

}  // namespace zqhost
