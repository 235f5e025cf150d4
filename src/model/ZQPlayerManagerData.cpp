/*
 * Sends the player's requests through the socket client and applies the answers to the manager's
 * own state. Most request methods keep the id the client returns in requestIds_. When an answer
 * arrives, dispatchAnswer compares its id with the kept ones, runs the matching apply method, and
 * that method updates the player, a list or a counter before telling the listeners. There is one
 * kept id per kind of request, so sending the same kind again replaces the id that an answer is
 * matched against. The answer with the player's own data does the most: it also brings back the
 * lobby and the rooms the player was in.
 */
#include "model/ZQPlayerManager.h"

#include "bridge/NativeHelper.h"
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "model/ZQFeature.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQGameSceneNotPersistBetweenDisconnect.h"
#include "model/ZQRoom.h"
#include "model/ZQScreenLinks.h"
#include "model/ZQTotalRewards.h"
#include "net/ZQSocketClient.h"
#include "util/ZQJson.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQNotificationRunView.h"

#include <nlohmann/json.hpp>

#include <ctime>

using json = nlohmann::json;

namespace {

// Null, {} and [] count as absent, while scalars count as present, even 0 or false. An error of {}
// therefore means the request succeeded.
bool isPresent(const json& value) {
    return !(value.is_null() || (value.is_object() && value.empty()) || (value.is_array() && value.empty()));
}

// The type check keeps two values that are equal but not strings from passing as the same request.
bool isSameRequest(const engine::Value& requestId, const engine::Value& kept) {
    return kept.getType() == engine::Value::Type::STRING && requestId == kept;
}

engine::Layer* mainLayerOf(engine::Scene* scene) {
    return ZQScreenLinks::mainLayer(scene);
}

}  // namespace

// --- Requests ---

void ZQPlayerManager::fetchPlayerData() {
    // The argument's type picks the overload: false asks for the player's own data, while an int
    // such as 0 would ask for the player with that id.
    fetchPlayerData(false);
}

void ZQPlayerManager::fetchPlayerData(bool shouldShowMiniGame) {
    // Stored before the player check, so the flag changes even when no request goes out. It is
    // read only when the answer arrives, in applyOwnPlayerData, so the latest call decides.
    setShouldShowMiniGame(shouldShowMiniGame);
    if (!getPlayer()) return;
    requestIds_.ownData = ZQSocketClient::getInstance()->getPlayerData();
}

void ZQPlayerManager::fetchPlayerData(int32_t playerId) {
    requestIds_.otherPlayerData = ZQSocketClient::getInstance()->getPlayerData(playerId);
}

void ZQPlayerManager::setUsername(const engine::Value& username, engine::Ref* target, const ZQRequestCallback& callback) {
    // Without an own player nothing is sent and the callback is not passed on, so the caller gets
    // no answer. The email, avatar and achievement requests keep the same rule.
    if (!getPlayer()) return;
    requestIds_.username = ZQSocketClient::getInstance()->setUsername(username, target, callback);
}

void ZQPlayerManager::setEmail(const engine::Value& email, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!getPlayer()) return;
    requestIds_.email = ZQSocketClient::getInstance()->setEmail(email, target, callback);
}

void ZQPlayerManager::setAvatar(const engine::Value& avatarUrl, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!getPlayer()) return;
    requestIds_.avatar = ZQSocketClient::getInstance()->setAvatar(avatarUrl, target, callback);
}

void ZQPlayerManager::fetchAchievementData(ZQGame* game, engine::Ref* target, const ZQRequestCallback& callback) {
    if (!getPlayer() || !game) return;
    requestIds_.achievements = ZQSocketClient::getInstance()->getAchievementData(game, target, callback);
}

void ZQPlayerManager::fetchNumberOfOnlinePlayers() {
    requestIds_.onlinePlayers = ZQSocketClient::getInstance()->getCurrentOnlinePlayersNumber();
}

