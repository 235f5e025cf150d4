// The HTTP answers the managers read: the password recovery requests of ZQHttpClient, answered
// through the bridge under the id the client gave each (as an answer, an error or a progress), and
// the picture downloads of ZQImageManager, answered through the engine's HTTP client with the fuzzed
// status and body.
//
// Input, as text: the first line names the request ("reset", "otp", "password" or "picture"; any
// other text is "reset"); the second is, for the recovery requests, "error" or "progress" to send
// the text so (anything else sends it as the "response"), and for a picture the status code; the
// rest is the text or the picture's bytes.
#include "FuzzClientSetup.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "net/ZQImageManager.h"
#include "net/ZQJsonResponse.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

using namespace fuzzclient;

namespace {

constexpr const char* kPictureUrl = "http://pictures.fuzz/avatar_3.png";

// What the transport answers the next picture download with.
engine::HttpClient::TransportAnswer& nextPicture() {
    static engine::HttpClient::TransportAnswer answer;
    return answer;
}

// Reads an answer the way the password recovery screen does.
void readAnswer(ZQJsonResponse* response) {
    if (!response) return;
    if (response->isSuccess()) {
        (void)ZQJson::getString(response->getResponse(), "message").size();
        (void)ZQJson::getInt64(response->getResponse(), "otp_expire");
    } else {
        (void)ZQJson::getString(response->getError(), "message").size();
    }
}

void sendRecovery(const std::string& which) {
    ZQHttpClient* http = ZQHttpClient::getInstance();
    if (which == "otp") {
        http->verifyOtpCode("123456", "0900000000", nullptr, readAnswer);
    } else if (which == "password") {
        http->resetPassword("secret1", "0900000000", "123456", nullptr, readAnswer);
    } else {
        http->registerResetPassword("0900000000", nullptr, readAnswer);
    }
}

void answerRecovery(const std::string& how, const std::string& text) {
    const std::string id = takeWaitingRequest("http");
    if (id.empty()) return;
    if (how == "progress") {
        deliver("responseReceiveProgressHttp", {{"requestId", id}, {"progress", text}});
        deliver("responseReceiveResponseHttp", {{"requestId", id}});
        return;
    }
    deliver("responseReceiveResponseHttp", {{"requestId", id}, {how == "error" ? "error" : "response", text}});
}

void downloadPicture(const std::string& status, const std::string& bytes) {
    nextPicture().responseCode = std::strtol(status.c_str(), nullptr, 10);
    nextPicture().data.assign(bytes.begin(), bytes.end());
    ZQImageManager* pictures = ZQImageManager::getInstance();
    pictures->removeImageFromCache(engine::Value(kPictureUrl));
    const engine::RefPtr<engine::Sprite> sprite(engine::Sprite::create());
    pictures->downloadImage(engine::Value(kPictureUrl), sprite.get(), [](engine::Texture2D* texture, const engine::Value&) {
        if (texture) (void)texture->getPixelsWide();
    });
    for (int frame = 0; frame < 3; ++frame) step(kFrame);
}

bool prepareHttp() {
    prepare("zq-fuzz-http");
    engine::HttpClient::setTransport([](const engine::HttpRequest&) {
        return std::optional<engine::HttpClient::TransportAnswer>(nextPicture());
    });
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = prepareHttp();
    (void)prepared;
    std::string text(reinterpret_cast<const char*>(data), size);
    const std::string which = takeLine(text);
    const std::string how = takeLine(text);
    if (which == "picture") {
        downloadPicture(how, text);
        return 0;
    }
    waitingRequests().clear();
    sendRecovery(which);
    answerRecovery(how, text);
    step(kFrame);
    return 0;
}
