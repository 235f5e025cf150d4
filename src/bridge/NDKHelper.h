#pragma once

#include "bridge/NDKCallbackNode.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Ref;
}  // namespace engine

// The JSON message bridge to the platform layer. An envelope is
// {"calling_method_name": text, "calling_method_params": value}. Incoming envelopes are parsed and
// looked up on the platform's thread and their handler runs on the engine's main thread at the next
// frame; outgoing envelopes go to the platform sink synchronously on the caller's thread.
class NDKHelper {
public:
    // Receives every outgoing envelope as compact JSON text. On the device this is the platform's
    // "RecieveCppMessage"; on the desktop the platform layer registers one.
    using PlatformSink = std::function<void(const std::string& envelope)>;

    // Appends a handler; the first registered entry of a name is the one that answers it.
    static void AddSelector(const char* group, const char* name, NDKSelector selector, engine::Node* target);

    // Platform thread: parses one envelope and dispatches it. Never throws.
    static void HandleAndroidMessage(const std::string& text);
    // Posts the first matching handler's call to the main thread; unknown and empty names are dropped.
    static void HandleMessage(const std::string& name, const nlohmann::json& params);
    // The same, taking the parameters over instead of copying them.
    static void HandleMessage(const std::string& name, nlohmann::json&& params);

    // The one parse of the text that comes in over the bridge: envelopes and the JSON texts their
    // parameters carry. Text that is not JSON gives a discarded value (is_discarded()); so does
    // text nested deeper than engine::kMaxNesting, refused while it is parsed (before anything is
    // copied or converted), with *tooDeep set and a log line.
    static nlohmann::json parseIncoming(const std::string& text, bool* tooDeep = nullptr);

    static engine::Ref* GetRefFromJson(const nlohmann::json& value);
    // The same, moving the value's texts into the engine's strings (the value is left emptied).
    static engine::Ref* GetRefFromJson(nlohmann::json&& value);
    static nlohmann::json GetJsonFromRef(engine::Ref* object);

    // An empty sink unregisters.
    static void setPlatformSink(PlatformSink sink);
    // Delivers one envelope to the sink; false (logged once per missing period) when none is set.
    static bool sendToPlatform(const std::string& envelope);

    static std::vector<NDKCallbackNode> getSelectors();

private:
    static std::vector<NDKCallbackNode>& selectorList();
    static void dispatchEnvelope(const std::string& text);
    static void post(std::string_view name, nlohmann::json&& params);
};

// Sends one message to the platform layer; an empty name sends nothing. The parameters are not owned.
void SendMessageWithParams(const std::string& name, engine::Ref* params);

// The bridge's exported entry, called by the platform layer on its own thread with one UTF-8
// envelope. The environment and caller arguments are unused on platforms without a JVM.
extern "C" __attribute__((visibility("default"))) void
Java_com_gameclient_bridge_AndroidNDKHelper_CPPNativeCallHandler(void* env, void* caller, const char* message);
