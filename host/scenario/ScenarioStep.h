#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace zqhost {

// One step of a scenario's script, run in order. Exactly one of the kind members is given:
//   {"expect": "<platform message>"}          an outgoing bridge message, e.g. "getDeviceIdentifier"
//   {"expect_request": "<request name>"}      a socket request ("sendRequestBySocket" with that method)
//   {"expect_http": "<path>"}                 an HTTP API post to that path
//   {"expect_scene": "<class name>"}          the running scene, or its main layer, is of that class
//   {"tap": "<node name or shown text>"}      taps the centre of that node once it is on screen
//   {"wait": seconds}                         lets simulated time run
//   {"push": {"method": "...", "data": ...}}  the server pushes a message now
// Optional: "within" (seconds an expectation or a tap may wait, default 10), "note" (printed when the step
// starts), "pending" (the step is skipped, with this text as the reason: for screens not built yet).
struct ScenarioStep {
    enum class Kind { EXPECT_MESSAGE, EXPECT_REQUEST, EXPECT_HTTP, EXPECT_SCENE, TAP, WAIT, PUSH };

    static constexpr double kDefaultWithin = 10;

    Kind kind = Kind::WAIT;
    std::string target;
    double seconds = 0;
    nlohmann::json pushData;
    std::string note;
    std::string pending;

    // Throws ScenarioError naming `where` (e.g. "scenarios/x.json: steps[2]").
    static ScenarioStep fromJson(const nlohmann::json& spec, const std::string& where);

    // Steps that wait for the client and fail when it does not come within their time.
    bool isExpectation() const;
    bool isPending() const { return !pending.empty(); }
    std::string describe() const;
};

}  // namespace zqhost
