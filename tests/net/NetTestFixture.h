/*
 * Gives the network tests a clean start and a fake platform to talk to. The director and both
 * client singletons are reset before and after a test, so nothing pending carries over. A test
 * sends through a client, feeds the answer in through the peer, and reads the outcome from a
 * callback or from the journal that recording observers write to. Log lines are captured
 * alongside, under a mutex of their own.
 */
#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "net/ZQHttpClient.h"
#include "net/ZQSocketClient.h"
#include "net/ZQSocketClientObserver.h"
#include "support/FakePlatformPeer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Records what it hears as lines "<name> response|error" or "<name> push <method>".
class RecordingObserver : public ZQSocketClientObserver {
public:
    // The journal is borrowed, so it must outlive the observer; several observers may share one to
    // show the order between them.
    RecordingObserver(std::string name, std::vector<std::string>* journal) : name_(std::move(name)), journal_(journal) {}

    void socketClientDidAuthError(const nlohmann::json& error) override {
        journal_->push_back(name_ + " auth-error " + error.dump());
    }
    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response, const nlohmann::json& error) override {
        journal_->push_back(name_ + " " + requestId.asString() + " " + response.dump() + " " + error.dump());
        // Runs after the line is written, so whatever the hook sets off is journalled behind it.
        if (onResponse) {
            onResponse();
        }
    }
    void socketClientDidReceiveRequest(const nlohmann::json& message) override {
        journal_->push_back(name_ + " push " + message.dump());
    }

    std::function<void()> onResponse;

private:
    std::string name_;
    std::vector<std::string>* journal_;
};

// A reference-counted stand-in for a request's target.
class TestTarget : public engine::Ref {
public:
    TestTarget() = default;
};

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        // The next getInstance() builds a new client, and tests that expect ids from request_1 on
        // rely on that.
        ZQSocketClient::destroyInstance();
        ZQHttpClient::destroyInstance();
        previousCapture_ = engine::setLogCapture([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.push_back(line);
        });
    }
    void TearDown() override {
        // Deliveries still under way are waited for first, while the clients they are meant for
        // exist.
        peer.waitIdle();
        ZQSocketClient::destroyInstance();
        ZQHttpClient::destroyInstance();
        engine::Director::getInstance()->reset();
        // The capture lambda holds this fixture, so it has to be replaced before the fixture is
        // gone.
        engine::setLogCapture(previousCapture_);
    }

    ZQSocketClient* client() { return ZQSocketClient::getInstance(); }

    // The platform's answer to a socket request, its JSON values sent as texts.
    void answer(const std::string& requestId, const nlohmann::json& response, const nlohmann::json& error) {
        nlohmann::json params = {{"requestId", requestId}};
        // A null part is left out instead of being sent as the text "null": a result of
        // {"ok":true} with a null error sends just requestId and response.
        if (!response.is_null()) params["response"] = response.dump();
        if (!error.is_null()) params["error"] = error.dump();
        peer.deliverNow("responseReceiveResponseSocket", params);
    }

    std::string allLog() {
        std::lock_guard<std::mutex> lock(logMutex);
        std::string all;
        for (const std::string& line : logLines) all += line + "\n";
        return all;
    }

    FakePlatformPeer peer;
    std::vector<std::string> journal;
    std::mutex logMutex;
    std::vector<std::string> logLines;

private:
    engine::LogCapture previousCapture_;
};
