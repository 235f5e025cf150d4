/*
 * Runs the signed-in part of the player manager's life. A successful authentication fills the
 * shared player record, makes it the current player and starts the first requests; logout undoes
 * this and returns to the sign-in scene. In between, server pushes are routed by method name to
 * handlers that update the data first and notify the observers afterwards. The maintenance and
 * new-version alerts are remembered while they are up, since their state blocks a second alert and
 * closing them drives the socket client again.
 */
#include "model/ZQPlayerManager.h"

#include "bridge/NativeHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "model/ZQFeature.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQScreenLinks.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "widgets/ZQDialogView.h"

#include <nlohmann/json.hpp>

#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

using json = nlohmann::json;

namespace {

// An empty object or array counts as absent, so "version": [] is skipped just like a missing
// "version".
bool isPresent(const json& j, const char* key) {
    if (!ZQJson::has(j, key)) return false;
    const json& value = j.at(key);
    return !((value.is_object() || value.is_array()) && value.empty());
}

// The type is tested first, so a null or numeric value is not taken for a token.
bool isNonEmptyText(const engine::Value& value) {
    return value.getType() == engine::Value::Type::STRING && !value.asString().empty();
}

// Stricter than authText: a value that is not a string gives "" instead of its text form.
std::string textOf(const engine::Value& value) {
    return value.getType() == engine::Value::Type::STRING ? value.asString() : std::string();
}

// The authentication object's texts: whatever the value holds, "" for none.
std::string authText(const engine::Value& value) {
    return value.isNull() ? std::string() : value.asString();
}

// An end time that is not a date is left out rather than shown as the zero date.
std::string maintenanceMessage(const std::string& endTime) {
    // serverDate gives nothing for a text it cannot read, and the message then goes without a
    // time.
    const std::optional<std::tm> end = ZQUtils::serverDate(endTime);
    if (!end) return "Hệ thống đang được bảo trì";
    return "Hệ thống đang được bảo trì và sẽ hoàn tất vào lúc " + ZQUtils::formatTimeShowDateTime(*end);
}

}  // namespace

// --- Successful authentication ---

void ZQPlayerManager::handleAuthSuccess(const json& answer) {
    // Checked before anything is stored: without an id there is no record to fill, and the current
    // player stays as it was.
    if (!ZQJson::has(answer, "player_id")) {
        engine::log("player manager: authentication answer without a \"player_id\"; not signed in");
        return;
    }
    const int32_t playerId = ZQJson::getInt(answer, "player_id");
    // The longest id, -2147483648, makes a line of 28 characters, so 64 bytes leave room to spare.
    char line[64];
    std::snprintf(line, sizeof line, "socket auth with %" PRId32, playerId);
    NativeHelper::getInstance()->logToCrashLog(line);
    NativeHelper::getInstance()->loginCallback();

    // This is the manager's shared record for the id, so whoever already holds it sees the new
    // token and names.
    ZQPlayer* player = getPlayer(playerId);
    player->setIdObject(playerId);
    player->setToken(engine::Value(ZQJson::getString(answer, "token")));
    player->setIdentifier(engine::Value(ZQJson::getString(answer, "identifier")));
    player->setUsername(engine::Value(ZQJson::getString(answer, "username")));
    // In-app purchase stays off whatever the server says.
    setIsIAPEnable(false);
    applyAuthProfile(answer);
    applyPaymentFlags(answer);
    // The record becomes current once its token and names are filled in, and before the requests
    // below are sent for it.
    setPlayer(player);
    trackSignIn(answer);
    fetchAfterSignIn();
    registerPushTokens();
}

// A member that is absent leaves the earlier value in place, so a shorter answer does not wipe the
// texts of a previous one.
void ZQPlayerManager::applyAuthProfile(const json& answer) {
    if (isPresent(answer, "test_money_rate")) setTestMoneyRate(ZQJson::getInt(answer, "test_money_rate"));
    if (isPresent(answer, "popup_title")) setPopUpTitle(engine::Value(ZQJson::getString(answer, "popup_title")));
    if (isPresent(answer, "popup_content")) setPopUpContent(engine::Value(ZQJson::getString(answer, "popup_content")));
    if (isPresent(answer, "otp_tip_text")) setOtpTipText(engine::Value(ZQJson::getString(answer, "otp_tip_text")));
    if (isPresent(answer, "version")) setServerVersion(engine::Value(ZQJson::getString(answer, "version")));
}