void ZQPlayerManager::fetchFriendList() {
    requestIds_.friendList = ZQSocketClient::getInstance()->getFriendList();
}

void ZQPlayerManager::fetchFriendRequestNotificationList() {
    requestIds_.friendRequestList = ZQSocketClient::getInstance()->getFriendRequestNotificationList();
}

void ZQPlayerManager::fetchOtherNotificationList() {
    requestIds_.otherNotificationList = ZQSocketClient::getInstance()->getNotFriendRequestNotificationList();
}

void ZQPlayerManager::fetchNumberOfNotifications() {
    requestIds_.notificationCounts = ZQSocketClient::getInstance()->getTotalNumberOfNotifications();
}

void ZQPlayerManager::markReadAllMessages() {
    // No target or callback is given: the outcome comes back through dispatchAnswer, which then
    // clears the inbox count.
    requestIds_.inboxMarkedRead = ZQSocketClient::getInstance()->markReadInboxMessages(nullptr, nullptr);
}

void ZQPlayerManager::acceptFriendRequest(int32_t fromPlayerId, engine::Ref* target, const ZQRequestCallback& callback) {
    requestIds_.friendRequestAccepted = ZQSocketClient::getInstance()->acceptFriendRequest(fromPlayerId, target, callback);
}

void ZQPlayerManager::declineFriendRequest(int32_t fromPlayerId, engine::Ref* target, const ZQRequestCallback& callback) {
    requestIds_.friendRequestDeclined =
        ZQSocketClient::getInstance()->declineFriendRequest(fromPlayerId, target, callback);
}

void ZQPlayerManager::claimGift(int32_t giftId, engine::Ref* target, const ZQRequestCallback& callback) {
    requestIds_.giftClaimed = ZQSocketClient::getInstance()->claimGift(giftId, target, callback);
}

void ZQPlayerManager::declineGift(int32_t giftId, engine::Ref* target, const ZQRequestCallback& callback) {
    requestIds_.giftDeclined = ZQSocketClient::getInstance()->declineGift(giftId, target, callback);
}

void ZQPlayerManager::claimTimeBonus() {
    requestIds_.timeBonusClaimed = ZQSocketClient::getInstance()->claimTimeBonus();
}

void ZQPlayerManager::fetchWeeklyRewardList(ZQGame* game) {
    if (!game) return;
    requestIds_.weeklyRewards = ZQSocketClient::getInstance()->getRewardList(game);
}

void ZQPlayerManager::fetchEventList() {
    requestIds_.eventList = ZQSocketClient::getInstance()->getEventList();
}

void ZQPlayerManager::getVipDataList() {
    requestIds_.vipList = ZQSocketClient::getInstance()->getVipDataList();
}

void ZQPlayerManager::searchPlayer(const engine::Value& keywords, engine::Ref* target, const ZQRequestCallback& callback) {
    // The id is not kept, so dispatchAnswer does not recognise the answer; the result reaches the
    // caller through its callback alone. Feedback is handled the same way.
    ZQSocketClient::getInstance()->searchPlayer(keywords, target, callback);
}

void ZQPlayerManager::sendFeedback(int32_t stars, const engine::Value& feedback, engine::Ref* target,
                                   const ZQRequestCallback& callback) {
    ZQSocketClient::getInstance()->sendFeedback(stars, feedback, target, callback);
}

void ZQPlayerManager::setLastSetRequirement(int64_t requirement) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The 64-bit amount is stored as a double, which holds whole numbers exactly up to 2^53
    // (9,007,199,254,740,992); larger ones may be rounded.
    store->setDoubleForKey(kLastSetRequirement, requirement);
    store->flush();
}

// Sets the number and tells the listeners in one step, so callers need no notification of their
// own.
void ZQPlayerManager::setNumberOfEvents(int32_t value) {
    numberOfEvents_ = value;
    notifyNumberOfEvents();
}

