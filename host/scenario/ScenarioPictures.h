#pragma once

#include "engine/platform/HttpClient.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zqhost {

class Scenario;

// The pictures the scripted peer serves for a scenario, by their path under the client's picture
// address: a file the scenario names, sent as it is; a stand-in drawn from the name (StandInPicture)
// for a path listed as null and, while the server is the peer itself, for every path not listed; "not
// found" for a path listed as false.
class ScenarioPictures {
public:
    // Reads the scenario's picture files. Throws ScenarioError when one cannot be read or decoded.
    // `servesAll`: unlisted paths get a stand-in; otherwise they are left to the network.
    ScenarioPictures(const Scenario& scenario, bool servesAll);

    std::optional<engine::HttpClient::TransportAnswer> answer(const std::string& path) const;

private:
    enum class Source { FILE, STAND_IN, MISSING };
    struct Listed {
        Source source;
        std::vector<char> bytes;  // FILE
    };

    std::map<std::string, Listed> listed_;
    bool servesAll_;
};

}  // namespace zqhost