// Pairs an answer member with the feature setter it drives, so a new flag needs one more row. A
// flag that the answer leaves out keeps its present state.
void ZQPlayerManager::applyPaymentFlags(const json& answer) {
    ZQFeature* feature = ZQFeature::getInstance();
    using Setter = void (ZQFeature::*)(bool);
    static const std::pair<const char*, Setter> flags[] = {
        {"viettel_active", &ZQFeature::setIsViettelAvailable},
        {"mobi_active", &ZQFeature::setIsMobiAvailable},
        {"vina_active", &ZQFeature::setIsVinaAvailable},
        {"wallet_active", &ZQFeature::setIsWalletAvailable},
        {"card_cashout_active", &ZQFeature::setIsCardCashoutAvailable},
        {"wallet_cashout_active", &ZQFeature::setIsWalletCashoutAvailable},
    };
    for (const auto& flag : flags) {
        // getFlag reads the value; isPresent has to come first, or a missing member would be
        // passed on as a setting.
        if (isPresent(answer, flag.first)) (feature->*flag.second)(ZQJson::getFlag(answer, flag.first));
    }
}

// The presence of "new_player_created" picks the tracked event, and its value sets the flag.
// Without the member the flag is reset, so it does not linger from an earlier sign-in.
void ZQPlayerManager::trackSignIn(const json& answer) {
    if (!isPresent(answer, "new_player_created")) {
        NativeHelper::getInstance()->trackEvent("login", json());
        setNewPlayerCreated(false);
        return;
    }
    NativeHelper::getInstance()->trackEvent("register", json());
    setNewPlayerCreated(ZQJson::getFlag(answer, "new_player_created"));
}

void ZQPlayerManager::fetchAfterSignIn() {
    ZQGameManager::getInstance()->fetchGames();
    if (ZQFeature::getInstance()->getIsVipAvailable()) getVipDataList();
    fetchNumberOfNotifications();
    // Its answer completes the sign-in: the socket client becomes authenticated and the lobby opens.
    fetchPlayerData();
}

// One token is enough to register: both are sent together, the missing one as "". With neither at
// hand, the flag records that a token still has to be sent.
void ZQPlayerManager::registerPushTokens() {
    if (isNonEmptyText(getAPNSDeviceToken()) || isNonEmptyText(getGCMDeviceToken())) {
        ZQSocketClient::getInstance()->registerPNDevice(textOf(getAPNSDeviceToken()), textOf(getGCMDeviceToken()));
        return;
    }
    setShouldSendPushToken(true);
}

// --- The socket client's session ---

bool ZQPlayerManager::isShowingServiceAlert() const {
    return getIsMantenance() || newVersionAlert;
}

// Fills in the credentials by precedence: a Facebook token wins over an Appota token, and both win
// over the current player's own token. Returns false, with auth untouched, when there is none of
// the three.
bool ZQPlayerManager::addSavedSignIn(json& auth) {
    const std::string facebookToken = authText(getFacebookAccessToken());
    const std::string appotaToken = authText(getAppotaAccessToken());
    ZQPlayer* player = getPlayer();
    if (!facebookToken.empty()) {
        auth["type"] = "auth_player_by_facebook";
        auth["access_token"] = facebookToken;
        auth["user_id"] = authText(getFacebookUserId());
        auth["avatar"] = authText(getFacebookAvatar());
        auth["username"] = authText(getFacebookUsername());
    } else if (!appotaToken.empty()) {
        auth["type"] = "auth_player_by_appota";
        auth["access_token"] = appotaToken;
        auth["user_id"] = authText(getAppotaUserId());
        auth["username"] = authText(getAppotaUsername());
    } else if (player) {
        // Here the player's token and identifier take the place of the access token and user id
        // sent in the other two cases.
        auth["type"] = "auth_player";
        auth["token"] = authText(player->getToken());
        auth["identifier"] = authText(player->getIdentifier());
    } else {
        return false;
    }
    return true;
}

// Adds to the same object as addSavedSignIn. The member names of the two do not overlap, so either
// may run first.
void ZQPlayerManager::addDevice(json& auth) {
    auth["version"] = authText(getAppVersion());
    auth["device_code"] = authText(getDeviceCode());
    auth["device_type"] = authText(getDeviceType());
    auth["device_identifier"] = authText(getDeviceIdentifier());
}

void ZQPlayerManager::showSessionNotice(const std::string& title, const std::string& subtitle) {
    ZQScreenLinks::titledMessage(title, subtitle);
}

// --- Logout, background and foreground ---

void ZQPlayerManager::logoutPlayer() {
    // Read before clearSavedLogin, so that the record can still be reached whatever that call does
    // to player_.
    ZQPlayer* previous = player_;
    clearSavedLogin();
    // The record is shared and outlives the logout, so its token has to be emptied separately.
    if (previous) previous->setToken(engine::Value(""));
    forgetSessionData();
    const engine::Value empty("");
    // With both sets of provider values emptied, addSavedSignIn no longer finds an access token to
    // sign in with.
    setFacebookAuth(empty, empty, empty, empty);
    setAppotaAuth(empty, empty, empty);

    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* signIn = createAuthScene()) {
        // Unwinding to the root first means that replaceScene swaps the root itself, and no screen
        // of the old session stays underneath. This is skipped if no sign-in scene could be made.
        director->popToRootScene();
        director->replaceScene(signIn);
    }
    ZQScreenLinks::floatingButtonHidden();
}

