#pragma once

#include "support/PictureServer.h"
#include "support/EngineFixture.h"

#include "engine/base/Value.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}  // namespace engine

// A fresh engine, picture manager and texture cache, a temporary writable folder, the loopback
// picture server, and the messages sent to the platform's crash log.
class PicturesFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames (as the host does) until the condition holds; false after ten seconds.
    bool runFramesUntil(const std::function<bool()>& done);
    // Drops the memory cache and the manager, as a new run of the application would.
    void restart();

    std::string url(const std::string& path) const { return server->url(path); }
    std::string cacheFileOf(const std::string& url) const;
    std::vector<std::string> crashLogMessages() const;

    std::unique_ptr<PictureServer> server;
    std::string writable;
    std::vector<std::string> logLines;

private:
    mutable std::mutex envelopesMutex_;
    std::vector<std::string> envelopes_;
};

// What a picture callback received.
struct PictureAnswer {
    int calls = 0;
    engine::Texture2D* texture = nullptr;
    std::string url;
};

// A callback that records into `answer` (which outlives the request).
std::function<void(engine::Texture2D*, const engine::Value&)> recordInto(PictureAnswer& answer);
