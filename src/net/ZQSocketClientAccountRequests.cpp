/*
 * Turns account operations into named requests: each method picks a request name, packs what
 * arguments it has under fixed JSON keys and hands both to sendRequest, whose Value it returns
 * unchanged. No argument is checked and no member is written here, so an empty or malformed value
 * goes into the payload as given.
 */
#include "net/ZQSocketClient.h"

#include <nlohmann/json.hpp>

using json = nlohmann::json;
using engine::Ref;
using engine::Value;

Value ZQSocketClient::setUsername(const Value& username, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("update_username", {{"username", username.asString()}}, target, callback);
}

Value ZQSocketClient::setEmail(const Value& email, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("update_email", {{"email", email.asString()}}, target, callback);
}

Value ZQSocketClient::setPhoneNumber(const Value& phoneNumber, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("update_phone_number", {{"phone_number", phoneNumber.asString()}}, target, callback);
}

Value ZQSocketClient::changePassword(const std::string& oldPassword, const std::string& newPassword, Ref* target,
                                     const ZQRequestCallback& callback) {
    // The new password travels under "password", not "new_password". Both parameters are plain
    // strings, so a call with the two swapped still compiles.
    return sendRequest("update_password", {{"old_password", oldPassword}, {"password", newPassword}}, target, callback);
}

Value ZQSocketClient::setAvatar(const Value& avatarUrl, Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("update_avatar", {{"avatar_url", avatarUrl.asString()}}, target, callback);
}

Value ZQSocketClient::getPlayerData() {
    // Bare strings in braces become a JSON array; a list made up solely of pairs that start with a
    // string would become an object.
    json fields = {"room", "time_bonus", "email", "payment_requirement_text", "valid_for_fpr"};
    return sendRequest("get_player_data", {{"fields", fields}});
}

Value ZQSocketClient::getPlayerData(int32_t playerId) {
    // json::array() writes an empty list, where a bare {} would give null. Player 42 yields
    // {"fields": [], "player_id": 42}.
    return sendRequest("get_player_data", {{"fields", json::array()}, {"player_id", playerId}});
}

Value ZQSocketClient::registerVerifyPhoneNumber(Ref* target, const ZQRequestCallback& callback) {
    // nullptr becomes a JSON null payload: this request has no fields of its own.
    return sendRequest("register_verify_phone_number", nullptr, target, callback);
}

Value ZQSocketClient::registerChangePhoneNumber(Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("register_change_phone_number", nullptr, target, callback);
}

Value ZQSocketClient::registerChangePassword(Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("register_change_password", nullptr, target, callback);
}

Value ZQSocketClient::registerResetPassword(Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("register_reset_password", nullptr, target, callback);
}

Value ZQSocketClient::sendOtpCode(const std::string& code, Ref* target, const ZQRequestCallback& callback) {
    // The code stays text, so leading zeros survive: "0427" is sent with all four characters.
    return sendRequest("send_otp_code", {{"otp_code", code}}, target, callback);
}

Value ZQSocketClient::getLoginCode(Ref* target, const ZQRequestCallback& callback) {
    return sendRequest("get_login_code", nullptr, target, callback);
}

Value ZQSocketClient::registerPNDevice(const std::string& apnsToken, const std::string& gcmToken) {
    return sendRequest("register_pn_device", {{"apns_device_token", apnsToken}, {"gcm_device_token", gcmToken}});
}