// The next account must not see the previous one's lists and counters, nor receive the answers
// to requests sent for him.
void ZQPlayerManager::forgetSessionData() {
    // The lists are emptied rather than replaced, because observers are handed pointers to them.
    friends_.clear();
    friendRequestNotifications_.clear();
    otherNotifications_.clear();
    events_.clear();
    numberOfEvents_ = 0;
    setNumberOfNotifications(0);
    setNumberOfFriendRequestNotifications(0);
    setNumberOfOtherNotifications(0);
    setNumberOfInboxMessages(0);
    setNumberOfFriends(0);
    // In place: the screens hold the one record of the run.
    timeBonus_->willReceiveBonusAt = std::tm{};
    timeBonus_->lastReceivedBonus = std::tm{};
    timeBonus_->timeLeft = 0;
    timeBonus_->bonus = 0;
    timeBonus_->nextBonus = 0;
    timeBonus_->lastBonusIndex = 0;
    requestIds_ = RequestIds();
}

// Takes at most one scene off the stack, and only if the top one is marked as not persisting.
void ZQPlayerManager::handleEnterBackground() {
    if (isTopSceneNotPersisting()) engine::Director::getInstance()->popScene();
}

// Refreshes the player's data on return, provided there is a player and the socket is
// authenticated. Otherwise nothing is requested here.
void ZQPlayerManager::handleEnterForeground() {
    if (player_ && ZQSocketClient::getInstance()->getIsAuth()) fetchPlayerData(false);
}

// --- Pushes ---

void ZQPlayerManager::socketClientDidReceiveRequest(const json& message) {
    const std::string& method = ZQJson::getStringRef(message, "method");
    const json& data = ZQJson::getObject(message, "data");
    if (method == "player_taixiu_data_change") {
        handleTaixiuResultPush(data);
    } else if (method == "player_data_change") {
        handlePlayerDataPush(data);
    } else if (method == "player_receive_notification") {
        handleNotificationPush(data);
    } else if (method == "player_number_of_friends_increase") {
        handleFriendsIncreasePush(data);
    } else if (method == "player_time_bonus_change") {
        // Updated in place and then announced, so observers read the new times from the record
        // they already hold.
        timeBonus_->updateData(data);
        notifyTimeBonusChange();
    }
}

// The sign of the change picks the wording and the amount follows without it: -5000 gives the
// title for a lost bet. A change of 0, which a missing member also reads as, shows nothing.
void ZQPlayerManager::handleTaixiuResultPush(const json& data) {
    const int64_t change = ZQJson::getInt64(data, "total_change");
    if (change == 0) return;
    const std::string title = std::string(change > 0 ? "TÀI XỈU: BẠN ĐÃ THẮNG CƯỢC " : "TÀI XỈU: BẠN ĐÃ THUA CƯỢC ") +
                              ZQUtils::formatMagnitudeWithComma(change) + " GEM";
    ZQScreenLinks::titledMessage(title, "");
}

void ZQPlayerManager::handlePlayerDataPush(const json& data) {
    // A push may arrive with no current player, for instance after a logout; there is then no
    // record to update.
    if (!player_) return;
    ZQUtils::printJson(data);
    player_->updateData(data);
    notifyPlayerChange();
}

void ZQPlayerManager::handleNotificationPush(const json& data) {
    // The inbox counter and the badge are the notification-count answer's.
    applyNotificationCounts(ZQJson::getObject(data, "number_of_notifications"), false);
    const json& notification = ZQJson::getObject(data, "notification");
    // Counts are applied for whatever type arrives, but a banner is shown for friend requests
    // alone.
    if (ZQJson::getString(notification, "notification_type") == "friend_request") showFriendRequestBanner(notification);
}

// The count comes from the server, while the stored counter goes up by one per push: with nothing
// stored yet, the first push writes 1. It is flushed before observers are notified.
void ZQPlayerManager::handleFriendsIncreasePush(const json& data) {
    setNumberOfFriends(ZQJson::getInt(data, "number_of_friends"));
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kFriendsNumberIncreaseCounter, store->getIntegerForKey(kFriendsNumberIncreaseCounter, 0) + 1);
    store->flush();
    notifyNumberOfFriendsIncrease();
}

