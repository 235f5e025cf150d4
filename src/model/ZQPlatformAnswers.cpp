/*
 * Hands the bridge's answers on to the model and keeps none of them itself. Device and sign-in
 * answers end in setters of the player manager, and two of them also make it tell its observers. A
 * purchase has a second leg: a successful store answer is sent to the server, and the server's
 * reply comes back through purchaseMoneyIAPCallback, which shows the result.
 */
#include "model/ZQPlatformAnswers.h"

#include "bridge/NativeHelper.h"
#include "engine/base/Value.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQScreenLinks.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"


// Built on the first call and not deleted here, so the pointer given to NativeHelper as its
// delegate does not dangle.
ZQPlatformAnswers* ZQPlatformAnswers::getInstance() {
    static ZQPlatformAnswers* instance = new ZQPlatformAnswers();
    return instance;
}

void ZQPlatformAnswers::didReceiveGeoTarget(const std::string& countryCode) {
    ZQSoundUtils::getInstance()->setGeoTarget(countryCode);
}

void ZQPlatformAnswers::didReceiveAppVersion(const std::string& appVersion) {
    ZQPlayerManager::getInstance()->setAppVersion(engine::Value(appVersion));
}

void ZQPlatformAnswers::didReceiveFacebookSession(bool loggedIn, const std::string& accessToken,
                                                  const std::string& userId, const std::string& username,
                                                  const std::string& avatarUrl) {
    ZQPlayerManager* manager = ZQPlayerManager::getInstance();
    if (loggedIn) {
        manager->setFacebookAuth(engine::Value(accessToken), engine::Value(userId), engine::Value(username),
                                 engine::Value(avatarUrl));
    }
    // Reached without a session too, so observers waiting for the check hear that it ended; the
    // manager's earlier Facebook values then stay as they were.
    manager->handleFinishCheckingAuthFacebook();
}

void ZQPlatformAnswers::didReceiveDeviceCodeAndType(const std::string& deviceCode, const std::string& deviceType) {
    ZQPlayerManager* manager = ZQPlayerManager::getInstance();
    manager->setDeviceCode(engine::Value(deviceCode));
    manager->setDeviceType(engine::Value(deviceType));
}

void ZQPlatformAnswers::didReceiveDeviceIdentifier(const std::string& deviceIdentifier) {
    ZQPlayerManager* manager = ZQPlayerManager::getInstance();
    manager->setDeviceIdentifier(engine::Value(deviceIdentifier));
    // The observers get the current signed-in player, which may still be null when this answer
    // arrives.
    manager->notifyPlayerChange();
}

void ZQPlatformAnswers::didReceiveInAppPurchase(const std::string& status, const std::string& message,
                                                const std::string& itemId, const std::string& signData) {
    // For any other status the message is text for the player, not a receipt, so it is shown and
    // nothing reaches the server.
    if (status != "success") {
        ZQScreenLinks::message(message);
        return;
    }
    // The store's message is the receipt and its signature data names the system.
    ZQSocketClient::getInstance()->purchaseMoneyIAP(itemId, message, signData, NativeHelper::getInstance(),
                                                    &ZQPlatformAnswers::purchaseMoneyIAPCallback);
}

void ZQPlatformAnswers::purchaseMoneyIAPCallback(ZQJsonResponse* response) {
    if (!response) return;
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    ZQScreenLinks::message("Nạp GEM thành công!!!");
}
