#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "lobby/ZQFeature.h"
#include "lobby/ZQSignIn.h"
#include "model/ZQGameManager.h"
#include "model/ZQLayer.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQScene.h"
#include "net/ZQHttpClient.h"
#include "net/ZQImageManager.h"
#include "net/ZQSocketClient.h"
#include "support/EngineFixture.h"
#include "support/FakePlatformPeer.h"
#include "support/FrameStepping.h"
#include "support/TouchInjection.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using nlohmann::json;

// A fresh engine on the 1136x640 design screen, settings store, managers and socket client for every
// test, with the scriptable peer as the platform layer. Errors shown to the player are recorded.
class LobbyTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "zq-lobby-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern + "/";
        previousWritablePath_ = engine::FileUtils::getInstance()->getWritablePath();
        engine::FileUtils::getInstance()->setWritablePath(folder_);
        previousLog_ = engine::setLogCapture([this](const std::string& line) { log.push_back(line); });
        ZQUtils::setErrorPresenter(
            [this](const ZQErrorMessage& message, const json&) { shownErrors.push_back(message.title); });
        ZQSignIn::markSessionReached();
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::GLView::createWithRect("lobby test", engine::Rect(0, 0, 1136, 640)));
        ZQViewUtils::setScreenSize(director->getVisibleSize());
    }

    void TearDown() override {
        peer.waitIdle();
        engine::Director::getInstance()->reset();
        ZQGameManager::destroyInstance();
        ZQSocketClient::destroyInstance();
        ZQHttpClient::destroyInstance();
        ZQPlayerManager::destroyInstance();
        ZQSoundUtils::destroyInstance();
        ZQImageManager::destroyInstance();
        ZQFeature::destroyInstance();
        ZQUtils::setErrorPresenter(nullptr);
        engine::setLogCapture(previousLog_);
        engine::UserDefault::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        engine::FileUtils::getInstance()->setWritablePath(previousWritablePath_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        EngineFixture::TearDown();
    }

    // The managers in their launch order.
    void createManagers() {
        ZQPlayerManager::getInstance();
        ZQGameManager::getInstance();
    }

    void runScene(ZQScene* scene) {
        engine::Director::getInstance()->runWithScene(scene);
        peer.flush();
    }

    // Frames of 1/60 s, each after the platform thread has handed over what it sent.
    void run(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) peer.flush();
    }

    template <typename Layer>
    Layer* runningLayer() {
        auto* scene = dynamic_cast<ZQScene*>(engine::Director::getInstance()->getRunningScene());
        return scene ? dynamic_cast<Layer*>(scene->getMainLayer()) : nullptr;
    }

    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        testsupport::tapAtScreenPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        peer.flush();
    }

    void type(engine::EditBox* box, const std::string& text) {
        ASSERT_NE(box, nullptr);
        box->injectText(text);
        box->injectReturn();
    }

    // A signed-in player with a saved login, as a previous run leaves it.
    ZQPlayer* saveLogin(int32_t playerId, const std::string& username) {
        ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer(playerId);
        player->setUsername(engine::Value(username));
        player->setToken(engine::Value("token-" + username));
        player->setIdentifier(engine::Value("identifier-" + username));
        ZQPlayerManager::getInstance()->setPlayer(player);
        return player;
    }

    json lastAuthObject() const {
        json envelope = peer.lastOutgoing("authSocket");
        if (envelope.is_null()) return json();
        const json& params = envelope.value("calling_method_params", json::object());
        return json::parse(params.value("auth_data", "null"), nullptr, false);
    }

    bool sent(const std::string& message) const { return !peer.getOutgoing(message).empty(); }

    FakePlatformPeer peer;
    std::vector<std::string> shownErrors;
    std::vector<std::string> log;

private:
    std::string folder_;
    std::string previousWritablePath_;
    engine::LogCapture previousLog_;
};
