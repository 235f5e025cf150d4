#pragma once

#include "engine/base/Log.h"
#include "support/EngineFixture.h"
#include "support/FakePlatformPeer.h"
#include "support/WritableFolder.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// A fresh engine and settings store in a writable folder of the test's own, the fake platform peer as
// the platform layer, the app's hooks installed (ZQAppHooks) but with the stand-in lobby and neither
// a sign-in screen nor room lists for the managers to open, and every engine log line kept in `log`. Afterwards the client's singletons go
// in the order they need: the screens first (some look the managers up when they go), then the
// managers that unregister from the socket client, then the socket client and the rest.
class ClientFixture : public EngineFixture {
protected:
    // The writable folder's name starts with the prefix.
    explicit ClientFixture(std::string folderPrefix = "zq-client-test");

    void SetUp() override;
    void TearDown() override;

    // Drops what the test made that must go while the managers still exist (observers, models).
    virtual void releaseTestObjects() {}

    // The id of the last request of that name that went to the platform layer, or "".
    std::string lastRequestId(const std::string& requestName) const;
    // The platform's answer to a socket request, its JSON values sent as texts.
    void answer(const std::string& requestId, const nlohmann::json& response,
                const nlohmann::json& error = nlohmann::json());
    // A server push through the platform layer, handled before this returns.
    void push(const std::string& method, const nlohmann::json& data);
    // Whether some log line contains the text.
    bool logged(const std::string& text) const;

    FakePlatformPeer peer;
    std::vector<std::string> log;

private:
    std::string folderPrefix_;
    std::optional<WritableFolder> folder_;
    engine::LogCapture previousLog_;
};

// The client's singletons, gone in the order they need (see ClientFixture); also for programs that
// launch the client over and over (benchmarks).
void destroyClientSingletons();

}  // namespace testsupport
