#include "bridge/NativeHelper.h"

#include "bridge/NDKHelper.h"
#include "bridge/NativeHelperDelegate.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "net/YWCCHttpClient.h"
#include "net/YWCCSocketManager.h"
#include "net/ZQJsonResponse.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>

using json = nlohmann::json;

namespace {

using Members = std::initializer_list<std::pair<const char*, std::string>>;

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

engine::Dictionary* asDictionary(void* data) {
    return dynamic_cast<engine::Dictionary*>(static_cast<engine::Ref*>(data));
}

bool hasText(engine::Dictionary* answer, const char* key) {
    return answer && dynamic_cast<engine::String*>(answer->objectForKey(key)) != nullptr;
}

std::string readText(engine::Dictionary* answer, const char* key) {
    return answer ? answer->valueForKey(key) : std::string();
}

// The platform sends JSON values as text; one that does not parse counts as absent.
json readJsonText(engine::Dictionary* answer, const char* key, const char* messageName) {
    if (!hasText(answer, key)) {
        return json();
    }
    json value = ZQJson::parse(answer->valueForKey(key));
    if (value.is_discarded()) {
        engine::log("NativeHelper: \"%s\" of %s is not JSON; treated as absent", key, messageName);
        return json();
    }
    return value;
}

bool readBool(engine::Dictionary* answer, const char* key) {
    const std::string text = readText(answer, key);
    return !(text.empty() || text == "0" || text == "false");
}

void logNoReceiver(const char* messageName) {
    engine::log("NativeHelper: %s dropped, no proxy is registered for it", messageName);
}

std::string formatInt(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

std::string formatFixed(double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

}  // namespace

NativeHelper* NativeHelper::getInstance() {
    static NativeHelper* instance = [] {
        auto* helper = new NativeHelper();
        helper->init();
        helper->initInstance();
        return helper;
    }();
    return instance;
}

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
        NDKHelper::AddSelector(kGroup, handler.first, static_cast<NDKSelector>(handler.second), this);
    }
}

// --- outgoing -----------------------------------------------------------------------------------

void NativeHelper::createNativeHttpClient(const engine::Value& baseUrl) {
    sendWith("createNativeHttpClient", {{"baseUrlString", baseUrl.asString()}});
}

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

void NativeHelper::setBadgeNumber(int number) {
    sendWith("setBadgeNumber", {{"number", formatInt(number)}});
}

void NativeHelper::purchaseAndroidIap(const std::string& productCode, const std::string& payload) {
    sendWith("request_inapp_purchase", {{"AVA_PRODUCT_ID", productCode}, {"AVA_PRODUCT_PAYLOAD", payload}});
}

void NativeHelper::requestShowAds() {
    sendWith("requestShowAds", {});
}

void NativeHelper::trackPurchase(double amount) {
    sendWith("trackPurchase", {{"amount", formatFixed(amount)}});
}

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
    if (!httpClient_) {
        return logNoReceiver("responseReceiveResponseHttp");
    }
    engine::Dictionary* answer = asDictionary(data);
    httpClient_->receiveResponse(engine::Value(readText(answer, "requestId")),
                                 readJsonText(answer, "response", "responseReceiveResponseHttp"),
                                 readJsonText(answer, "error", "responseReceiveResponseHttp"));
}

void NativeHelper::responseReceiveProgressHttp(engine::Node*, void* data) {
    if (!httpClient_) {
        return logNoReceiver("responseReceiveProgressHttp");
    }
    engine::Dictionary* answer = asDictionary(data);
    const std::string progress = readText(answer, "progress");
    httpClient_->receiveProgress(engine::Value(readText(answer, "requestId")), std::strtof(progress.c_str(), nullptr));
}

void NativeHelper::responseReceiveResponseSocket(engine::Node*, void* data) {
    if (!socketManager_) {
        return logNoReceiver("responseReceiveResponseSocket");
    }
    engine::Dictionary* answer = asDictionary(data);
    socketManager_->receiveResponseSocket(engine::Value(readText(answer, "requestId")),
                                          readJsonText(answer, "response", "responseReceiveResponseSocket"),
                                          readJsonText(answer, "error", "responseReceiveResponseSocket"));
}

void NativeHelper::responseReceiveResponseSocketDidOpen(engine::Node*, void*) {
    if (!socketManager_) {
        return logNoReceiver("responseReceiveResponseSocketDidOpen");
    }
    socketManager_->receiveResponseSocketDidOpen();
}

void NativeHelper::responseReceiveResponseSocketDidAuth(engine::Node*, void* data) {
    if (!socketManager_) {
        return logNoReceiver("responseReceiveResponseSocketDidAuth");
    }
    engine::Dictionary* answer = asDictionary(data);
    socketManager_->receiveResponseSocketDidAuth(
        ZQJsonResponse::create(readJsonText(answer, "response", "responseReceiveResponseSocketDidAuth"),
                               readJsonText(answer, "error", "responseReceiveResponseSocketDidAuth")));
}

void NativeHelper::responseReceiveResponseSocketDidClose(engine::Node*, void* data) {
    if (!socketManager_) {
        return logNoReceiver("responseReceiveResponseSocketDidClose");
    }
    socketManager_->receiveResponseSocketDidClose(
        readJsonText(asDictionary(data), "close_data", "responseReceiveResponseSocketDidClose"));
}

void NativeHelper::responseReceiveResponseSocketDidReceiveMessage(engine::Node*, void* data) {
    if (!socketManager_) {
        return logNoReceiver("responseReceiveResponseSocketDidReceiveMessage");
    }
    socketManager_->receiveResponseSocketDidReceiveMessage(
        readJsonText(asDictionary(data), "message", "responseReceiveResponseSocketDidReceiveMessage"));
}

void NativeHelper::responseReceiveResponseSocketDidReceiveException(engine::Node*, void* data) {
    if (!socketManager_) {
        return logNoReceiver("responseReceiveResponseSocketDidReceiveException");
    }
    socketManager_->receiveResponseSocketDidReceiveException(
        readJsonText(asDictionary(data), "error", "responseReceiveResponseSocketDidReceiveException"));
}

// --- device, sign-in, country-code and purchase answers -------------------------------------------

void NativeHelper::responseGetGeoTarget(engine::Node*, void* data) {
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
    if (!readBool(answer, "result")) {
        delegate_->didReceiveFacebookSession(false, "", "", "", "");
        return;
    }
    delegate_->didReceiveFacebookSession(true, readText(answer, "access_token"), readText(answer, "user_id"),
                                         readText(answer, "username"), readText(answer, "avatar"));
}

void NativeHelper::responseGetDeviceCodeAndType(engine::Node*, void* data) {
    if (delegate_) {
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
    if (status == "success") {
        delegate_->didReceiveInAppPurchase(status, message, readText(answer, "IAP_ITEM_ID"),
                                           readText(answer, "IAP_SIGN_DATA"));
        return;
    }
    delegate_->didReceiveInAppPurchase(status, message, "", "");
}
