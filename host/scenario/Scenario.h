#pragma once

#include "engine/base/Types.h"
#include "host/scenario/ScenarioStep.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zqhost {

// A device configuration and a script for one run of the client against the scripted peer.
// The file is one JSON object:
// {
//   "name": "...", "description": "...",
//   "device": {"country": "VN", "device_identifier", "app_version", "device_code", "device_type",
//              "facebook": null | {"access_token", "user_id", "username", "avatar"}},
//   "saved_login": null | {"player_id": int, "token": text, "username": text, "identifier": text},
//   "frame": {"width": 1136, "height": 640},
//   "seconds": the least simulated time the run lasts (default 1),
//   "socket", "requests", "http", "pushes", "store": the peer's answers (see ScriptedPeer),
//   "pictures": {"<path under the server's HTTP base>": "<file beside the scenario>" | null | false},
//   "steps": [step, ...] (see ScenarioStep),
//   "repeat": [step, ...]: one pass of steps played after "steps", as many times as the run asks
//             (once by default); a pass starts and ends in the same place, e.g. the lobby
// }
// The peer serves the client's picture downloads (ScenarioPictures): a listed file as it is; null, or
// a path not listed, a stand-in drawn from the file's name; false "not found".
class Scenario {
public:
    static constexpr double kDefaultSeconds = 1;

    // Throws ScenarioError naming the file and the member at fault.
    static Scenario load(const std::string& path);
    // `source` names the text in errors; relative picture files are found beside `source`.
    static Scenario fromJson(const nlohmann::json& root, const std::string& source);

    const std::string& getName() const { return name_; }
    const std::string& getSource() const { return source_; }
    const std::string& getDescription() const { return description_; }
    // What the peer is loaded with (device, socket, requests, http, pushes, store).
    const nlohmann::json& getPeerScript() const { return peerScript_; }
    const std::optional<nlohmann::json>& getSavedLogin() const { return savedLogin_; }
    const engine::Size& getFrameSize() const { return frameSize_; }
    double getSeconds() const { return seconds_; }
    const std::vector<ScenarioStep>& getSteps() const { return steps_; }
    const std::vector<ScenarioStep>& getRepeatedSteps() const { return repeated_; }
    // Path under the HTTP base -> picture file ("" for a stand-in, nullopt for "not found").
    const std::map<std::string, std::optional<std::string>>& getPictures() const { return pictures_; }

    // With the request's parameters, an answer chosen by a parameter needs one for its value (or "*").
    bool answersRequest(const std::string& requestName, const nlohmann::json& params = nlohmann::json()) const;
    // The parameter whose value chooses the request's answer; "" when the answer does not depend on one.
    std::string getAnswerParameter(const std::string& requestName) const;
    bool answersHttp(const std::string& path) const;
    bool answersAuthentication() const;

    // The country code the device reports (overrides the file's).
    void setCountry(const std::string& country);
    // The device's screen in points (overrides the file's).
    void setFrameSize(const engine::Size& size) { frameSize_ = size; }

private:
    void readDevice(const nlohmann::json& root);
    void readSavedLogin(const nlohmann::json& root);
    void readFrame(const nlohmann::json& root);
    void readPictures(const nlohmann::json& root);
    void readSteps(const nlohmann::json& root, const char* member, std::vector<ScenarioStep>& steps);
    void checkRequestAnswers(const nlohmann::json& root) const;
    void checkPeerMembers(const nlohmann::json& root) const;
    std::string where(const std::string& member) const { return source_ + ": " + member; }

    std::string name_;
    std::string source_;
    std::string description_;
    nlohmann::json peerScript_ = nlohmann::json::object();
    std::optional<nlohmann::json> savedLogin_;
    engine::Size frameSize_{1136, 640};
    double seconds_ = kDefaultSeconds;
    std::vector<ScenarioStep> steps_;
    std::vector<ScenarioStep> repeated_;
    std::map<std::string, std::optional<std::string>> pictures_;
};

}  // namespace zqhost
