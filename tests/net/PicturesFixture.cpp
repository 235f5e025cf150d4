/*
 * Builds and clears away the surroundings of the picture tests: a temporary writable folder, a
 * local picture server, captured log lines and a sink that keeps the envelopes sent to the
 * platform. Downloads are answered while frames run, so a test starts them and then steps the main
 * loop until its condition holds. Teardown goes from the users of the server and the folder down
 * to the server and the folder themselves.
 */
#include "net/PicturesFixture.h"

#include "bridge/NDKHelper.h"
#include "kit/YWSprite.h"
#include "net/ZQImageManager.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

void PicturesFixture::SetUp() {
    EngineFixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "zq-pictures-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, so pattern then holds the real folder name.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    writable = pattern + "/";
    engine::FileUtils::getInstance()->setWritablePath(writable);
    engine::setLogCapture([this](const std::string& line) { logLines.push_back(line); });
    NDKHelper::setPlatformSink([this](const std::string& envelope) {
        // Envelopes may come from another thread; crashLogMessages() reads them under the same
        // mutex.
        std::lock_guard<std::mutex> lock(envelopesMutex_);
        envelopes_.push_back(envelope);
    });
    server = std::make_unique<PictureServer>();
}

void PicturesFixture::TearDown() {
    // The HTTP client goes before the server it talks to, and the sinks below are cleared because
    // their lambdas hold this fixture.
    engine::HttpClient::destroyInstance();
    ZQImageManager::destroyInstance();
    engine::TextureCache::getInstance()->removeAllTextures();
    YWSprite::setImageLoader(nullptr);
    server.reset();
    NDKHelper::setPlatformSink(nullptr);
    engine::setLogCapture(nullptr);
    EngineFixture::TearDown();
    // With an error code the removal does not throw, so a leftover folder cannot fail a test.
    std::error_code ignored;
    std::filesystem::remove_all(writable, ignored);
}

bool PicturesFixture::runFramesUntil(const std::function<bool()>& done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The condition is tested before the first frame, so one that already holds returns true
    // without running any.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Director::getInstance()->mainLoop(1 / 60.f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void PicturesFixture::restart() {
    // The files under the writable folder stay, so a picture can still be found on disk
    // afterwards.
    ZQImageManager::destroyInstance();
    engine::TextureCache::getInstance()->removeAllTextures();
}

std::string PicturesFixture::cacheFileOf(const std::string& pictureUrl) const {
    return writable + ZQImageManager::getInstance()->getPathToCacheFile(engine::Value(pictureUrl)).asString();
}

std::vector<std::string> PicturesFixture::crashLogMessages() const {
    std::lock_guard<std::mutex> lock(envelopesMutex_);
    std::vector<std::string> messages;
    for (const std::string& text : envelopes_) {
        // With exceptions off, text that is not JSON gives a discarded value, which is no object
        // and is skipped below.
        nlohmann::json envelope = nlohmann::json::parse(text, nullptr, false);
        if (!envelope.is_object() || envelope.value("calling_method_name", "") != "logToCrashLog") continue;
        nlohmann::json params = envelope.value("calling_method_params", nlohmann::json());
        // The parameters may be an object or the JSON text of one; both end up as an object here.
        if (params.is_string()) params = nlohmann::json::parse(params.get<std::string>(), nullptr, false);
        if (params.is_object()) messages.push_back(params.value("message", ""));
    }
    return messages;
}

std::function<void(engine::Texture2D*, const engine::Value&)> recordInto(PictureAnswer& answer) {
    return [&answer](engine::Texture2D* texture, const engine::Value& url) {
        ++answer.calls;
        // The pointer is stored without a retain, so it is good only while something else holds
        // the texture.
        answer.texture = texture;
        answer.url = url.asString();
    };
}