void ZQPlayerManager::showFriendRequestBanner(const json& notification) {
    // The sender sits two levels down, in "data" and then "from_player". updateSharedPlayer
    // returns the registry record, which the banner's callback captures.
    ZQPlayer* player = updateSharedPlayer(ZQJson::getObject(ZQJson::getObject(notification, "data"), "from_player"));
    if (!player) {
        engine::log("player manager: a friend request without its sender; no banner");
        return;
    }
    // The record stays in the registry for the whole run, so the banner may hold it by pointer.
    ZQScreenLinks::friendRequest(player, this, [this, player](ZQMessageBannerAction action) {
        receiveMessageBannerFriendRequestActionCallback(action, player);
    });
}

// Handles what the user did with the banner. Anything but pressing its button leaves the request
// unanswered.
void ZQPlayerManager::receiveMessageBannerFriendRequestActionCallback(ZQMessageBannerAction action, ZQPlayer* sender) {
    if (action != ZQMessageBannerActionPressBtn || !sender) return;
    acceptFriendRequest(sender->getIdObject(), this,
                        [this](ZQJsonResponse* response) { receiveFriendRequestCallback(response); });
}

// On success the friend list is not edited here: observers are told to refresh it, and the new
// friend arrives with that request. A failure is shown to the user.
void ZQPlayerManager::receiveFriendRequestCallback(ZQJsonResponse* response) {
    if (!response) return;
    if (response->isSuccess()) {
        notifyFriendListShouldTryToRefresh();
        return;
    }
    ZQUtils::displayError(response->getError());
}

// --- Maintenance and new-version alerts ---

ZQDialogView* ZQPlayerManager::showAlert(const std::string& title, const std::string& message) {
    ZQDialogView* alert = ZQDialogView::createAsAlert(engine::Director::getInstance()->getVisibleSize(),
                                                      engine::Value(title), engine::Value(message), engine::Value("Ok"));
    if (!alert) return nullptr;
    // Held while remembered: a screen change may take it off the stage before it is closed.
    alert->retain();
    // Set before display, so that the button presses reach didPressOk and didPressCancel.
    alert->setDelegate(this);
    alert->display();
    return alert;
}

void ZQPlayerManager::handleMaintenanceNotice(const std::string& endTime) {
    // The flag stays set until closeAlert clears it, so repeated notices during one maintenance do
    // not stack alerts.
    if (getIsMantenance()) return;
    setIsMantenance(true);
    maintenanceAlert = showAlert("Bảo trì", maintenanceMessage(endTime));
}

void ZQPlayerManager::handleOldVersionNotice(const json& error) {
    // The pointer doubles as the flag: while the alert is up, further notices are dropped.
    if (newVersionAlert) return;
    const std::string version = ZQJson::getString(ZQJson::getObject(error, "details"), "version");
    newVersionAlert = showAlert("Phiên bản mới", "Hiện đã có phiên bản mới (" + version + "). Hãy tải về để sử dụng");
}

// Both buttons lead to closeAlert, which tells the alerts apart by pointer.
void ZQPlayerManager::didPressOk(ZQDialogView* dialog) {
    closeAlert(dialog);
}

void ZQPlayerManager::didPressCancel(ZQDialogView* dialog) {
    closeAlert(dialog);
}

void ZQPlayerManager::closeAlert(ZQDialogView* dialog) {
    // The remembered pointers are null while no alert is up, so a null dialog would otherwise
    // match one of them.
    if (!dialog) return;
    ZQSocketClient* client = ZQSocketClient::getInstance();
    if (dialog == maintenanceAlert) {
        // The pointer and the flag are cleared before the client is called, so
        // isShowingServiceAlert no longer counts this alert when the connection starts again.
        maintenanceAlert = nullptr;
        setIsMantenance(false);
        client->checkConnection(0);
        client->startConnection();
        // Balances the retain in showAlert. The release is deferred because the dialog is still
        // running the press that led here.
        dialog->autorelease();
    } else if (dialog == newVersionAlert) {
        // Closing this alert sends the user to the store; unlike the maintenance alert, it does
        // not call startConnection.
        NativeHelper::getInstance()->openStoreToDownloadNewVersion();
        newVersionAlert = nullptr;
        client->checkConnection(0);
        dialog->autorelease();
    }
}

// --- Screens ---

engine::Scene* ZQPlayerManager::createLobbyScene() {
    if (const auto& create = ZQScreenLinks::shared().createLobbyScene) return create();
    return ZQScreenLinks::standInScene("lobby");
}

bool ZQPlayerManager::isLobbyLayer(engine::Layer* layer) {
    if (const auto& isLobby = ZQScreenLinks::shared().isLobbyLayer) return isLobby(layer);
    return layer && layer->getName() == "lobby";
}

engine::Scene* ZQPlayerManager::createAuthScene() {
    return ZQScreenLinks::authScene();
}
