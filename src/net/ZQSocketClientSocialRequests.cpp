/*
 * Sends the friend, notification, inbox, ranking and event commands, each as a single sendRequest
 * whose Value goes straight back to the caller. Lists that are fetched in pieces build their
 * parameters with ZQRequestParams::page, and commands without parameters pass nullptr. Methods
 * that have no target and callback leave those to the defaults of sendRequest.
 */
#include "net/ZQSocketClient.h"

#include "net/ZQRequestParams.h"

using engine::Ref;
using engine::Value;

Value ZQSocketClient::getFriendList() {
    return sendRequest("get_friend_list", nullptr);
}

Value ZQSocketClient::acceptFriendRequest(int32_t fromPlayerId, Ref* target, const ZQRequestCallback& callback) {
    // The id is that of the player who sent the request; declineFriendRequest uses the same key.
    return sendRequest("accept_friend_request", {{"from_player_id", fromPlayerId}}, target, callback);
}

Value ZQSocketClient::declineFriendRequest(int32_t fromPlayerId, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("decline_friend_request", {{"from_player_id", fromPlayerId}}, target, callback);
}

Value ZQSocketClient::searchPlayer(const Value& keywords, Ref* target, const ZQRequestCallback& callback) {
    // The keywords come as a Value and are turned into text first, so a number such as 123 is
    // searched for as "123".
    return sendRequest("search_player", {{"keywords", keywords.asString()}}, target, callback);
}

Value ZQSocketClient::getFriendRequestNotificationList() {
    return sendRequest("get_friend_request_notification_list", nullptr);
}

Value ZQSocketClient::getNotFriendRequestNotificationList() {
    // The command says "other" where the method says "not friend request"; the two names differ on
    // purpose of the wire format, so search for both.
    return sendRequest("get_other_notification_list", nullptr);
}

Value ZQSocketClient::getTotalNumberOfNotifications() {
    return sendRequest("get_total_number_of_notifications", nullptr);
}

Value ZQSocketClient::getInboxMessages(int32_t limit, int32_t offset, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("get_inbox_messages", ZQRequestParams::page(limit, offset), target, callback);
}

Value ZQSocketClient::markReadInboxMessages(Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("mark_read_inbox_messages", nullptr, target, callback);
}

Value ZQSocketClient::getTopPlayerHistory(int32_t limit, int32_t offset, Ref* target,
                                          const ZQRequestCallback& callback) {
    return sendRequest("get_top_player_history", ZQRequestParams::page(limit, offset), target, callback);
}

Value ZQSocketClient::getEventList() {
    return sendRequest("get_event_list", nullptr);
}

// The big-win ticker only follows real-money wins.
Value ZQSocketClient::getCongratList(Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("get_congrat_list", {{"currency_type", "money"}}, target, callback);
}
