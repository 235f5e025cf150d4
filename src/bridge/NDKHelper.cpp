/*
 * Carries JSON messages between the platform layer and the engine. Incoming text goes from
 * HandleAndroidMessage through dispatchEnvelope to post, which finds the handler and queues
 * runHandler for the main thread, where the parameters become engine objects and the handler is
 * called. dispatchEnvelope tries a one-pass read first and falls back to parseIncoming, which
 * tells the faults apart for the log. In the other direction SendMessageWithParams turns engine
 * objects into JSON and sendToPlatform gives the text to the registered sink. The handler list and
 * the sink are shared between threads, each behind its own mutex.
 */
#include "bridge/NDKHelper.h"

#include "bridge/FastJsonReader.h"

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

using json = nlohmann::json;

namespace {

const char* const kNameKey = "calling_method_name";
const char* const kParamsKey = "calling_method_params";

// Handlers are registered during start-up on the main thread; the lock only keeps late
// registrations (tests, tools) from racing the platform thread's look-up.
std::mutex& selectorMutex() {
    static std::mutex mutex;
    return mutex;
}

// Kept apart from the selector lock, so sending does not wait for a registration or a look-up.
std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

NDKHelper::PlatformSink& platformSink() {
    static NDKHelper::PlatformSink sink;
    return sink;
}

// Atomic because sendToPlatform reads and sets it after it has let go of the sink lock.
std::atomic<bool>& missingSinkLogged() {
    static std::atomic<bool> logged{false};
    return logged;
}

// Null, {} and [] count as empty; "", 0 and false are values and do not.
bool isEmptyValue(const json& value) {
    return value.is_null() || (value.is_object() && value.empty()) || (value.is_array() && value.empty());
}

// %g keeps six significant digits and drops trailing zeros: 2.50 gives "2.5", 1234567.0 gives
// "1.23457e+06".
std::string formatDouble(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

// Booleans and numbers as the engine's strings hold them.
std::string scalarText(const json& value) {
    if (value.is_boolean()) {
        return value.get<bool>() ? "1" : "0";
    }
    // Must come before the signed test, which is true for unsigned numbers too:
    // 18446744073709551615 read as int64_t would come out as -1.
    if (value.is_number_unsigned()) {
        return std::to_string(value.get<uint64_t>());
    }
    if (value.is_number_integer()) {
        return std::to_string(value.get<int64_t>());
    }
    return formatDouble(value.get<double>());
}

// Overload resolution picks this one for a mutable value; the string left behind is unspecified,
// so a text can be taken only once.
std::string&& textOf(json& value) {
    return std::move(value.get_ref<std::string&>());
}

const std::string& textOf(const json& value) {
    return value.get_ref<const std::string&>();
}

// Json is json (its texts are moved out) or const json (they are copied).
template <typename Json>
engine::Ref* refFromJson(Json& value) {
    // An empty value has no engine object, so empty members and elements vanish: [null,5] becomes
    // an array with "5" at index 0, shifting what follows. The test comes before the walk, so
    // {"a":null} is not empty and still gives a dictionary, one without members.
    if (isEmptyValue(value)) {
        return nullptr;
    }
    if (value.is_object()) {
        engine::Dictionary* dictionary = engine::Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (engine::Ref* member = refFromJson(it.value())) {
                dictionary->setObject(member, it.key());
            }
        }
        return dictionary;
    }
    if (value.is_array()) {
        engine::Array* array = engine::Array::create();
        for (auto& element : value) {
            if (engine::Ref* converted = refFromJson(element)) {
                array->addObject(converted);
            }
        }
        return array;
    }
    if (value.is_string()) {
        return engine::String::create(textOf(value));
    }
    if (value.is_boolean() || value.is_number()) {
        return engine::String::create(scalarText(value));
    }
    return nullptr;
}

// Returns a copy, so the entry stays usable after the caller has released the lock on the list.
std::optional<NDKCallbackNode> findFirst(const std::vector<NDKCallbackNode>& list, std::string_view name) {
    for (const NDKCallbackNode& entry : list) {
        if (entry.answers(name)) {
            return entry;
        }
    }
    return std::nullopt;
}

void runHandler(const NDKCallbackNode& entry, json&& params) {
    engine::Ref* value = NDKHelper::GetRefFromJson(std::move(params));
    // The extra reference keeps the value alive for the whole call. Since the catch blocks below
    // swallow what a handler throws, the balancing autorelease is reached on every outcome, and
    // nothing unwinds into the scheduler.
    if (value) {
        value->retain();
    }
    engine::Node* target = entry.getTarget();
    try {
        (static_cast<engine::Ref*>(target)->*entry.getSelector())(target, value);
    } catch (const json::exception& e) {
        engine::log("bridge: handler of %s failed (JSON error %d)", entry.getName().c_str(), e.id);
    } catch (const std::exception&) {
        engine::log("bridge: handler of %s failed with an exception", entry.getName().c_str());
    } catch (...) {
        engine::log("bridge: handler of %s failed", entry.getName().c_str());
    }
    if (value) {
        value->autorelease();
    }
}

}  // namespace

