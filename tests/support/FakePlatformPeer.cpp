/*
 * Connects the scripted peer to the bridge for as long as the object lives, and pairs each
 * injection with a flush, so tests can check results on the next line.
 */
#include "support/FakePlatformPeer.h"

#include "engine/scene/Director.h"
#include "util/ZQJson.h"

FakePlatformPeer::FakePlatformPeer() {
    attach();
}

FakePlatformPeer::~FakePlatformPeer() {
    // The platform thread must be done before the peer is detached.
    waitIdle();
    detach();
}

void FakePlatformPeer::flush() {
    waitIdle();
    // Runs on the calling thread, after the wait, so that everything handed over is handled in
    // this frame.
    engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
}

void FakePlatformPeer::deliverNow(const std::string& name, const nlohmann::json& params) {
    deliver(name, params);
    flush();
}

void FakePlatformPeer::deliverTextNow(const std::string& envelope) {
    deliverText(envelope);
    flush();
}

nlohmann::json FakePlatformPeer::lastOutgoing(const std::string& name) const {
    std::vector<nlohmann::json> matching = getOutgoing(name);
    return matching.empty() ? nlohmann::json() : matching.back();
}

std::vector<std::string> FakePlatformPeer::outgoingTexts() const {
    std::vector<std::string> texts;
    for (const nlohmann::json& envelope : getOutgoing()) {
        texts.push_back(ZQJson::dump(envelope));
    }
    return texts;
}
