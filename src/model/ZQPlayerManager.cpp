/*
 * Builds and wires the single player manager, keeps the player records and the saved login in
 * step, and passes changes on to observers. The players_ map holds a reference to its records,
 * while player_ is a plain pointer that takes none. Setting a player saves the login, and saving
 * notifies; loading runs through the same path, so a first getPlayer() can call observers. The
 * notify methods store nothing: values must be set before they are called.
 */
#include "model/ZQPlayerManager.h"

#include "bridge/NativeHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "model/ZQPlatformAnswers.h"
#include "model/ZQTokenVault.h"
#include "model/ZQVipBlackDiamond.h"
#include "model/ZQVipCopper.h"
#include "model/ZQVipDiamond.h"
#include "model/ZQVipGold.h"
#include "model/ZQVipPlatinum.h"
#include "model/ZQVipRedDiamond.h"
#include "model/ZQVipSilver.h"
#include "net/ZQSocketClient.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQNotificationRunView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

// The pointer lives behind a function so that hasInstance, forgetObserver and destroyInstance can
// look at it without creating a manager.
ZQPlayerManager*& ZQPlayerManager::instanceSlot() {
    static ZQPlayerManager* instance = nullptr;
    return instance;
}

ZQPlayerManager* ZQPlayerManager::getInstance() {
    ZQPlayerManager*& instance = instanceSlot();
    if (!instance) {
        // Published before it is initialised, so that code run by the initialisation finds it.
        instance = new ZQPlayerManager();
        instance->initInstance();
    }
    return instance;
}

bool ZQPlayerManager::hasInstance() {
    return instanceSlot() != nullptr;
}

void ZQPlayerManager::destroyInstance() {
    ZQPlayerManager*& instance = instanceSlot();
    ZQPlayerManager* old = instance;
    // Emptied before the release, so code run by the destructors finds no manager instead of a
    // half-destroyed one. A later getInstance() builds a new one.
    instance = nullptr;
    if (!old) return;
    // The socket client was given this object twice in initInstance, as observer and as session
    // delegate; both must go before the object does.
    ZQSocketClient::forgetObserver(old);
    ZQSocketClient::forgetSessionDelegate(old);
    old->release();
}

// Gives back the references taken for the raw pointers. player_ is left out because it has no
// reference of its own.
ZQPlayerManager::~ZQPlayerManager() {
    for (auto& entry : players_) entry.second->release();
    for (auto& entry : vipLevels_) entry.second->release();
    if (timeBonus_) timeBonus_->release();
    if (notificationRunView_) notificationRunView_->release();
    if (maintenanceAlert) maintenanceAlert->release();
    if (newVersionAlert) newVersionAlert->release();
}

void ZQPlayerManager::initInstance() {
    const engine::Value empty("");
    setAPNSDeviceToken(empty);
    setGCMDeviceToken(empty);
    setDeviceIdentifier(empty);
    setOtpTipText(empty);
    setFacebookAccessToken(empty);
    setFacebookUserId(empty);
    setAppotaAccessToken(empty);
    setAppotaUserId(empty);
    setShouldSendPushToken(false);
    player_ = nullptr;
    setIsMantenance(false);
    // From here on getTimeBonus is non-null, since the setter refuses null.
    setTimeBonus(ZQTimeBonus::create());
    // The answers arrive later through the bridge and fill DeviceIdentifier, AppVersion, DeviceCode
    // and DeviceType.
    NativeHelper* platform = NativeHelper::getInstance();
    // The delegate must be in place before the three requests below, or their answers would have
    // no receiver.
    platform->setDelegate(ZQPlatformAnswers::getInstance());
    platform->getDeviceIdentifier();
    platform->getAppVersion();
    platform->getDeviceCodeAndType();
    setShouldShowPopUp(true);
    setPopUpContent(empty);
    setPopUpTitle(empty);
    createVipLevels();
    setNumberOfOnlinePlayers(1);
    numberOfEvents_ = 0;
    setShouldRefreshEventNumber(true);
    setShouldShowMiniGame(false);
    // Joined last, when the fields above have their starting values, so a server event cannot meet
    // a half-prepared manager.
    ZQSocketClient* client = ZQSocketClient::getInstance();
    client->addObserver(this);
    client->setSessionDelegate(this);
}