void ZQPlayerManager::addNotificationRunView(engine::Layer* layer) {
    // Does nothing until the main load status is set, so a layer shown earlier gets no ticker from
    // that call.
    if (!layer || !ZQSoundUtils::getInstance()->getMainLoadStatus()) return;
    if (!notificationRunView_) {
        notificationRunView_ = ZQNotificationRunView::create();
        if (!notificationRunView_) return;
        // This extra reference keeps the ticker alive while it has no parent, between leaving one
        // layer and joining the next.
        notificationRunView_->retain();
    }
    // The one ticker moves from screen to screen: it leaves the layer it was last shown on first.
    if (notificationRunView_->getParent()) notificationRunView_->removeFromParentAndCleanup(false);
    ZQUtils::setPaddingTop(layer, notificationRunView_, ZQViewUtils::sizeForXSize(ZQNotificationRunView::kDesignTop));
    layer->addChild(notificationRunView_);
}

// --- Answers ---

void ZQPlayerManager::socketClientDidReceiveResponse(const engine::Value& requestId, const json& response, const json& error) {
    // The result is dropped: an answer that matches no kept id is simply ignored here.
    dispatchAnswer(requestId, response, error);
}

// Returns true when the id belongs to one of this manager's requests, even if the answer was an
// error, and false when no kept id matches. The kinds are tried in turn and the first match ends
// the search.
bool ZQPlayerManager::dispatchAnswer(const engine::Value& requestId, const json& response, const json& error) {
    const bool failed = isPresent(error);
    // Applies the answer of one kind; a failure is shown and, for the lists, still ends the request.
    auto answer = [&](const engine::Value& kept, auto&& apply, auto&& end) {
        // False means "not this kind" and lets the caller try the next one; it does not mean the
        // request failed.
        if (!isSameRequest(requestId, kept)) return false;
        if (failed) {
            ZQUtils::displayError(error);
        } else {
            apply();
        }
        // Runs after apply, so on success listeners get the new list first and the end of the
        // request second. On failure they get only the end, and the old list stays.
        end();
        return true;
    };
    auto nothing = [] {};
    const RequestIds& ids = requestIds_;

    if (answer(ids.ownData, [&] { applyOwnPlayerData(response); }, nothing)) return true;
    if (answer(ids.username, [&] { applyProfileField(response, "username", &ZQPlayer::setUsername); }, nothing))
        return true;
    if (answer(ids.email, [&] { applyProfileField(response, "email", &ZQPlayer::setEmail); }, nothing)) return true;
    if (answer(ids.avatar, [&] { applyProfileField(response, "avatar_url", &ZQPlayer::setAvatarImageUrl); }, nothing))
        return true;
    if (answer(ids.onlinePlayers,
               [&] {
                   setNumberOfOnlinePlayers(ZQJson::getInt(response, "num_online_players"));
                   notifyNumberOfOnlinePlayers(getNumberOfOnlinePlayers());
               },
               nothing))
        return true;
    if (answer(ids.otherPlayerData, [&] { applyOtherPlayerData(response); }, nothing)) return true;
    // The achievements are the caller's: its callback has had them.
    if (isSameRequest(requestId, ids.achievements)) return true;
    if (answer(ids.friendList, [&] { applyFriendList(response); }, [&] { notifyFriendListRequestEnd(); }))
        return true;
    if (answer(ids.friendRequestList, [&] { applyFriendRequestList(response); },
               [&] { notifyFriendRequestListRequestEnd(); }))
        return true;
    if (answer(ids.otherNotificationList, [&] { applyOtherNotificationList(response); },
               [&] { notifyOtherNotificationListRequestEnd(); }))
        return true;
    // This answer carries the unread inbox count as well, hence true; with false the inbox count
    // and the badge would be left alone.
    if (answer(ids.notificationCounts, [&] { applyNotificationCounts(response, true); }, nothing)) return true;
    if (answer(ids.inboxMarkedRead, [&] { applyInboxMarkedRead(); }, nothing)) return true;
    if (answer(ids.friendRequestAccepted, [&] { applyFriendRequestAnswered(response); }, nothing)) return true;
    if (answer(ids.friendRequestDeclined, [&] { applyFriendRequestAnswered(response); }, nothing)) return true;
    if (answer(ids.giftClaimed, [&] { applyGiftAnswered(response); }, nothing)) return true;
    if (answer(ids.giftDeclined, [&] { applyGiftAnswered(response); }, nothing)) return true;
    if (answer(ids.weeklyRewards, [&] { applyWeeklyRewards(response); }, nothing)) return true;
    // The change is announced from the end step, so listeners hear of it after a failed claim too,
    // with the bonus data unchanged.
    if (answer(ids.timeBonusClaimed, [&] { timeBonus_->updateData(response); }, [&] { notifyTimeBonusChange(); }))
        return true;
    if (isSameRequest(requestId, ids.vipList)) {
        // A failed VIP list is not worth a message: the built-in levels stay.
        applyVipList(response);
        return true;
    }
    if (answer(ids.eventList, [&] { applyEventList(response); }, [&] { notifyEventListRequestEnd(); })) return true;
    return false;
}