// Hands out the bare list without locking; callers hold selectorMutex for as long as they use the
// reference, because an append can move the entries.
std::vector<NDKCallbackNode>& NDKHelper::selectorList() {
    static std::vector<NDKCallbackNode> list;
    return list;
}

std::vector<NDKCallbackNode> NDKHelper::getSelectors() {
    std::lock_guard<std::mutex> lock(selectorMutex());
    return selectorList();
}

void NDKHelper::AddSelector(const char* group, const char* name, NDKSelector selector, engine::Node* target) {
    std::lock_guard<std::mutex> lock(selectorMutex());
    selectorList().emplace_back(group, name, selector, target);
}

void NDKHelper::dispatchEnvelope(const std::string& text) {
    if (FastJsonReader::readEnvelope(text, kNameKey, kParamsKey, post)) {
        return;
    }
    bool tooDeep = false;
    json envelope = NDKHelper::parseIncoming(text, &tooDeep);
    // Tested before is_discarded(), as a refused text is discarded too and parseIncoming has
    // already logged it.
    if (tooDeep) {
        return;
    }
    if (envelope.is_discarded()) {
        engine::log("bridge: dropped an incoming message that is not JSON (%zu bytes)", text.size());
        return;
    }
    // Null, {} and [] are ignored without a log line; other roots that are not objects, such as 5
    // or [1], are reported below.
    if (isEmptyValue(envelope)) {
        return;
    }
    if (!envelope.is_object()) {
        engine::log("bridge: dropped an incoming message whose root is a %s, not an object", envelope.type_name());
        return;
    }
    auto nameIt = envelope.find(kNameKey);
    if (nameIt == envelope.end() || !nameIt->is_string()) {
        engine::log("bridge: dropped an incoming message without a text \"%s\"", kNameKey);
        return;
    }
    // Absent parameters become null. Moving them out of the local envelope leaves the name, a
    // separate member, intact.
    auto paramsIt = envelope.find(kParamsKey);
    NDKHelper::HandleMessage(nameIt->get_ref<const std::string&>(),
                             paramsIt == envelope.end() ? json() : std::move(*paramsIt));
}

// Posts the first matching handler's call to the main thread; unknown and empty names are dropped.
void NDKHelper::post(std::string_view name, json&& params) {
    if (name.empty()) {
        return;
    }
    // The entry is copied out so that the lock ends before the scheduler is called.
    std::optional<NDKCallbackNode> entry;
    {
        std::lock_guard<std::mutex> lock(selectorMutex());
        entry = findFirst(selectorList(), name);
    }
    if (!entry) {
        return;
    }
    // The closure owns its entry and parameters, since the name view and the platform's text may
    // be gone by the time it runs. It is mutable so the parameters can be moved out, which suits a
    // single run.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [entry = *entry, params = std::move(params)]() mutable { runHandler(entry, std::move(params)); });
}