// The casts give the list one element type. Levels are filed under their own code, and the map's
// ordering by code is what getNextVipData relies on for ties.
void ZQPlayerManager::createVipLevels() {
    for (ZQVipData* level : {static_cast<ZQVipData*>(ZQVipCopper::create()), static_cast<ZQVipData*>(ZQVipSilver::create()),
                             static_cast<ZQVipData*>(ZQVipGold::create()), static_cast<ZQVipData*>(ZQVipPlatinum::create()),
                             static_cast<ZQVipData*>(ZQVipDiamond::create()),
                             static_cast<ZQVipData*>(ZQVipRedDiamond::create()),
                             static_cast<ZQVipData*>(ZQVipBlackDiamond::create())}) {
        // The map stores raw pointers, so it needs its own reference, which the destructor gives
        // back.
        level->retain();
        vipLevels_[level->getCode().asString()] = level;
    }
}

void ZQPlayerManager::setTimeBonus(ZQTimeBonus* bonus) {
    // Null is refused to keep the getter non-null, and the same object is skipped because it is
    // already retained.
    if (bonus == timeBonus_ || !bonus) return;
    bonus->retain();
    if (timeBonus_) timeBonus_->release();
    timeBonus_ = bonus;
}

// --- Signed-in player and shared records ---

ZQPlayer* ZQPlayerManager::getPlayer() {
    // Tried again on every call while no player is set, so after a failed load the next call reads
    // the store once more.
    if (!player_) loadPlayer();
    return player_;
}

ZQPlayer* ZQPlayerManager::getPlayer(int32_t playerId) {
    // The signed-in player is matched by his present id, because updateData can change a record's
    // id without moving its entry in the map.
    if (player_ && player_->getIdObject() == playerId) return player_;
    auto it = players_.find(playerId);
    if (it != players_.end()) return it->second;
    ZQPlayer* player = ZQPlayer::create();
    player->setIdObject(playerId);
    // create() returns an autoreleased record; this reference keeps it alive for the map.
    player->retain();
    players_[playerId] = player;
    return player;
}

// Null is accepted: player_ becomes null and savePlayer returns at once, so the stored login stays
// and no observer is told. Use clearSavedLogin to forget the login as well.
void ZQPlayerManager::setPlayer(ZQPlayer* player) {
    // The count check stops a record already in the map from being retained a second time, since
    // the destructor releases once per entry.
    if (player && !players_.count(player->getIdObject())) {
        player->retain();
        players_[player->getIdObject()] = player;
    }
    player_ = player;
    savePlayer();
}

void ZQPlayerManager::savePlayer() {
    if (!player_) return;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A double holds every 32-bit integer exactly, so the id survives the round trip.
    store->setDoubleForKey(kPlayerId, player_->getIdObject());
    store->setStringForKey(kPlayerToken, ZQTokenVault::seal(player_->getToken().asString()));
    store->setStringForKey(kPlayerUsername, player_->getUsername().asString());
    store->setStringForKey(kPlayerIdentifier, player_->getIdentifier().asString());
    store->flush();
    // Comes after the flush, so observers react when the login is already written. It runs on
    // every save, even if no value changed.
    notifyPlayerChange(player_);
}

void ZQPlayerManager::loadPlayer() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const double savedId = store->getDoubleForKey(kPlayerId, 0);
    // Zero is both the default and the value clearSavedLogin writes, so it means no login; 0.5 is
    // refused because it would truncate to 0. The bounds matter because converting an out-of-range
    // double to int32_t is undefined. Negative ids such as -5 pass.
    if (!std::isfinite(savedId) || std::fabs(savedId) < 1 || savedId < INT32_MIN || savedId > INT32_MAX) return;
    // Opened before any record is touched, so an unreadable token leaves player_ null and creates
    // nothing.
    std::optional<std::string> token = ZQTokenVault::open(store->getStringForKey(kPlayerToken));
    if (!token) {
        engine::log("player manager: the saved session cannot be read; signing in afresh");
        return;
    }
    const int32_t playerId = static_cast<int32_t>(savedId);
    ZQPlayer* player = getPlayer(playerId);
    player->setIdObject(playerId);
    player->setToken(engine::Value(*token));
    player->setUsername(engine::Value(store->getStringForKey(kPlayerUsername)));
    player->setIdentifier(engine::Value(store->getStringForKey(kPlayerIdentifier)));
    // Writes the same login back and notifies. player_ is set before the observers run, so one
    // that calls getPlayer() gets this record and does not start another load.
    setPlayer(player);
}