void ZQPlayerManager::applyOwnPlayerData(const json& response) {
    ZQPlayer* player = player_;
    // The player may be gone by the time the answer arrives. Everything below is then skipped,
    // including the end of authentication.
    if (!player) return;
    player->updateData(response);
    notifyPlayerChange(player);
    const json& room = ZQJson::getObject(response, "room");
    const json& taixiuRoom = ZQJson::getObject(response, "taixiu_room");

    ZQSocketClient::getInstance()->markFinishAuth();
    // Must come before the rooms are restored: it may pop every scene above the root, which would
    // take away a table that had just been opened.
    openLobbyUnlessShown();

    engine::Director* director = engine::Director::getInstance();
    // With a room in the answer, its table is restored. Without one, a top scene that must not
    // outlive a disconnect is popped, and any other scene stays where it is.
    if (isPresent(room)) {
        restoreRoom(room, false);
    } else if (isTopSceneNotPersisting()) {
        director->popScene();
    }
    // Independent of the main room, so one answer can restore both. It also needs the flag set by
    // fetchPlayerData, so a plain refresh does not bring the minigame up.
    if (isPresent(taixiuRoom) && getShouldShowMiniGame()) restoreRoom(taixiuRoom, true);

    if (ZQSoundUtils::getInstance()->getMainLoadStatus()) {
        ZQScreenLinks::floatingButtonShown(director->getEventDispatcher());
    }
    const json& timeBonus = ZQJson::getObject(response, "time_bonus");
    // When the feature is off or the server sends no bonus, the earlier bonus data stays and
    // nobody is notified.
    if (ZQFeature::getInstance()->getIsTimeBonusAvailable() && isPresent(timeBonus)) {
        timeBonus_->updateData(timeBonus);
        notifyTimeBonusChange();
    }
}

// The first screen stays even when it is a minigame (outside the target country).
bool ZQPlayerManager::isTopSceneNotPersisting() {
    engine::Director* director = engine::Director::getInstance();
    // With a single scene, the top one is also the root, and popping it would leave nothing to
    // show.
    if (director->getSceneCount() < 2) return false;
    engine::Scene* top = director->getNextScene();
    // The main layer's type decides. A null layer casts to null, so such a scene counts as one
    // that stays.
    return dynamic_cast<ZQGameSceneNotPersistBetweenDisconnect*>(mainLayerOf(top)) != nullptr;
}

