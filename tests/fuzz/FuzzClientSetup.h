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
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/ImageCodec.h"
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
#include <optional>
#include <string>
#include <vector>

namespace fuzzclient {

using json = nlohmann::json;

// The scenarios' signed-in player, so that their pushes and answers made into seeds address him.
constexpr int32_t kMe = 1001;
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

// The platform messages the client has sent (neither requests nor HTTP posts), oldest first.
inline std::deque<std::string>& platformMessages() {
    static std::deque<std::string> messages;
    return messages;
}

// Whether the client sent that platform message; it is then taken.
inline bool takePlatformMessage(const std::string& name) {
    std::deque<std::string>& messages = platformMessages();
    for (auto it = messages.begin(); it != messages.end(); ++it) {
        if (*it != name) continue;
        messages.erase(it);
        return true;
    }
    return false;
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
        platformMessages().push_back(name);
        if (platformMessages().size() > 256) platformMessages().pop_front();
        return;
    }
    if (waitingRequests().size() > 256) waitingRequests().pop_front();
}

// The id of the oldest waiting request of that name; "" when none waits. The request no longer waits.
inline std::string takeWaitingRequestNamed(const std::string& name) {
    std::deque<WaitingRequest>& requests = waitingRequests();
    for (auto it = requests.begin(); it != requests.end(); ++it) {
        if (it->name != name) continue;
        std::string id = it->id;
        requests.erase(it);
        return id;
    }
    return "";
}

// The id of the oldest waiting request of that name, or else of the oldest of any name; "" when
// nothing waits. The request no longer waits.
inline std::string takeWaitingRequest(const std::string& name) {
    std::string id = takeWaitingRequestNamed(name);
    if (!id.empty() || waitingRequests().empty()) return id;
    id = waitingRequests().front().id;
    waitingRequests().pop_front();
    return id;
}

inline void deliverText(const std::string& envelope) {
    Java_com_gameclient_bridge_AndroidNDKHelper_CPPNativeCallHandler(nullptr, nullptr, envelope.c_str());
}

inline void deliver(const std::string& name, const json& params) {
    deliverText(ZQJson::dump(json{{"calling_method_name", name}, {"calling_method_params", params}}));
}

// The server's answer, its response as the text stands, to the oldest waiting request of that name,
// or else to the oldest of any name; nothing when nothing waits.
inline void answerWaiting(const std::string& name, const std::string& responseText) {
    const std::string id = takeWaitingRequest(name);
    if (!id.empty()) deliver("responseReceiveResponseSocket", {{"requestId", id}, {"response", responseText}});
}

// The server's push of that method, its data as the text stands.
inline void deliverPush(const std::string& method, const std::string& dataText) {
    deliver("responseReceiveResponseSocketDidReceiveMessage",
            {{"message", "{\"method\":" + ZQJson::dump(json(method)) + ",\"data\":" + dataText + "}"}});
}

// A message as the client targets' inputs write it: "answer <request name>" with the response's
// text, or "push <method>" (or the bare method) with the push's data.
inline void deliverMessage(const std::string& header, const std::string& text) {
    if (header.rfind("answer ", 0) == 0) {
        answerWaiting(header.substr(7), text);
        return;
    }
    deliverPush(header.rfind("push ", 0) == 0 ? header.substr(5) : header, text);
}

inline void step(float seconds) { engine::Director::getInstance()->mainLoop(seconds); }

inline engine::HttpClient::TransportAnswer onePixelPicture() {
    engine::ImageCodec::Pixels pixel;
    pixel.width = 1;
    pixel.height = 1;
    pixel.hasAlpha = true;
    pixel.rgba = {200, 200, 200, 255};
    std::vector<unsigned char> png;
    engine::ImageCodec::encodePng(pixel, true, png);
    engine::HttpClient::TransportAnswer answer;
    answer.data.assign(png.begin(), png.end());
    return answer;
}

inline bool prepare(const std::string& folderName) {
    engine::setLogCapture([](const std::string&) {});
    NDKHelper::setPlatformSink(recordOutgoing);
    engine::FileUtils::getInstance()->setWritablePath(makeFuzzFolder(folderName));
    // Nothing goes to the network: every download the client starts is a picture of one pixel.
    engine::HttpClient::setTransport([](const engine::HttpRequest&) {
        static const engine::HttpClient::TransportAnswer picture = onePixelPicture();
        return std::optional<engine::HttpClient::TransportAnswer>(picture);
    });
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
