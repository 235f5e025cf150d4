/*
 * Turns the client's calls into named bridge messages and passes the platform's answers on to
 * whoever takes them. Outgoing methods go through sendWith, which packs texts into a dictionary;
 * structured data travels as JSON text inside one member. Answers arrive through the handlers that
 * initInstance registers with NDKHelper, which runs them on the main thread. Transport answers are
 * read through the Answer class and go to httpClient_ or socketManager_, the others to delegate_.
 * Each handler checks its receiver first and drops the answer when there is none.
 */
#include "bridge/NativeHelper.h"

#include "bridge/NDKHelper.h"
#include "bridge/NativeHelperDelegate.h"
#include "bridge/NativeHttpReceiver.h"
#include "bridge/NativeSocketReceiver.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

using json = nlohmann::json;

namespace {

using Members = std::initializer_list<std::pair<const char*, std::string>>;

// Every member goes out as text, whatever its type was. With no members the dictionary is empty,
// which the bridge turns into null, so the envelope carries "calling_method_params": null. The
// message is sent before this returns, so the list's temporaries live long enough.
void sendWith(const char* name, Members members) {
    engine::Dictionary* params = engine::Dictionary::create();
    for (const auto& member : members) {
        params->setObject(engine::String::create(member.second), member.first);
    }
    SendMessageWithParams(name, params);
}

bool isEmptyJson(const json& value) {
    return value.is_null() || (value.is_object() && value.empty()) || (value.is_array() && value.empty());
}

// The pointer must be the engine::Ref* that the bridge passed as void*, since only a cast back to
// that same type is valid. Absent or empty parameters arrive as null, and those that were not an
// object fail the dynamic cast; both give null.
engine::Dictionary* asDictionary(void* data) {
    return dynamic_cast<engine::Dictionary*>(static_cast<engine::Ref*>(data));
}

// Accepts a null answer, so handlers can read members without checking what asDictionary gave.
std::string readText(engine::Dictionary* answer, const char* key) {
    return answer ? answer->valueForKey(key) : std::string();
}

// The bridge has already turned JSON true and false into "1" and "0"; the text "false" is accepted
// as well. Any other non-empty text is true, and a missing answer is false.
bool readBool(engine::Dictionary* answer, const char* key) {
    const std::string text = readText(answer, key);
    return !(text.empty() || text == "0" || text == "false");
}

// The parameters of one transport answer: texts, some of them JSON values as text.
class Answer {
public:
    // Borrows both pointers without retaining: the bridge holds the dictionary for the length of
    // the handler call, so an Answer must not outlive that call.
    Answer(void* data, const char* messageName) : answer_(asDictionary(data)), messageName_(messageName) {}

    const char* name() const { return messageName_; }
    std::string text(const char* key) const { return readText(answer_, key); }
    // A numeric id has become text on its way through the bridge: 42 is given back as "42".
    engine::Value id() const { return engine::Value(text("requestId")); }

    // Absent gives null, and so does a text that does not parse or is nested too deep; the flags
    // say which of the two it was.
    json jsonText(const char* key, bool* tooDeep = nullptr, bool* notJson = nullptr) const {
        // Only a text member is parsed. One that the platform sent as a nested object or array is
        // a dictionary or array by now, fails the cast and reads as absent.
        const auto* text = answer_ ? dynamic_cast<engine::String*>(answer_->objectForKey(key)) : nullptr;
        if (!text) {
            return json();
        }
        bool refused = false;
        json value = NDKHelper::parseIncoming(text->getString(), &refused);
        // The flag is or-ed, not assigned, so one variable can collect the outcome of several
        // reads; the caller must start it at false.
        if (tooDeep) {
            *tooDeep = *tooDeep || refused;
        }
        if (value.is_discarded()) {
            // A text nested too deep was already logged by parseIncoming, so only the other fault
            // is logged here.
            if (!refused) {
                engine::log("NativeHelper: \"%s\" of %s is not JSON", key, messageName_);
                if (notJson) *notJson = true;
            }
            return json();
        }
        return value;
    }