void ZQPlayerManager::openLobbyUnlessShown() {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* bottom = director->getRootScene();
    // If the lobby is already at the bottom, the whole stack is kept, including a table above it.
    // With no root scene there is nothing to replace.
    if (!bottom || isLobbyLayer(mainLayerOf(bottom))) return;
    engine::Scene* lobby = createLobbyScene();
    // The lobby is created before the stack is touched, so a failure here leaves the current
    // scenes as they were.
    if (!lobby) return;
    // Popping first makes the old root the scene that gets replaced. A stack of [other screen,
    // table] becomes [other screen] and then [lobby]; replacing alone would swap only the table.
    director->popToRootScene();
    director->replaceScene(lobby);
}

// Puts the player back into a room the server reports. The taixiu flag chooses which of the
// manager's two room slots is read and written; the remaining steps are the same for both.
void ZQPlayerManager::restoreRoom(const json& roomData, bool taixiu) {
    ZQGameManager* games = ZQGameManager::getInstance();
    ZQGame* game =
        games->getGame(ZQJson::getString(roomData, "game_code"), ZQJson::getString(roomData, "currency_type"));
    if (!game) {
        engine::log("player manager: the player's room names no known game; not restored");
        return;
    }
    // Held while the table hears of it: a table may drop the manager's reference.
    engine::RefPtr<ZQRoom> room = taixiu ? games->getTaixiuRoom() : games->getCurrentRoom();
    // The room held for the same game is updated in place, whatever table the server now names.
    // The currency must agree as well: a room kept under the other currency's game object would
    // send the player's bets and moves in a currency he is not playing.
    const bool inPlace = ZQGameManager::isRoomOf(room.get(), game);
    // A new room goes into its slot before it is filled, replacing the one held there.
    if (!inPlace) {
        room = ZQRoom::create(game);
        if (taixiu) {
            games->setTaixiuRoom(room.get());
        } else {
            games->setCurrentRoom(room.get());
        }
    }
    // Kept or new, the room takes the server's data before the notifications and the scene change
    // below, so they work with current seats.
    room->updateWithData(roomData);
    // A table showing the held room stays on screen; it redraws from the room's new seats.
    if (inPlace) games->notifyRoomStateChange(game, room.get());
    games->showGameSceneForCurrentRoom();
    notifyPlayerAlreadyInRoom(game, room.get());
}

// One method serves username, email and avatar: the key names the field in the answer and the
// member pointer names the setter. An answer {"username": "abc"} ends in
// player_->setUsername("abc"), after which the player is saved.
void ZQPlayerManager::applyProfileField(const json& response, const char* key,
                                        void (ZQPlayer::*setter)(const engine::Value&)) {
    if (!player_) return;
    (player_->*setter)(engine::Value(ZQJson::getString(response, key)));
    savePlayer();
}

// Updates the player object that getPlayer gives for the id in the data. Returns null when there
// is no "id", which callers use to skip an entry or to leave the sender unset.
ZQPlayer* ZQPlayerManager::updateSharedPlayer(const json& data) {
    if (!ZQJson::has(data, "id")) return nullptr;
    ZQPlayer* player = getPlayer(ZQJson::getInt(data, "id"));
    player->updateData(data);
    return player;
}

void ZQPlayerManager::applyOtherPlayerData(const json& response) {
    ZQPlayer* player = updateSharedPlayer(response);
    if (!player) {
        engine::log("player manager: another player's data without an \"id\"; ignored");
        return;
    }
    notifyPlayerChange(player);
}

void ZQPlayerManager::applyFriendList(const json& response) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Fetching the list counts as having seen the new friends, so the stored counter returns to 0.
    // This notice goes out before friends_ is rebuilt, so a listener reading the list at that
    // moment still sees the old one.
    store->setIntegerForKey(kFriendsNumberIncreaseCounter, 0);
    store->flush();
    notifyNumberOfFriendsIncrease();
    // The list is rebuilt, not merged: friends absent from the answer disappear, and an answer
    // without friends empties it.
    friends_.clear();
    for (const json& entry : ZQJson::getArray(response, "friends")) {
        if (ZQPlayer* player = updateSharedPlayer(ZQJson::getObject(entry, "to_player"))) friends_.pushBack(player);
    }
    notifyFriendListChange(&friends_);
}