// Everything is caught here because the caller is the extern "C" entry, and an exception must not
// leave it for foreign code.
void NDKHelper::HandleAndroidMessage(const std::string& text) {
    try {
        dispatchEnvelope(text);
    } catch (...) {
        engine::log("bridge: dropped an incoming message that could not be dispatched (%zu bytes)", text.size());
    }
}

void NDKHelper::HandleMessage(const std::string& name, const json& params) {
    HandleMessage(name, json(params));
}

void NDKHelper::HandleMessage(const std::string& name, json&& params) {
    post(name, std::move(params));
}

json NDKHelper::parseIncoming(const std::string& text, bool* tooDeep) {
    engine::JsonReader::Result parsed = FastJsonReader::read(text);
    const bool refused = parsed.fault == engine::JsonReader::Fault::TooDeep;
    if (refused) {
        engine::log("bridge: refused an incoming text nested deeper than %d levels (%zu bytes)", engine::kMaxNesting,
                    text.size());
    }
    if (tooDeep) {
        *tooDeep = refused;
    }
    // The explicit move is needed: a member of a local is not moved implicitly on return.
    return std::move(parsed.value);
}

engine::Ref* NDKHelper::GetRefFromJson(const json& value) {
    return refFromJson(value);
}

// Inside the body value is a mutable lvalue, so the template is built for plain json and moves the
// texts; the const overload copies them.
engine::Ref* NDKHelper::GetRefFromJson(json&& value) {
    return refFromJson(value);
}

// Not an exact inverse of GetRefFromJson: numbers and booleans come back as text (5 as "5"), and
// an empty container becomes null. Here empty members stay, as null, rather than vanish. A null
// pointer or an object of another type gives the number 0.
json NDKHelper::GetJsonFromRef(engine::Ref* object) {
    if (auto* dictionary = dynamic_cast<engine::Dictionary*>(object)) {
        if (dictionary->count() == 0) {
            return json();
        }
        json out = json::object();
        for (const std::string& key : dictionary->allKeys()) {
            out[key] = GetJsonFromRef(dictionary->objectForKey(key));
        }
        return out;
    }
    if (auto* array = dynamic_cast<engine::Array*>(object)) {
        if (array->count() == 0) {
            return json();
        }
        json out = json::array();
        for (engine::Ref* element : *array) {
            out.push_back(GetJsonFromRef(element));
        }
        return out;
    }
    if (auto* text = dynamic_cast<engine::String*>(object)) {
        return text->getString();
    }
    return 0;
}

void NDKHelper::setPlatformSink(PlatformSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    platformSink() = std::move(sink);
    // Starts a new missing period, so that unregistering a sink later is logged again.
    missingSinkLogged() = false;
}

bool NDKHelper::sendToPlatform(const std::string& envelope) {
    // The sink is called on a copy, outside the lock, so it may send or register again without
    // deadlock. A replaced sink can therefore still be running when setPlatformSink returns.
    PlatformSink sink;
    {
        std::lock_guard<std::mutex> lock(sinkMutex());
        sink = platformSink();
    }
    if (!sink) {
        // exchange returns the old flag, so of several threads arriving together only one logs.
        if (!missingSinkLogged().exchange(true)) {
            engine::log("bridge: no platform receiver is registered; outgoing messages are not sent");
        }
        return false;
    }
    sink(envelope);
    return true;
}

void SendMessageWithParams(const std::string& name, engine::Ref* params) {
    if (name.empty()) {
        return;
    }
    json envelope = json::object();
    envelope[kNameKey] = name;
    // Null parameters leave the member out; an empty dictionary sends it as null.
    if (params) {
        envelope[kParamsKey] = NDKHelper::GetJsonFromRef(params);
    }
    NDKHelper::sendToPlatform(ZQJson::dump(envelope));
}

extern "C" void Java_com_gameclient_bridge_AndroidNDKHelper_CPPNativeCallHandler(void* /*env*/, void* /*caller*/,
                                                                                const char* message) {
    if (!message) {
        return;
    }
    NDKHelper::HandleAndroidMessage(message);
}
