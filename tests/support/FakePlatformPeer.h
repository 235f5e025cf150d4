#pragma once

#include "host/platform/ScriptedPeer.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The fake platform peer of the tests: the scripted peer, attached as the bridge's platform sink
// for the fixture's lifetime. It records every outgoing envelope and injects incoming ones from
// its own platform thread; `flush()` waits for that thread and runs the engine frame in which the
// handlers of everything injected so far run.
class FakePlatformPeer : public zqhost::ScriptedPeer {
public:
    FakePlatformPeer();
    ~FakePlatformPeer();

    // Waits until the platform thread has handed over everything, then runs one engine frame.
    void flush();
    // Injects one incoming message and flushes.
    void deliverNow(const std::string& name, const nlohmann::json& params);
    void deliverTextNow(const std::string& envelope);

    // The last outgoing envelope of that name, or null.
    nlohmann::json lastOutgoing(const std::string& name) const;
    // The compact text of every outgoing envelope, in order.
    std::vector<std::string> outgoingTexts() const;
};