void ZQPlayerManager::applyFriendRequestList(const json& response) {
    friendRequestNotifications_.clear();
    for (const json& entry : ZQJson::getArray(response, "results")) {
        const json& data = ZQJson::getObject(entry, "data");
        ZQPlayer* player = updateSharedPlayer(ZQJson::getObject(data, "from_player"));
        // A request without an identifiable sender is left out, because applyFriendRequestAnswered
        // finds the entry by its sender's id.
        if (!player) continue;
        ZQNotification* notification = ZQNotification::create();
        notification->setNotificationType(engine::Value("friend_request"));
        notification->setFromPlayer(player);
        notification->setData(data);
        friendRequestNotifications_.pushBack(notification);
    }
    notifyFriendRequestListChange(&friendRequestNotifications_);
}

void ZQPlayerManager::applyOtherNotificationList(const json& response) {
    otherNotifications_.clear();
    for (const json& entry : ZQJson::getArray(response, "results")) {
        const json& data = ZQJson::getObject(entry, "data");
        ZQNotification* notification = ZQNotification::create();
        notification->setNotificationType(engine::Value(ZQJson::getString(entry, "notification_type")));
        // The data is kept whole because applyGiftAnswered later looks up the gift's "id" in it.
        notification->setData(data);
        // The sender is optional here: without one, null is set and the notification is still
        // listed, unlike in the friend request list.
        notification->setFromPlayer(updateSharedPlayer(ZQJson::getObject(data, "from_player")));
        otherNotifications_.pushBack(notification);
    }
    notifyOtherNotificationListChange(&otherNotifications_);
}

void ZQPlayerManager::applyNotificationCounts(const json& counts, bool withInbox) {
    setNumberOfNotifications(ZQJson::getInt(counts, "total"));
    setNumberOfFriendRequestNotifications(ZQJson::getInt(counts, "friend_request"));
    setNumberOfOtherNotifications(ZQJson::getInt(counts, "other"));
    if (withInbox) setNumberOfInboxMessages(ZQJson::getInt(counts, "unread_inbox_messages"));
    notifyNumberOfNotifications();
    // The badge shows unread inbox messages, not the total: with a total of 5 and 2 unread
    // messages it shows 2.
    if (withInbox) NativeHelper::getInstance()->setBadgeNumber(getNumberOfInboxMessages());
}

// Clears only the inbox count and the badge; the total and the two other counts keep their values.
void ZQPlayerManager::applyInboxMarkedRead() {
    setNumberOfInboxMessages(0);
    notifyNumberOfNotifications();
    NativeHelper::getInstance()->setBadgeNumber(0);
}

// Removes the first matching notification and lowers the total by one. The count for that kind and
// the notices are left to the caller, which must act only on true; on false nothing has changed.
bool ZQPlayerManager::removeNotification(engine::Vector<ZQNotification*>& list,
                                         const std::function<bool(ZQNotification*)>& matches) {
    for (ZQNotification* notification : list) {
        if (!matches(notification)) continue;
        list.eraseObject(notification);
        setNumberOfNotifications(getNumberOfNotifications() - 1);
        // Erasing invalidates the loop's iterators, so the method has to leave here and not look
        // for further matches.
        return true;
    }
    return false;
}

// Serves accepted and declined requests alike, since either way the entry goes. With a total of 5
// and 2 friend requests, one answer leaves 4 and 1.
void ZQPlayerManager::applyFriendRequestAnswered(const json& response) {
    const int32_t fromPlayerId = ZQJson::getInt(response, "from_player_id");
    auto fromThatPlayer = [fromPlayerId](ZQNotification* notification) {
        return notification->getFromPlayer() && notification->getFromPlayer()->getIdObject() == fromPlayerId;
    };
    // If the list holds no request from that player, for example because it was not fetched, the
    // counts stay and nobody is notified.
    if (!removeNotification(friendRequestNotifications_, fromThatPlayer)) return;
    setNumberOfFriendRequestNotifications(getNumberOfFriendRequestNotifications() - 1);
    notifyNumberOfNotifications();
    notifyFriendRequestListChange(&friendRequestNotifications_);
}

