#pragma once

#include <string>

namespace zqhost {

class Scenario;

// Puts the device in the state the scenario describes before the client launches, the way the
// client itself would have left it on an earlier run: the saved login in the settings store (the
// token sealed as the client seals it) and the server host setting. Call after the writable path is
// set. (Pictures are not put in the cache: the client downloads them from the peer.)
class ScenarioDeviceSetup {
public:
    // Throws ScenarioError when the saved login cannot be sealed.
    static void apply(const Scenario& scenario, const std::string& serverHost);

private:
    static void writeSavedLogin(const Scenario& scenario);
};

}  // namespace zqhost
