#pragma once

#include "app/ZQAppGames.h"
#include "app/ZQAppHooks.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "lobby/ZQLobbyEntries.h"
#include "lobby/ZQSignIn.h"
#include "model/ZQFeature.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQHttpClient.h"
#include "net/ZQImageManager.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQLayer.h"
#include "screen/ZQScene.h"
#include "support/ClientFixture.h"
#include "support/FrameStepping.h"
#include "support/TouchInjection.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtilLinks.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using nlohmann::json;

// A fresh engine on the 1136x640 design screen, settings store, managers and socket client for every
// test, with the scriptable peer as the platform layer. Errors shown to the player are recorded.
class LobbyTest : public testsupport::ClientFixture {
protected:
    LobbyTest() : ClientFixture("zq-lobby-test") {}

    void SetUp() override {
        ClientFixture::SetUp();
        ZQAppGames::install();
        ZQAppHooks::install();
        // The lobby's own entries are each test's: it fills those it opens.
        ZQLobbyEntries::get() = ZQLobbyEntries();
        ZQUtilLinks::shared().presentError =
            [this](const ZQErrorMessage& message, const json&) { shownErrors.push_back(message.title); };
        ZQSignIn::markSessionReached();
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::GLView::createWithRect("lobby test", engine::Rect(0, 0, 1136, 640)));
        ZQViewUtils::setScreenSize(director->getVisibleSize());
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

    // The signed-in player "an" (id 7) in Vietnam, the managers made and the pictures downloaded: the
    // lobby's and the room lists' starting point.
    ZQPlayer* signInInVietnam() {
        ZQSoundUtils::getInstance()->setGeoTarget("VN");
        ZQSoundUtils::getInstance()->setMainLoadStatus(true);
        createManagers();
        return saveLogin(7, "an");
    }

    json lastAuthObject() const {
        json envelope = peer.lastOutgoing("authSocket");
        if (envelope.is_null()) return json();
        const json& params = envelope.value("calling_method_params", json::object());
        return json::parse(params.value("auth_data", "null"), nullptr, false);
    }

    bool sent(const std::string& message) const { return !peer.getOutgoing(message).empty(); }

    std::vector<std::string> shownErrors;
};
