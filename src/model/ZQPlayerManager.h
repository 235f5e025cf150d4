#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/base/Vector.h"
#include "model/ZQEvent.h"
#include "model/ZQMessageBannerAction.h"
#include "model/ZQNotification.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManagerObserver.h"
#include "model/ZQTimeBonus.h"
#include "model/ZQVipData.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClientObserver.h"
#include "net/ZQSocketClientSessionDelegate.h"
#include "util/ZQObserverList.h"
#include "widgets/ZQDialogViewDelegate.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Layer;
class Scene;
}  // namespace engine

class ZQDialogView;
class ZQGame;
class ZQNotificationRunView;
class ZQRoom;

// Keys of the saved login and of the player's counters in the settings store.
constexpr const char kPlayerId[] = "player_id";
constexpr const char kPlayerToken[] = "player_token";
constexpr const char kPlayerUsername[] = "player_username";
constexpr const char kPlayerIdentifier[] = "player_identifier";
constexpr const char kLastSetRequirement[] = "player_requirement";
constexpr const char kFriendsNumberIncreaseCounter[] = "player_friends_num_increase_counter";

// Everything about the signed-in player: who he is, the saved login, the one shared ZQPlayer record
// per player id, the lobby's counters and lists, the flags of the sign-in and the platform's
// sign-in data. Main thread only. It sees the server as an observer of ZQSocketClient.
class ZQPlayerManager : public engine::Ref,
                        public ZQSocketClientObserver,
                        public ZQSocketClientSessionDelegate,
                        public ZQDialogViewDelegate {
public:
    static ZQPlayerManager* getInstance();
    // Whether it has been created (the connection check asks before it exists in some tools).
    static bool hasInstance();
    // Tests: drops the manager and every record it keeps.
    static void destroyInstance();
    // For destructors of observers: removes the observer from the manager if there is one, and never
    // makes one.
    static void forgetObserver(ZQPlayerManagerObserver* observer);

    ~ZQPlayerManager() override;

    virtual int32_t getNumberOfOnlinePlayers() const { return numberOfOnlinePlayers_; }
    virtual void setNumberOfOnlinePlayers(int32_t value) { numberOfOnlinePlayers_ = value; }
    virtual int32_t getNumberOfNotifications() const { return numberOfNotifications_; }
    virtual void setNumberOfNotifications(int32_t value) { numberOfNotifications_ = value; }
    virtual int32_t getNumberOfFriendRequestNotifications() const { return numberOfFriendRequestNotifications_; }
    virtual void setNumberOfFriendRequestNotifications(int32_t value) { numberOfFriendRequestNotifications_ = value; }
    virtual int32_t getNumberOfOtherNotifications() const { return numberOfOtherNotifications_; }
    virtual void setNumberOfOtherNotifications(int32_t value) { numberOfOtherNotifications_ = value; }
    virtual int32_t getNumberOfInboxMessages() const { return numberOfInboxMessages_; }
    virtual void setNumberOfInboxMessages(int32_t value) { numberOfInboxMessages_ = value; }
    virtual int32_t getNumberOfFriends() const { return numberOfFriends_; }
    virtual void setNumberOfFriends(int32_t value) { numberOfFriends_ = value; }
    virtual const engine::Value& getAppVersion() const { return appVersion_; }
    virtual void setAppVersion(const engine::Value& value) { appVersion_ = value; }
    virtual const engine::Value& getServerVersion() const { return serverVersion_; }
    virtual void setServerVersion(const engine::Value& value) { serverVersion_ = value; }
    virtual const engine::Value& getDeviceCode() const { return deviceCode_; }
    virtual void setDeviceCode(const engine::Value& value) { deviceCode_ = value; }
    virtual const engine::Value& getDeviceType() const { return deviceType_; }
    virtual void setDeviceType(const engine::Value& value) { deviceType_ = value; }
    virtual const engine::Value& getDeviceIdentifier() const { return deviceIdentifier_; }
    virtual void setDeviceIdentifier(const engine::Value& value) { deviceIdentifier_ = value; }
    virtual const engine::Value& getFacebookAccessToken() const { return facebookAccessToken_; }
    virtual void setFacebookAccessToken(const engine::Value& value) { facebookAccessToken_ = value; }
    virtual const engine::Value& getFacebookUserId() const { return facebookUserId_; }
    virtual void setFacebookUserId(const engine::Value& value) { facebookUserId_ = value; }
    virtual const engine::Value& getFacebookUsername() const { return facebookUsername_; }
    virtual void setFacebookUsername(const engine::Value& value) { facebookUsername_ = value; }
    virtual const engine::Value& getFacebookAvatar() const { return facebookAvatar_; }
    virtual void setFacebookAvatar(const engine::Value& value) { facebookAvatar_ = value; }
    virtual const engine::Value& getAppotaAccessToken() const { return appotaAccessToken_; }
    virtual void setAppotaAccessToken(const engine::Value& value) { appotaAccessToken_ = value; }
    virtual const engine::Value& getAppotaUserId() const { return appotaUserId_; }
    virtual void setAppotaUserId(const engine::Value& value) { appotaUserId_ = value; }
    virtual const engine::Value& getAppotaUsername() const { return appotaUsername_; }
    virtual void setAppotaUsername(const engine::Value& value) { appotaUsername_ = value; }
    virtual bool getShouldRefreshEventNumber() const { return shouldRefreshEventNumber_; }
    virtual void setShouldRefreshEventNumber(bool value) { shouldRefreshEventNumber_ = value; }
    virtual bool getIsMantenance() const { return isMantenance_; }
    virtual void setIsMantenance(bool value) { isMantenance_ = value; }
    virtual bool getIsIAPEnable() const { return isIAPEnable_; }
    virtual void setIsIAPEnable(bool value) { isIAPEnable_ = value; }
    virtual bool getNewPlayerCreated() const { return newPlayerCreated_; }
    virtual void setNewPlayerCreated(bool value) { newPlayerCreated_ = value; }
    virtual const engine::Value& getAPNSDeviceToken() const { return apnsDeviceToken_; }
    virtual void setAPNSDeviceToken(const engine::Value& value) { apnsDeviceToken_ = value; }
    virtual const engine::Value& getGCMDeviceToken() const { return gcmDeviceToken_; }
    virtual void setGCMDeviceToken(const engine::Value& value) { gcmDeviceToken_ = value; }
    virtual bool getShouldSendPushToken() const { return shouldSendPushToken_; }
    virtual void setShouldSendPushToken(bool value) { shouldSendPushToken_ = value; }
    virtual const engine::Value& getPopUpTitle() const { return popUpTitle_; }
    virtual void setPopUpTitle(const engine::Value& value) { popUpTitle_ = value; }
    virtual const engine::Value& getPopUpContent() const { return popUpContent_; }
    virtual void setPopUpContent(const engine::Value& value) { popUpContent_ = value; }
    virtual bool getShouldShowPopUp() const { return shouldShowPopUp_; }
    virtual void setShouldShowPopUp(bool value) { shouldShowPopUp_ = value; }
    virtual const engine::Value& getOtpTipText() const { return otpTipText_; }
    virtual void setOtpTipText(const engine::Value& value) { otpTipText_ = value; }
    virtual int32_t getTestMoneyRate() const { return testMoneyRate_; }
    virtual void setTestMoneyRate(int32_t value) { testMoneyRate_ = value; }
    // Never null; the same record for the whole run unless replaced here.
    virtual ZQTimeBonus* getTimeBonus() const { return timeBonus_; }
    // Retained until replaced or the manager goes.
    virtual void setTimeBonus(ZQTimeBonus* bonus);
    virtual bool getShouldShowMiniGame() const { return shouldShowMiniGame_; }
    virtual void setShouldShowMiniGame(bool value) { shouldShowMiniGame_ = value; }

    // The signed-in player; while none is set the saved login is restored first. Null when there
    // is no (readable) saved login.
    ZQPlayer* getPlayer();
    // The one shared record of that id, created on first request; never null.
    ZQPlayer* getPlayer(int32_t playerId);
    // Makes the player the signed-in one and saves the login.
    // The manager retains the record among its shared ones, for the run.
    void setPlayer(ZQPlayer* player);
    // Writes the saved login from the signed-in player, then tells the observers he changed.
    void savePlayer();
    // Restores the signed-in player from the saved login, when there is one.
    void loadPlayer();
    bool isCurrentPlayer(const ZQPlayer* player) const;
    bool isCurrentPlayer(int32_t playerId) const;
    // Forgets the signed-in player and empties the saved login (the id becomes 0).
    void clearSavedLogin();

    void setFacebookAuth(const engine::Value& token, const engine::Value& userId, const engine::Value& username,
                         const engine::Value& avatar);
    void handleFinishCheckingAuthFacebook();
    void setAppotaAuth(const engine::Value& token, const engine::Value& userId, const engine::Value& username);
    void handleFinishCheckingAuthAppota();

    // The built-in level of a code "vip_1" … "vip_7"; null for any other. Never adds an entry.
    ZQVipData* getVipData(const engine::Value& code) const;
    // The level with the lowest score above that of the code's level (the smaller code on a tie);
    // null when there is none or the code names no level.
    ZQVipData* getNextVipData(const engine::Value& code) const;

    int32_t getNumberOfEvents() const { return numberOfEvents_; }
    // Also tells the observers.
    void setNumberOfEvents(int32_t value);
    engine::Vector<ZQPlayer*>* getFriendList() { return &friends_; }
    engine::Vector<ZQNotification*>* getFriendRequestNotifications() { return &friendRequestNotifications_; }
    engine::Vector<ZQNotification*>* getOtherNotifications() { return &otherNotifications_; }
    engine::Vector<ZQEvent*>* getEvents() { return &events_; }

    // Each observer once, in registration order; the manager does not own them.
    bool addObserver(ZQPlayerManagerObserver* observer);
    bool removeObserver(ZQPlayerManagerObserver* observer);
    std::vector<ZQPlayerManagerObserver*> getObservers() const { return observers_.copy(); }

    void notifyNumberOfOnlinePlayers(int32_t count);
    void notifyNumberOfNotifications();
    void notifyNumberOfEvents();
    void notifyNumberOfFriendsIncrease();
    void notifyPlayerChange();
    void notifyPlayerChange(ZQPlayer* player);
    void notifyPlayerAlreadyInRoom(ZQGame* game, ZQRoom* room);
    void notifyFriendListChange(engine::Vector<ZQPlayer*>* list);
    void notifyFriendListRequestEnd();
    void notifyFriendRequestListChange(engine::Vector<ZQNotification*>* list);
    void notifyFriendRequestListRequestEnd();
    void notifyOtherNotificationListChange(engine::Vector<ZQNotification*>* list);
    void notifyOtherNotificationListRequestEnd();
    void notifyFriendListShouldTryToRefresh();
    void notifyWeeklyRewardListChange(ZQGame* game, ZQTotalRewards* rewards);
    void notifyTimeBonusChange();
    void notifyEventListChange(engine::Vector<ZQEvent*>* list);
    void notifyEventListRequestEnd();
    void notifyFinishCheckingAuthFacebook();
    void notifyFinishCheckingAuthAppota();

    // --- Requests (the answers are applied in socketClientDidReceiveResponse) ---
    // The signed-in player's own data; the flag says whether his Tài Xỉu table is reopened too.
    void fetchPlayerData();
    void fetchPlayerData(bool shouldShowMiniGame);
    void fetchPlayerData(int32_t playerId);
    void setUsername(const engine::Value& username, engine::Ref* target, const ZQRequestCallback& callback);
    void setEmail(const engine::Value& email, engine::Ref* target, const ZQRequestCallback& callback);
    void setAvatar(const engine::Value& avatarUrl, engine::Ref* target, const ZQRequestCallback& callback);
    void fetchAchievementData(ZQGame* game, engine::Ref* target, const ZQRequestCallback& callback);
    void fetchNumberOfOnlinePlayers();
    void fetchFriendList();
    void fetchFriendRequestNotificationList();
    void fetchOtherNotificationList();
    void fetchNumberOfNotifications();
    void markReadAllMessages();
    void acceptFriendRequest(int32_t fromPlayerId, engine::Ref* target, const ZQRequestCallback& callback);
    void declineFriendRequest(int32_t fromPlayerId, engine::Ref* target, const ZQRequestCallback& callback);
    void claimGift(int32_t giftId, engine::Ref* target, const ZQRequestCallback& callback);
    void declineGift(int32_t giftId, engine::Ref* target, const ZQRequestCallback& callback);
    void claimTimeBonus();
    void fetchWeeklyRewardList(ZQGame* game);
    void fetchEventList();
    void getVipDataList();
    void searchPlayer(const engine::Value& keywords, engine::Ref* target, const ZQRequestCallback& callback);
    void sendFeedback(int32_t stars, const engine::Value& feedback, engine::Ref* target,
                      const ZQRequestCallback& callback);
    // The bet level last chosen when creating a room, kept in the settings store.
    void setLastSetRequirement(int64_t requirement);
    // Puts the shared big-win ticker at the top of the layer once the main pictures are loaded.
    void addNotificationRunView(engine::Layer* layer);
    ZQNotificationRunView* getNotificationRunView() const { return notificationRunView_; }

    // --- Sign-in, session and pushes ---
    // --- ZQSocketClientSessionDelegate: the socket client's session reaches the player here ---
    bool isShowingServiceAlert() const override;
    // A social session, else the saved player's token.
    bool addSavedSignIn(nlohmann::json& auth) override;
    void addDevice(nlohmann::json& auth) override;
    void showSessionNotice(const std::string& title, const std::string& subtitle) override;
    // The response of a successful authentication answer: stores the session and fetches the data.
    void handleAuthSuccess(const nlohmann::json& answer) override;
    // Forgets the player and his session data and returns to the sign-in scene.
    void logoutPlayer() override;
    void handleEnterBackground();
    void handleEnterForeground();
    // The end of the maintenance in the server's UTC date form.
    void handleMaintenanceNotice(const std::string& endTime) override;
    // The error of an authentication refused for an old version; "details" "version" names the new one.
    void handleOldVersionNotice(const nlohmann::json& error) override;
    void receiveMessageBannerFriendRequestActionCallback(ZQMessageBannerAction action, ZQPlayer* sender);
    void receiveFriendRequestCallback(ZQJsonResponse* response);

    void didPressOk(ZQDialogView* dialog) override;
    void didPressCancel(ZQDialogView* dialog) override;
    void socketClientDidReceiveResponse(const engine::Value& requestId, const nlohmann::json& response,
                                        const nlohmann::json& error) override;
    void socketClientDidReceiveRequest(const nlohmann::json& message) override;

    // The alerts on screen; null when closed. The connection check reads them.
    ZQDialogView* maintenanceAlert = nullptr;
    ZQDialogView* newVersionAlert = nullptr;

private:
    ZQPlayerManager() = default;
    void initInstance();
    void createVipLevels();

    static ZQPlayerManager*& instanceSlot();

    int32_t numberOfOnlinePlayers_ = 1;
    int32_t numberOfNotifications_ = 0;
    int32_t numberOfFriendRequestNotifications_ = 0;
    int32_t numberOfOtherNotifications_ = 0;
    int32_t numberOfInboxMessages_ = 0;
    int32_t numberOfFriends_ = 0;
    engine::Value appVersion_;
    engine::Value serverVersion_;
    engine::Value deviceCode_;
    engine::Value deviceType_;
    engine::Value deviceIdentifier_;
    engine::Value facebookAccessToken_;
    engine::Value facebookUserId_;
    engine::Value facebookUsername_;
    engine::Value facebookAvatar_;
    engine::Value appotaAccessToken_;
    engine::Value appotaUserId_;
    engine::Value appotaUsername_;
    bool shouldRefreshEventNumber_ = true;
    bool isMantenance_ = false;
    bool isIAPEnable_ = false;
    bool newPlayerCreated_ = false;
    engine::Value apnsDeviceToken_;
    engine::Value gcmDeviceToken_;
    bool shouldSendPushToken_ = false;
    engine::Value popUpTitle_;
    engine::Value popUpContent_;
    bool shouldShowPopUp_ = true;
    engine::Value otpTipText_;
    int32_t testMoneyRate_ = 0;
    ZQTimeBonus* timeBonus_ = nullptr;
    bool shouldShowMiniGame_ = false;

    ZQPlayer* player_ = nullptr;
    std::unordered_map<int32_t, ZQPlayer*> players_;
    engine::Vector<ZQPlayer*> friends_;
    engine::Vector<ZQNotification*> friendRequestNotifications_;
    engine::Vector<ZQNotification*> otherNotifications_;
    engine::Vector<ZQEvent*> events_;
    int32_t numberOfEvents_ = 0;
    std::map<std::string, ZQVipData*> vipLevels_;
    ZQObserverList<ZQPlayerManagerObserver> observers_;
    ZQNotificationRunView* notificationRunView_ = nullptr;

    // The id of the last request of each kind; only the answer to it is applied.
    struct RequestIds {
        engine::Value ownData;
        engine::Value username;
        engine::Value email;
        engine::Value avatar;
        engine::Value onlinePlayers;
        engine::Value otherPlayerData;
        engine::Value achievements;
        engine::Value friendList;
        engine::Value friendRequestAccepted;
        engine::Value friendRequestDeclined;
        engine::Value friendRequestList;
        engine::Value otherNotificationList;
        engine::Value notificationCounts;
        engine::Value giftClaimed;
        engine::Value giftDeclined;
        engine::Value weeklyRewards;
        engine::Value timeBonusClaimed;
        engine::Value vipList;
        engine::Value eventList;
        engine::Value inboxMarkedRead;
    };
    RequestIds requestIds_;

    // Answers (ZQPlayerManagerData.cpp).
    bool dispatchAnswer(const engine::Value& requestId, const nlohmann::json& response, const nlohmann::json& error);
    void applyOwnPlayerData(const nlohmann::json& response);
    void openLobbyUnlessShown();
    void restoreRoom(const nlohmann::json& roomData, bool taixiu);
    void applyProfileField(const nlohmann::json& response, const char* key, void (ZQPlayer::*setter)(const engine::Value&));
    // The shared record of the object's "id", updated with the object; null without an id.
    ZQPlayer* updateSharedPlayer(const nlohmann::json& data);
    // Removes the first matching notification and lowers the total count; false when none matches.
    bool removeNotification(engine::Vector<ZQNotification*>& list, const std::function<bool(ZQNotification*)>& matches);
    void applyOtherPlayerData(const nlohmann::json& response);
    void applyFriendList(const nlohmann::json& response);
    void applyFriendRequestList(const nlohmann::json& response);
    void applyOtherNotificationList(const nlohmann::json& response);
    void applyNotificationCounts(const nlohmann::json& counts, bool withInbox);
    void applyInboxMarkedRead();
    void applyFriendRequestAnswered(const nlohmann::json& response);
    void applyGiftAnswered(const nlohmann::json& response);
    void applyWeeklyRewards(const nlohmann::json& response);
    void applyVipList(const nlohmann::json& response);
    void applyEventList(const nlohmann::json& response);

    // Session (ZQPlayerManagerSession.cpp).
    void applyAuthProfile(const nlohmann::json& answer);
    void applyPaymentFlags(const nlohmann::json& answer);
    void trackSignIn(const nlohmann::json& answer);
    void fetchAfterSignIn();
    void registerPushTokens();
    void forgetSessionData();
    void handleTaixiuResultPush(const nlohmann::json& data);
    void handlePlayerDataPush(const nlohmann::json& data);
    void handleNotificationPush(const nlohmann::json& data);
    void handleFriendsIncreasePush(const nlohmann::json& data);
    void showFriendRequestBanner(const nlohmann::json& notification);
    void closeAlert(ZQDialogView* dialog);
    // Whether the scene on top of the stack must not survive a disconnection (a pop asked for in this
    // frame counts already, so two causes never pop twice).
    static bool isTopSceneNotPersisting();
    static engine::Scene* createLobbyScene();
    static bool isLobbyLayer(engine::Layer* layer);
    static engine::Scene* createAuthScene();
    ZQDialogView* showAlert(const std::string& title, const std::string& message);
};
