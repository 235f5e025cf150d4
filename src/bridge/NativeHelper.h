/*
 * Declares the bridge between the game's C++ code and the platform layer. Requests return nothing:
 * an answer arrives later through a response handler and goes on to an object registered
 * beforehand. The HTTP proxy, the socket proxy and the delegate each have a pointer of their own,
 * so register the one concerned before sending a request whose answer matters.
 */
#pragma once

#include "engine/scene/Node.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {
// A forward declaration is enough because engine::Value appears here only by reference; code that
// builds or reads one includes the full header.
class Value;
}  // namespace engine

// Held as pointers only. Code that registers a derived object must include the receiver's own
// header, or the conversion to the base pointer does not compile.
class NativeHelperDelegate;
class NativeHttpReceiver;
class NativeSocketReceiver;

// Names every message exchanged with the platform layer: one operation per outgoing message and
// one bridge handler per incoming answer. Main thread only.
class NativeHelper : public engine::Node {
public:
    static constexpr const char* kGroup = "NativeHelper";

    static NativeHelper* getInstance();

    // Not owned: the transport proxies of the network layer register themselves for their answers.
    void setYWCCHttpClient(NativeHttpReceiver* httpClient) { httpClient_ = httpClient; }
    // Null until a proxy registers, so check it before use.
    NativeHttpReceiver* getYWCCHttpClient() const { return httpClient_; }
    // Not owned, as the HTTP receiver.
    void setYWCCSocketManager(NativeSocketReceiver* socketManager) { socketManager_ = socketManager; }
    NativeSocketReceiver* getYWCCSocketManager() const { return socketManager_; }
    // Not owned; receives the device, sign-in, country-code and purchase answers.
    void setDelegate(NativeHelperDelegate* delegate) { delegate_ = delegate; }
    NativeHelperDelegate* getDelegate() const { return delegate_; }

    // --- transport ---
    void createNativeHttpClient(const engine::Value& baseUrl);
    // The request id ties an answer to its request: NativeHttpReceiver takes one with the response
    // and with each progress report, so requests in flight together need different ids.
    void requestHttp(const engine::Value& requestId, const engine::Value& method, const engine::Value& path,
                     const nlohmann::json& params);
    void createNativeSocketManager(const engine::Value& url);
    void startSocketConnection();
    void authSocket(const nlohmann::json& authData);
    void closeSocket();
    void logout();
    void sendRequestBySocket(const engine::Value& requestId, const engine::Value& method, const nlohmann::json& params);

    // --- session, device and store ---
    void loginCallback();
    // Despite its name it gives no result here; the session state reaches the delegate through
    // didReceiveFacebookSession.
    void isLoggedInFacebook(const std::vector<std::string>& permissions);
    void logoutFacebook();
    void getDeviceIdentifier();
    void getAppVersion();
    void getDeviceCodeAndType();
    void showGeoDetail();
    void setBadgeNumber(int number);
    // The outcome, including a failed status, comes later through didReceiveInAppPurchase, so
    // returning from this call does not mean that anything was bought.
    void purchaseAndroidIap(const std::string& productCode, const std::string& payload);
    void requestShowAds();
    void trackPurchase(double amount);
    void trackEvent(const std::string& eventName, const nlohmann::json& data);
    void logToCrashLog(const std::string& message);
    void openStoreToDownloadNewVersion();
    void openLinkURL(const std::string& linkUrl);
    void openStoreToDownloadTolvexVip();
    void openMailToSendFeedback(const std::string& username);
    void showAlertDialogWithTextField();
    void openFacebookPage() {}
    void openFacebookMessage() {}

    // --- bridge handlers of the incoming answers ---
    void responseReceiveResponseHttp(engine::Node* sender, void* data);
    void responseReceiveProgressHttp(engine::Node* sender, void* data);
    void responseReceiveResponseSocket(engine::Node* sender, void* data);
    void responseReceiveResponseSocketDidOpen(engine::Node* sender, void* data);
    void responseReceiveResponseSocketDidAuth(engine::Node* sender, void* data);
    void responseReceiveResponseSocketDidClose(engine::Node* sender, void* data);
    void responseReceiveResponseSocketDidReceiveMessage(engine::Node* sender, void* data);
    void responseReceiveResponseSocketDidReceiveException(engine::Node* sender, void* data);
    void responseGetGeoTarget(engine::Node* sender, void* data);
    void responseGetAppVersion(engine::Node* sender, void* data);
    void responseIsLoggedInFacebook(engine::Node* sender, void* data);
    void responseGetDeviceCodeAndType(engine::Node* sender, void* data);
    void responseGetDeviceIdentifier(engine::Node* sender, void* data);
    void responseInAppPurchase(engine::Node* sender, void* data);

private:
    // Private, so that outside code has to go through getInstance().
    NativeHelper() = default;
    void initInstance();

    // Raw pointers that keep nothing alive: whoever registers must set its pointer back to null
    // before it is destroyed, or a later answer would reach a dead object.
    NativeHttpReceiver* httpClient_ = nullptr;
    NativeSocketReceiver* socketManager_ = nullptr;
    NativeHelperDelegate* delegate_ = nullptr;
};
