// Feeds arbitrary text to the bridge's exported entry: as a whole envelope, and as the JSON texts of a
// socket answer, a push and an authentication answer; then runs the frame in which handlers run.
// The bridge's fast parse must read every text as the client's own reader does.
#include "bridge/FastJsonReader.h"
#include "bridge/NDKHelper.h"
#include "bridge/NativeHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "net/ZQHttpClient.h"
#include "net/ZQSocketClient.h"
#include "net/ZQSocketClientObserver.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using json = nlohmann::json;

namespace {

// Reads what it is given the way the client's observers do.
class ReadingObserver : public ZQSocketClientObserver {
public:
    void socketClientDidReceiveResponse(const engine::Value&, const json& response, const json& error) override {
        sink += ZQJson::getString(error, "message").size() + ZQJson::getObject(response, "data").size();
    }
    void socketClientDidReceiveRequest(const json& message) override {
        sink += ZQJson::getString(message, "method").size() + ZQJson::getInt64(message, "data");
    }
    int64_t sink = 0;
};

void deliver(const std::string& name, const json& params) {
    const std::string envelope = ZQJson::dump(json{{"calling_method_name", name}, {"calling_method_params", params}});
    Java_com_gameclient_bridge_AndroidNDKHelper_CPPNativeCallHandler(nullptr, nullptr, envelope.c_str());
}

bool prepare() {
    engine::setLogCapture([](const std::string&) {});
    NDKHelper::setPlatformSink([](const std::string&) {});
    static ReadingObserver observer;
    ZQSocketClient::getInstance()->addObserver(&observer);
    ZQHttpClient::getInstance();
    return true;
}

void expectTheClientReadersReading(const std::string& text) {
    const engine::JsonReader::Result fast = FastJsonReader::read(text);
    const engine::JsonReader::Result exact = engine::JsonReader::read(text);
    const bool same = fast.fault == exact.fault && fast.offset == exact.offset &&
                      fast.explanation == exact.explanation &&
                      (!fast.ok() || (fast.value == exact.value && fast.value.dump() == exact.value.dump()));
    if (!same) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = prepare();
    (void)prepared;
    const std::string text(reinterpret_cast<const char*>(data), size);
    expectTheClientReadersReading(text);

    Java_com_gameclient_bridge_AndroidNDKHelper_CPPNativeCallHandler(nullptr, nullptr, text.c_str());

    engine::Value id = ZQSocketClient::getInstance()->sendRequest("fuzz", json(), nullptr, [](ZQJsonResponse* r) {
        (void)ZQJson::getInt64(r->getResponse(), "money");
    });
    deliver("responseReceiveResponseSocket", {{"requestId", id.asString()}, {"response", text}, {"error", text}});
    deliver("responseReceiveResponseSocketDidReceiveMessage", {{"message", text}});
    deliver("responseReceiveResponseSocketDidAuth", {{"response", text}});
    deliver("responseReceiveResponseHttp", {{"requestId", "request_1"}, {"response", text}});

    engine::Director::getInstance()->mainLoop(1.0f / 60);
    return 0;
}
