#pragma once

#include <string>

// Receives the platform layer's device, sign-in, country-code and purchase answers, already read
// from their texts. Each default does nothing.
class NativeHelperDelegate {
public:
    virtual ~NativeHelperDelegate() = default;

    virtual void didReceiveGeoTarget(const std::string& /*countryCode*/) {}
    virtual void didReceiveAppVersion(const std::string& /*appVersion*/) {}
    // The four texts are filled only when a session exists.
    virtual void didReceiveFacebookSession(bool /*loggedIn*/, const std::string& /*accessToken*/,
                                           const std::string& /*userId*/, const std::string& /*username*/,
                                           const std::string& /*avatarUrl*/) {}
    virtual void didReceiveDeviceCodeAndType(const std::string& /*deviceCode*/, const std::string& /*deviceType*/) {}
    virtual void didReceiveDeviceIdentifier(const std::string& /*deviceIdentifier*/) {}
    // itemId and signData are filled only when status is "success".
    virtual void didReceiveInAppPurchase(const std::string& /*status*/, const std::string& /*message*/,
                                         const std::string& /*itemId*/, const std::string& /*signData*/) {}
};
