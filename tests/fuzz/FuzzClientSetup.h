#pragma once

// The whole client as the fuzz targets that play a server meet it: the managers and the screens'
// hooks installed, the signed-in player in the lobby, every outgoing request noted so that an answer
// can go to one the client is waiting on.
#include "FuzzFolder.h"
#include "app/ZQAppGames.h"
#include "app/ZQAppHooks.h"
#include "bridge/NDKHelper.h"
#include "bridge/NativeHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQHttpClient.h"
#include "screen/ZQLayer.h"
#include "screen/ZQScene.h"
#include "util/ZQJson.h"
#include "util/ZQViewUtils.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <string>

namespace fuzzclient {

using json = nlohmann::json;

constexpr int32_t kMe = 7;
constexpr float kFrame = 1.0f / 60;

struct WaitingRequest {
    std::string name;  // the socket request's method; "http" for an HTTP request
    std::string id;
};

// The requests the client has sent and not yet had answered, oldest first.
inline std::deque<WaitingRequest>& waitingRequests() {
    static std::deque<WaitingRequest> requests;
    return requests;
}

inline void recordOutgoing(const std::string& envelope) {
    const json parsed = ZQJson::parse(envelope);
    const std::string name = ZQJson::getString(parsed, "calling_method_name");
    const json& params = ZQJson::getObject(parsed, "calling_method_params");
    if (name == "sendRequestBySocket") {
        waitingRequests().push_back({ZQJson::getString(params, "method"), ZQJson::getString(params, "requestId")});
    } else if (name == "requestHttp") {
        waitingRequests().push_back({"http", ZQJson::getString(params, "requestId")});
    } else {
        return;
    }
    if (waitingRequests().size() > 256) waitingRequests().pop_front();
}

// The id of the oldest waiting request of that name, or else of the oldest of any name; "" when
// nothing waits. The request no longer waits.
inline std::string takeWaitingRequest(const std::string& name) {
    std::deque<WaitingRequest>& requests = waitingRequests();
    if (requests.empty()) return "";
    auto chosen = requests.begin();
    for (auto it = requests.begin(); it != requests.end(); ++it) {
        if (it->name == name) {
            chosen = it;
            break;
        }
    }
    std::string id = chosen->id;
    requests.erase(chosen);
    return id;
}

inline void deliver(const std::string& name, const json& params) {
    const std::string envelope = ZQJson::dump(json{{"calling_method_name", name}, {"calling_method_params", params}});
    Java_com_gameclient_bridge_AndroidNDKHelper_CPPNativeCallHandler(nullptr, nullptr, envelope.c_str());
}

inline void step(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }

inline bool prepare(const std::string& folderName) {
    engine::setLogCapture([](const std::string&) {});
    NDKHelper::setPlatformSink(recordOutgoing);
    engine::FileUtils::getInstance()->setWritablePath(makeFuzzFolder(folderName));
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect("fuzz", engine::Rect(0, 0, 1136, 640)));
    ZQViewUtils::setScreenSize(director->getVisibleSize());
    ZQAppGames::install();
    ZQAppHooks::install();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    players->setPlayer(players->getPlayer(kMe));
    ZQGameManager::getInstance();
    ZQHttpClient::getInstance();
    ZQLayer* lobby = ZQLayer::create();
    lobby->setName("lobby");
    director->runWithScene(ZQScene::createWithMainLayer(lobby));
    step(kFrame);
    return true;
}

// Splits off the text up to the next line break (or the end).
inline std::string takeLine(std::string& text) {
    const size_t end = text.find('\n');
    std::string line = text.substr(0, end);
    text = end == std::string::npos ? std::string() : text.substr(end + 1);
    return line;
}

}  // namespace fuzzclient