void ZQPlayerManager::applyGiftAnswered(const json& response) {
    const int32_t giftId = ZQJson::getInt(response, "gift_id");
    auto isThatGift = [giftId](ZQNotification* notification) {
        const engine::Value& type = notification->getNotificationType();
        const json& data = notification->getData();
        // Both type and id must match, so another kind of notification with the same number is not
        // removed. The check for "id" comes first so that whatever getInt gives for a missing key
        // cannot pass as a match.
        return type.getType() == engine::Value::Type::STRING && type.asString() == "gift" && ZQJson::has(data, "id") &&
               ZQJson::getInt(data, "id") == giftId;
    };
    if (!removeNotification(otherNotifications_, isThatGift)) return;
    setNumberOfOtherNotifications(getNumberOfOtherNotifications() - 1);
    notifyNumberOfNotifications();
    notifyOtherNotificationListChange(&otherNotifications_);
}

// The rewards are not stored in the manager; they go straight to the listeners. The game is looked
// up from the code and currency in the answer, not remembered from the request.
void ZQPlayerManager::applyWeeklyRewards(const json& response) {
    ZQTotalRewards* rewards = ZQTotalRewards::create();
    rewards->updateData(response);
    ZQGame* game = ZQGameManager::getInstance()->getGame(ZQJson::getString(response, "game_code"),
                                                         ZQJson::getString(response, "currency_type"));
    notifyWeeklyRewardListChange(game, rewards);
}

void ZQPlayerManager::applyVipList(const json& response) {
    for (const json& level : ZQJson::getArray(response, "vip_data_list")) {
        ZQVipData* stored = getVipData(engine::Value(ZQJson::getString(level, "code")));
        // Only levels the manager already has are updated. An unknown code is skipped, and a level
        // missing from the answer keeps its values.
        if (stored) stored->updateData(level);
    }
}

void ZQPlayerManager::applyEventList(const json& response) {
    events_.clear();
    // Read once, so all events in the answer are judged against the same moment.
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    for (const json& entry : ZQJson::getArray(response, "results")) {
        if (!entry.is_object()) continue;
        ZQEvent* event = ZQEvent::create();
        event->updateData(entry);
        const engine::Value& type = event->getEventType();
        const bool isTimeRange = type.getType() == engine::Value::Type::STRING && type.asString() == "time_range";
        // A time-range event is listed only between its start and its end. With start 100 and end
        // 200, it is skipped at 50 (not started), kept at 150 and skipped at 250 (over). Events of
        // other types are kept without a look at their dates.
        if (isTimeRange && (ZQUtils::isTimeAfterCurrentTime(event->getStartDate(), now) ||
                            !ZQUtils::isTimeAfterCurrentTime(event->getEndDate(), now))) {
            continue;
        }
        events_.pushBack(event);
    }
    // These two are added after the server's events and have no end date, so a successful answer
    // gives at least two entries even when the server lists none.
    for (const char* builtIn : {"like_fb_event", "rate_event"}) {
        ZQEvent* event = ZQEvent::create();
        event->setEventType(engine::Value(builtIn));
        event->setHasEndDate(false);
        events_.pushBack(event);
    }
    // The number includes the two built-in events: three from the server, one of them expired,
    // give 2 + 2 = 4. Without the flag the number stays as it was, but the list change is still
    // announced.
    if (getShouldRefreshEventNumber()) setNumberOfEvents(static_cast<int32_t>(events_.size()));
    notifyEventListChange(&events_);
}
