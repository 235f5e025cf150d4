#pragma once

#include <string>

namespace zqhost {

class Scenario;

// Puts the device in the state the scenario describes before the client launches, the way the
// client itself would have left it on an earlier run: the saved login in the settings store (the
// token sealed as the client seals it), the server host setting, and the pictures in the picture
// cache of the writable path. Call after the writable path is set.
class ScenarioDeviceSetup {
public:
    // Throws ScenarioError when a picture file cannot be read or decoded.
    static void apply(const Scenario& scenario, const std::string& serverHost);

    // The picture-cache file name of an address: the address without its "/" and ":" characters.
    static std::string pictureCacheName(const std::string& url);

private:
    static void writeSavedLogin(const Scenario& scenario);
    static void writePictures(const Scenario& scenario);
};

}  // namespace zqhost