void ZQPlayerManager::clearSavedLogin() {
    // Only the pointer is dropped; the record stays in players_, so pointers to it held elsewhere
    // remain valid. Observers are not told here.
    player_ = nullptr;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The zero id is what makes loadPlayer give up; with the old id left in place, the next
    // getPlayer() would try to restore the player.
    store->setDoubleForKey(kPlayerId, 0);
    store->setStringForKey(kPlayerToken, "");
    store->setStringForKey(kPlayerUsername, "");
    store->setStringForKey(kPlayerIdentifier, "");
    store->flush();
}

// Compares ids, not pointers, and reads player_ directly, so asking does not trigger a load of the
// saved login.
bool ZQPlayerManager::isCurrentPlayer(const ZQPlayer* player) const {
    return player && player_ && player->getIdObject() == player_->getIdObject();
}

bool ZQPlayerManager::isCurrentPlayer(int32_t playerId) const {
    return player_ && player_->getIdObject() == playerId;
}

// --- Platform sign-in data ---

void ZQPlayerManager::setFacebookAuth(const engine::Value& token, const engine::Value& userId,
                                      const engine::Value& username, const engine::Value& avatar) {
    // The four values are only stored; observers hear of them through
    // handleFinishCheckingAuthFacebook, so this call has to come first.
    setFacebookAccessToken(token);
    setFacebookUserId(userId);
    setFacebookUsername(username);
    setFacebookAvatar(avatar);
}

void ZQPlayerManager::handleFinishCheckingAuthFacebook() {
    notifyFinishCheckingAuthFacebook();
}

void ZQPlayerManager::setAppotaAuth(const engine::Value& token, const engine::Value& userId,
                                    const engine::Value& username) {
    // As with Facebook, nothing is announced until handleFinishCheckingAuthAppota is called.
    setAppotaAccessToken(token);
    setAppotaUserId(userId);
    setAppotaUsername(username);
}

void ZQPlayerManager::handleFinishCheckingAuthAppota() {
    notifyFinishCheckingAuthAppota();
}

// --- VIP levels ---

ZQVipData* ZQPlayerManager::getVipData(const engine::Value& code) const {
    // A value that is not a string, such as one never set, names no level and is turned away
    // before the lookup.
    if (code.getType() != engine::Value::Type::STRING) return nullptr;
    auto it = vipLevels_.find(code.asString());
    return it == vipLevels_.end() ? nullptr : it->second;
}

// Scans all levels, since the map is ordered by code and not by score. With scores of, say, 0, 100
// and 500, a code at 100 skips 0 and itself and gives 500; a code at 500 gives null.
ZQVipData* ZQPlayerManager::getNextVipData(const engine::Value& code) const {
    const ZQVipData* current = getVipData(code);
    if (!current) return nullptr;
    ZQVipData* next = nullptr;
    for (const auto& entry : vipLevels_) {
        ZQVipData* level = entry.second;
        if (level->getRequirementScore() <= current->getRequirementScore()) continue;
        // The strict comparison keeps the level met first on equal scores, which in this map is
        // the one with the smaller code.
        if (!next || level->getRequirementScore() < next->getRequirementScore()) next = level;
    }
    return next;
}

// --- Observers ---

bool ZQPlayerManager::addObserver(ZQPlayerManagerObserver* observer) {
    // The list holds plain pointers, so an observer must leave before it is destroyed;
    // forgetObserver serves its destructor.
    return observers_.add(observer);
}

bool ZQPlayerManager::removeObserver(ZQPlayerManagerObserver* observer) {
    return observers_.remove(observer);
}

void ZQPlayerManager::forgetObserver(ZQPlayerManagerObserver* observer) {
    // During destroyInstance the slot is already null, so an observer that dies then simply does
    // nothing here.
    if (ZQPlayerManager* instance = instanceSlot()) instance->removeObserver(observer);
}

// The count is only passed along; getNumberOfOnlinePlayers changes through its setter.
void ZQPlayerManager::notifyNumberOfOnlinePlayers(int32_t count) {
    observers_.notify([count](ZQPlayerManagerObserver* o) { o->playerManagerNumberOfOnlinePlayersDidChange(count); });
}

// Carries no number, so observers read the counters from the manager, which must be up to date
// before this call.
void ZQPlayerManager::notifyNumberOfNotifications() {
    observers_.notify([](ZQPlayerManagerObserver* o) { o->playerManagerNumberOfNotificationsDidChange(); });
}

void ZQPlayerManager::notifyNumberOfEvents() {
    observers_.notify([](ZQPlayerManagerObserver* o) { o->playerManagerNumberOfEventsDidChange(); });
}

