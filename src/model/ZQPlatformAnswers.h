#pragma once

#include "bridge/NativeHelperDelegate.h"

#include <string>

class ZQJsonResponse;

// Where the platform layer's device, sign-in, country-code and store answers go: the player
// manager's device and sign-in data, the stored country code, and the server for a store purchase.
// Installed as NativeHelper's delegate when the player manager is created. Main thread only.
class ZQPlatformAnswers : public NativeHelperDelegate {
public:
    static ZQPlatformAnswers* getInstance();

    void didReceiveGeoTarget(const std::string& countryCode) override;
    void didReceiveAppVersion(const std::string& appVersion) override;
    void didReceiveFacebookSession(bool loggedIn, const std::string& accessToken, const std::string& userId,
                                   const std::string& username, const std::string& avatarUrl) override;
    void didReceiveDeviceCodeAndType(const std::string& deviceCode, const std::string& deviceType) override;
    void didReceiveDeviceIdentifier(const std::string& deviceIdentifier) override;
    void didReceiveInAppPurchase(const std::string& status, const std::string& message, const std::string& itemId,
                                 const std::string& signData) override;

    // The server's answer to a store purchase sent on for crediting.
    static void purchaseMoneyIAPCallback(ZQJsonResponse* response);

private:
    ZQPlatformAnswers() = default;
};