    // The "response" and "error" of an answer to a request. When either cannot be read (not JSON,
    // or nested too deep) the request gets an error answer in its place: an unreadable error is
    // still an error, an unreadable result is no success, and nothing waits for the answer for good.
    std::pair<json, json> responseAndError() const {
        // One flag serves both faults of both members. It is only ever raised, so the unspecified
        // order in which the two arguments are evaluated makes no difference.
        bool unreadable = false;
        std::pair<json, json> parts(jsonText("response", &unreadable, &unreadable),
                                    jsonText("error", &unreadable, &unreadable));
        if (unreadable) {
            engine::log("NativeHelper: %s of \"%.64s\" refused; the request gets an error answer", messageName_,
                        text("requestId").c_str());
            // Both halves are replaced, not just the unreadable one: a readable response beside
            // the error text "{oops" becomes a null response with {"message": "err:unknown"}, so
            // it cannot pass for a success.
            parts = {json(), json{{"message", "err:unknown"}}};
        }
        return parts;
    }

private:
    engine::Dictionary* answer_;
    const char* messageName_;
};

// The proxy an answer goes to; an answer that arrives before its proxy is registered is dropped.
template <typename Proxy>
Proxy* receiver(Proxy* proxy, const Answer& answer) {
    if (!proxy) {
        engine::log("NativeHelper: %s dropped, no proxy is registered for it", answer.name());
    }
    return proxy;
}

// The longest 32-bit value, "-2147483648", takes 12 bytes with its terminator, so 16 are enough.
std::string formatInt(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

// %f writes six decimals and no exponent: 4.99 gives "4.990000". The largest double has 309 digits
// before the point, so sign, point, decimals and terminator bring it to 318 bytes, within the
// buffer.
std::string formatFixed(double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

}  // namespace

NativeHelper* NativeHelper::getInstance() {
    // The language runs this initialiser once, even when threads race for it. Neither init() nor
    // initInstance() may call getInstance(), because re-entering an initialiser that is still
    // running is undefined. The static is a plain pointer, so the object is not destroyed at exit
    // and the bridge's pointers to it stay valid.
    static NativeHelper* instance = [] {
        auto* helper = new NativeHelper();
        helper->init();
        helper->initInstance();
        return helper;
    }();
    return instance;
}

// Meant to run once: a second run would append the same names again, and the bridge would go on
// using the first entries. An answer that arrives before its name is registered here is dropped by
// the bridge.
void NativeHelper::initInstance() {
    using Handler = void (NativeHelper::*)(engine::Node*, void*);
    static const std::pair<const char*, Handler> handlers[] = {
        {"responseReceiveResponseHttp", &NativeHelper::responseReceiveResponseHttp},
        {"responseReceiveProgressHttp", &NativeHelper::responseReceiveProgressHttp},
        {"responseReceiveResponseSocket", &NativeHelper::responseReceiveResponseSocket},
        {"responseReceiveResponseSocketDidOpen", &NativeHelper::responseReceiveResponseSocketDidOpen},
        {"responseReceiveResponseSocketDidAuth", &NativeHelper::responseReceiveResponseSocketDidAuth},
        {"responseReceiveResponseSocketDidClose", &NativeHelper::responseReceiveResponseSocketDidClose},
        {"responseReceiveResponseSocketDidReceiveMessage", &NativeHelper::responseReceiveResponseSocketDidReceiveMessage},
        {"responseReceiveResponseSocketDidReceiveException",
         &NativeHelper::responseReceiveResponseSocketDidReceiveException},
        {"responseGetGeoTarget", &NativeHelper::responseGetGeoTarget},
        {"responseGetAppVersion", &NativeHelper::responseGetAppVersion},
        {"responseIsLoggedInFacebook", &NativeHelper::responseIsLoggedInFacebook},
        {"responseGetDeviceCodeAndType", &NativeHelper::responseGetDeviceCodeAndType},
        {"responseGetDeviceIdentifier", &NativeHelper::responseGetDeviceIdentifier},
        {"responseInAppPurchase", &NativeHelper::responseInAppPurchase},
    };
    for (const auto& handler : handlers) {
        // The cast to a base-class member pointer is valid because the target is this very object,
        // a NativeHelper, when the bridge calls through it. Names are matched byte for byte, so
        // they must equal what the platform sends.
        NDKHelper::AddSelector(kGroup, handler.first, static_cast<NDKSelector>(handler.second), this);
    }
}

// --- outgoing -----------------------------------------------------------------------------------

void NativeHelper::createNativeHttpClient(const engine::Value& baseUrl) {
    sendWith("createNativeHttpClient", {{"baseUrlString", baseUrl.asString()}});
}

// The id is sent along so that the answer, which carries a "requestId" of its own, can be matched
// to the request. The parameters are JSON text inside a JSON envelope, so the receiver parses
// twice; they are sent even when empty, unlike those of sendRequestBySocket.
void NativeHelper::requestHttp(const engine::Value& requestId, const engine::Value& method, const engine::Value& path,
                               const json& params) {
    sendWith("requestHttp", {{"requestId", requestId.asString()},
                             {"method", method.asString()},
                             {"urlString", path.asString()},
                             {"params", ZQJson::dump(params)}});
}

void NativeHelper::createNativeSocketManager(const engine::Value& url) {
    sendWith("createNativeSocketManager", {{"baseUrlString", url.asString()}});
}

void NativeHelper::startSocketConnection() {
    sendWith("startSocketConnection", {});
}

// The data goes as one JSON text under a single key, even when it is empty.
void NativeHelper::authSocket(const json& authData) {
    sendWith("authSocket", {{"auth_data", ZQJson::dump(authData)}});
}

void NativeHelper::closeSocket() {
    sendWith("closeSocket", {});
}

void NativeHelper::logout() {
    sendWith("logout", {});
}

void NativeHelper::sendRequestBySocket(const engine::Value& requestId, const engine::Value& method,
                                       const json& params) {
    // Null, {} and [] leave "params" out altogether, so the platform sees an absent member rather
    // than an empty JSON text.
    if (isEmptyJson(params)) {
        sendWith("sendRequestBySocket", {{"requestId", requestId.asString()}, {"method", method.asString()}});
        return;
    }
    sendWith("sendRequestBySocket", {{"requestId", requestId.asString()},
                                     {"method", method.asString()},
                                     {"params", ZQJson::dump(params)}});
}

void NativeHelper::loginCallback() {
    sendWith("loginCallback", {});
}

// The list is sent as the text of a JSON array; an empty list still sends the member, holding an
// empty array.
void NativeHelper::isLoggedInFacebook(const std::vector<std::string>& permissions) {
    sendWith("isLoggedInFacebook", {{"permissions", ZQJson::dump(json(permissions))}});
}

void NativeHelper::logoutFacebook() {
    sendWith("logoutFacebook", {});
}

void NativeHelper::getDeviceIdentifier() {
    sendWith("getDeviceIdentifier", {});
}

void NativeHelper::getAppVersion() {
    sendWith("getAppVersion", {});
}

void NativeHelper::getDeviceCodeAndType() {
    sendWith("getDeviceCodeAndType", {});
}

void NativeHelper::showGeoDetail() {
    sendWith("showGeoDetail", {});
}

// The number crosses as text, 3 as "3", like every other member.
void NativeHelper::setBadgeNumber(int number) {
    sendWith("setBadgeNumber", {{"number", formatInt(number)}});
}

// The message name and keys here do not follow the method's name; the platform sees only these
// strings, so renaming the method leaves the message unchanged.
void NativeHelper::purchaseAndroidIap(const std::string& productCode, const std::string& payload) {
    sendWith("request_inapp_purchase", {{"AVA_PRODUCT_ID", productCode}, {"AVA_PRODUCT_PAYLOAD", payload}});
}

void NativeHelper::requestShowAds() {
    sendWith("requestShowAds", {});
}

void NativeHelper::trackPurchase(double amount) {
    sendWith("trackPurchase", {{"amount", formatFixed(amount)}});
}

// Empty data is left out, as in sendRequestBySocket, and the event goes with its name alone.
void NativeHelper::trackEvent(const std::string& eventName, const json& data) {
    if (isEmptyJson(data)) {
        sendWith("trackEvent", {{"event_name", eventName}});
        return;
    }
    sendWith("trackEvent", {{"event_name", eventName}, {"data", ZQJson::dump(data)}});
}

void NativeHelper::logToCrashLog(const std::string& message) {
    sendWith("logToCrashLog", {{"message", message}});
}

void NativeHelper::openStoreToDownloadNewVersion() {
    sendWith("openStoreToDownloadNewVersion", {});
}

void NativeHelper::openLinkURL(const std::string& linkUrl) {
    sendWith("openLinkURL", {{"link_url", linkUrl}});
}

void NativeHelper::openStoreToDownloadTolvexVip() {
    sendWith("openStoreToDownloadTolvexVip", {});
}

void NativeHelper::openMailToSendFeedback(const std::string& username) {
    sendWith("openMailToSendFeedback", {{"username", username}});
}

void NativeHelper::showAlertDialogWithTextField() {
    sendWith("showAlertDialogWithTextField", {});
}

// --- transport answers --------------------------------------------------------------------------

void NativeHelper::responseReceiveResponseHttp(engine::Node*, void* data) {
    const Answer answer(data, "responseReceiveResponseHttp");
    // The receiver is checked before the texts are parsed, so no parse is spent on an answer that
    // is dropped.
    if (NativeHttpReceiver* http = receiver(httpClient_, answer)) {
        const auto [response, error] = answer.responseAndError();
        http->receiveResponse(answer.id(), response, error);
    }
}

void NativeHelper::responseReceiveProgressHttp(engine::Node*, void* data) {
    const Answer answer(data, "responseReceiveProgressHttp");
    if (NativeHttpReceiver* http = receiver(httpClient_, answer)) {
        // strtof gives 0 for an absent or non-numeric text. A JSON number such as 0.5 was written
        // as "0.5" by the bridge and is read back here.
        http->receiveProgress(answer.id(), std::strtof(answer.text("progress").c_str(), nullptr));
    }
}

void NativeHelper::responseReceiveResponseSocket(engine::Node*, void* data) {
    const Answer answer(data, "responseReceiveResponseSocket");
    if (NativeSocketReceiver* socket = receiver(socketManager_, answer)) {
        // Not const, unlike in the HTTP handler: moving from const values would quietly copy them.
        auto [response, error] = answer.responseAndError();
        socket->receiveResponseSocket(answer.id(), std::move(response), std::move(error));
    }
}

void NativeHelper::responseReceiveResponseSocketDidOpen(engine::Node*, void* data) {
    const Answer answer(data, "responseReceiveResponseSocketDidOpen");
    if (NativeSocketReceiver* socket = receiver(socketManager_, answer)) {
        // The event carries nothing that is read; the Answer only names the message in the log
        // when no receiver is set.
        socket->receiveResponseSocketDidOpen();
    }
}

void NativeHelper::responseReceiveResponseSocketDidAuth(engine::Node*, void* data) {
    const Answer answer(data, "responseReceiveResponseSocketDidAuth");
    if (NativeSocketReceiver* socket = receiver(socketManager_, answer)) {
        // Reading both parts together matters here too: an unreadable sign-in result reaches the
        // receiver as an error, not as a null response without one.
        const auto [response, error] = answer.responseAndError();
        socket->receiveResponseSocketDidAuth(response, error);
    }
}

void NativeHelper::responseReceiveResponseSocketDidClose(engine::Node*, void* data) {
    const Answer answer(data, "responseReceiveResponseSocketDidClose");
    if (NativeSocketReceiver* socket = receiver(socketManager_, answer)) {
        // Absent or unreadable close data arrives as null, and the close itself is still reported.
        socket->receiveResponseSocketDidClose(answer.jsonText("close_data"));
    }
}

void NativeHelper::responseReceiveResponseSocketDidReceiveMessage(engine::Node*, void* data) {
    const Answer answer(data, "responseReceiveResponseSocketDidReceiveMessage");
    if (NativeSocketReceiver* socket = receiver(socketManager_, answer)) {
        bool tooDeep = false;
        json message = answer.jsonText("message", &tooDeep);
        // Only a push nested too deep is dropped. One that is not JSON has been logged by jsonText
        // and goes on to the receiver as null, as does an absent message.
        if (tooDeep) {
            engine::log("NativeHelper: dropped a push nested too deep");
            return;
        }
        socket->receiveResponseSocketDidReceiveMessage(message);
    }
}

void NativeHelper::responseReceiveResponseSocketDidReceiveException(engine::Node*, void* data) {
    const Answer answer(data, "responseReceiveResponseSocketDidReceiveException");
    if (NativeSocketReceiver* socket = receiver(socketManager_, answer)) {
        // The exception is reported even when its error text is absent or unreadable; the receiver
        // then gets null.
        socket->receiveResponseSocketDidReceiveException(answer.jsonText("error"));
    }
}

// --- device, sign-in, country-code and purchase answers -------------------------------------------

void NativeHelper::responseGetGeoTarget(engine::Node*, void* data) {
    // With no delegate the answer is dropped without a log line, unlike the transport answers
    // above; the same holds for the handlers that follow.
    if (delegate_) {
        delegate_->didReceiveGeoTarget(readText(asDictionary(data), "geo_target"));
    }
}

void NativeHelper::responseGetAppVersion(engine::Node*, void* data) {
    if (delegate_) {
        delegate_->didReceiveAppVersion(readText(asDictionary(data), "app_version"));
    }
}

void NativeHelper::responseIsLoggedInFacebook(engine::Node*, void* data) {
    if (!delegate_) {
        return;
    }
    engine::Dictionary* answer = asDictionary(data);
    // An absent, empty, "0" or "false" result means no session, and the other members are then not
    // read, so a token sent beside a negative result goes no further.
    if (!readBool(answer, "result")) {
        delegate_->didReceiveFacebookSession(false, "", "", "", "");
        return;
    }
    delegate_->didReceiveFacebookSession(true, readText(answer, "access_token"), readText(answer, "user_id"),
                                         readText(answer, "username"), readText(answer, "avatar"));
}

void NativeHelper::responseGetDeviceCodeAndType(engine::Node*, void* data) {
    if (delegate_) {
        // Cast once for both reads; a null answer still reaches the delegate.
        engine::Dictionary* answer = asDictionary(data);
        delegate_->didReceiveDeviceCodeAndType(readText(answer, "device_code"), readText(answer, "device_type"));
    }
}

void NativeHelper::responseGetDeviceIdentifier(engine::Node*, void* data) {
    if (delegate_) {
        delegate_->didReceiveDeviceIdentifier(readText(asDictionary(data), "device_identifier"));
    }
}

void NativeHelper::responseInAppPurchase(engine::Node*, void* data) {
    if (!delegate_) {
        return;
    }
    engine::Dictionary* answer = asDictionary(data);
    const std::string status = readText(answer, "IAP_STATUS");
    const std::string message = readText(answer, "IAP_MSG");
    // The match is exact, so "Success" or an empty status takes the path below. Status and message
    // are passed on either way, but the item id and signed data only with "success".
    if (status == "success") {
        delegate_->didReceiveInAppPurchase(status, message, readText(answer, "IAP_ITEM_ID"),
                                           readText(answer, "IAP_SIGN_DATA"));
        return;
    }
    delegate_->didReceiveInAppPurchase(status, message, "", "");
}