void ZQPlayerManager::notifyNumberOfFriendsIncrease() {
    observers_.notify([](ZQPlayerManagerObserver* o) { o->playerManagerNumberOfFriendsDidIncrease(); });
}

void ZQPlayerManager::notifyPlayerChange() {
    notifyPlayerChange(player_);
}

// The player may be null, as when the overload without arguments runs before anyone is signed in,
// so observers must check.
void ZQPlayerManager::notifyPlayerChange(ZQPlayer* player) {
    observers_.notify([player](ZQPlayerManagerObserver* o) { o->playerManagerPlayerDidChange(player); });
}

void ZQPlayerManager::notifyPlayerAlreadyInRoom(ZQGame* game, ZQRoom* room) {
    // Copied first, so all observers get the same player even if one of them changes the signed-in
    // player during the round.
    ZQPlayer* player = player_;
    observers_.notify(
        [player, game, room](ZQPlayerManagerObserver* o) { o->playerManagerPlayerAlreadyInARoom(player, game, room); });
}

// Observers get the caller's list itself, not a copy, so a change one of them makes is seen by the
// next.
void ZQPlayerManager::notifyFriendListChange(engine::Vector<ZQPlayer*>* list) {
    observers_.notify([list](ZQPlayerManagerObserver* o) { o->playerManagerFriendListDidChange(list); });
}

// Tells that a request ended, without data; an observer that needs the entries reads
// getFriendList().
void ZQPlayerManager::notifyFriendListRequestEnd() {
    observers_.notify([](ZQPlayerManagerObserver* o) { o->playerManagerFriendListRequestEnd(); });
}

void ZQPlayerManager::notifyFriendRequestListChange(engine::Vector<ZQNotification*>* list) {
    observers_.notify([list](ZQPlayerManagerObserver* o) { o->playerManagerFriendRequestNotificationListDidChange(list); });
}

void ZQPlayerManager::notifyFriendRequestListRequestEnd() {
    observers_.notify([](ZQPlayerManagerObserver* o) { o->playerManagerFriendRequestNotificationListRequestEnd(); });
}

void ZQPlayerManager::notifyOtherNotificationListChange(engine::Vector<ZQNotification*>* list) {
    observers_.notify([list](ZQPlayerManagerObserver* o) { o->playerManagerOtherNotificationListDidChange(list); });
}

void ZQPlayerManager::notifyOtherNotificationListRequestEnd() {
    observers_.notify([](ZQPlayerManagerObserver* o) { o->playerManagerOtherNotificationListRequestEnd(); });
}

void ZQPlayerManager::notifyFriendListShouldTryToRefresh() {
    observers_.notify([](ZQPlayerManagerObserver* o) { o->playerManagerFriendListShouldTryToRefresh(); });
}

// Game and rewards pass straight through and the manager keeps neither here, so an observer that
// needs them later must hold its own reference.
void ZQPlayerManager::notifyWeeklyRewardListChange(ZQGame* game, ZQTotalRewards* rewards) {
    observers_.notify([game, rewards](ZQPlayerManagerObserver* o) { o->playerManagerRewardListDidChange(game, rewards); });
}

void ZQPlayerManager::notifyTimeBonusChange() {
    // Read once for the whole round, so a bonus replaced by one observer does not reach the others
    // halfway.
    ZQTimeBonus* bonus = timeBonus_;
    observers_.notify([bonus](ZQPlayerManagerObserver* o) { o->playerManagerTimeBonusDidChange(bonus); });
}

void ZQPlayerManager::notifyEventListChange(engine::Vector<ZQEvent*>* list) {
    observers_.notify([list](ZQPlayerManagerObserver* o) { o->playerManagerEventListChange(list); });
}

void ZQPlayerManager::notifyEventListRequestEnd() {
    observers_.notify([](ZQPlayerManagerObserver* o) { o->playerManagerEventListEnd(); });
}

// Says that the check is over, not how it went: observers look at the stored access token for
// that.
void ZQPlayerManager::notifyFinishCheckingAuthFacebook() {
    observers_.notify([](ZQPlayerManagerObserver* o) { o->playerManagerFinishCheckingAuthFacebook(); });
}

void ZQPlayerManager::notifyFinishCheckingAuthAppota() {
    observers_.notify([](ZQPlayerManagerObserver* o) { o->playerManagerFinishCheckingAuthAppota(); });
}
