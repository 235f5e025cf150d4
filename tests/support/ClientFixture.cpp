/*
 * Builds the client's surroundings before a test and takes them down afterwards, and gives tests
 * ways to play the platform's part. Incoming data goes through the peer and is flushed, so
 * handlers have run when answer or push returns. Teardown goes from users to used: test objects
 * and scenes, then singletons, then the settings store and its folder.
 */
#include "support/ClientFixture.h"

#include "app/ZQAppHooks.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "model/ZQFeature.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQScreenLinks.h"
#include "net/ZQHttpClient.h"
#include "net/ZQImageManager.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQDragBtnManager.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtilLinks.h"
#include "util/ZQUtils.h"
#include "widgets/ZQProgressHUDView.h"

#include <utility>

namespace testsupport {

ClientFixture::ClientFixture(std::string folderPrefix) : folderPrefix_(std::move(folderPrefix)) {}

void ClientFixture::SetUp() {
    EngineFixture::SetUp();
    folder_.emplace(folderPrefix_);
    ASSERT_FALSE(folder_->path().empty()) << "no temporary folder for " << folderPrefix_;
    // The capture writes into this fixture's log, so the earlier one is saved here and put back in
    // TearDown before the fixture goes.
    previousLog_ = engine::setLogCapture([this](const std::string& line) { log.push_back(line); });
    ZQAppHooks::install();
    ZQScreenLinks& screens = ZQScreenLinks::shared();
    // Must follow the install, which would otherwise fill these links again.
    screens.createLobbyScene = nullptr;
    screens.isLobbyLayer = nullptr;
    screens.createAuthScene = nullptr;
    screens.createRoomListScene = nullptr;
}

void ClientFixture::TearDown() {
    // Lets the platform thread finish first, so it hands over nothing while objects are being
    // destroyed.
    peer.waitIdle();
    releaseTestObjects();
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
    destroyClientSingletons();
    // A derived fixture may have set a handler that captures itself, as GameManagerTest does.
    ZQUtilLinks::shared().presentError = nullptr;
    engine::setLogCapture(previousLog_);
    // Repeated, together with the pool below, for anything the singletons scheduled or released
    // while they were destroyed.
    engine::Director::getInstance()->reset();
    engine::UserDefault::destroyInstance();
    engine::AutoreleasePool::getInstance()->clear();
    folder_.reset();
    EngineFixture::TearDown();
}

// The player and game managers look the socket client up to unregister, so it goes after them.
void destroyClientSingletons() {
    ZQPlayerManager::destroyInstance();
    ZQGameManager::destroyInstance();
    ZQSocketClient::destroyInstance();
    ZQHttpClient::destroyInstance();
    ZQMessageManager::destroyInstance();
    ZQDragBtnManager::destroyInstance();
    ZQProgressHUDView::destroyInstance();
    ZQFeature::destroyInstance();
    ZQImageManager::destroyInstance();
    ZQSoundUtils::destroyInstance();
}

// Gives an empty text both when no such request was sent and when the last one carries no
// requestId.
std::string ClientFixture::lastRequestId(const std::string& requestName) const {
    std::vector<nlohmann::json> requests = peer.getSentRequests(requestName);
    return requests.empty() ? std::string() : requests.back().value("requestId", "");
}

void ClientFixture::answer(const std::string& requestId, const nlohmann::json& response,
                           const nlohmann::json& error) {
    nlohmann::json params = {{"requestId", requestId}};
    // A null value leaves its key out altogether, so an answer can carry a response, an error,
    // both or neither.
    if (!response.is_null()) params["response"] = response.dump();
    if (!error.is_null()) params["error"] = error.dump();
    peer.deliverNow("responseReceiveResponseSocket", params);
}

void ClientFixture::push(const std::string& method, const nlohmann::json& data) {
    peer.push(method, data);
    peer.flush();
}

bool ClientFixture::logged(const std::string& text) const {
    for (const std::string& line : log) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace testsupport
