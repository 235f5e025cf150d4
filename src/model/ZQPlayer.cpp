/*
 * Merges server JSON into a player record and answers questions about it. updateData reads the
 * plain members itself and hands achievements, activity, relationship and payment rows to the
 * apply helpers, which have their own rules for empty or unusual input. The wallet and the current
 * activity are reference-counted raw pointers, so they are replaced through setters that retain
 * the new object and release the old one.
 */
#include "model/ZQPlayer.h"

#include "model/ZQAchievement.h"
#include "model/ZQCurrency.h"
#include "model/ZQCurrentActivity.h"
#include "model/ZQGame.h"
#include "model/ZQRoom.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Applies to the display name; the username keeps its full length.
const int kDisplayNameLimit = 16;

}  // namespace

// The record is autoreleased, so whoever keeps it must retain it, as
// ZQPlayerManager::getPlayer(id) does.
ZQPlayer* ZQPlayer::create() {
    auto* player = new ZQPlayer();
    player->autorelease();
    return player;
}

// The wallet exists from the start because getMoney, setMoney and updateData use it without a null
// check.
ZQPlayer::ZQPlayer() : currency_(ZQCurrency::create()) {
    currency_->retain();
}

ZQPlayer::~ZQPlayer() {
    if (currency_) currency_->release();
    setCurrentActivity(nullptr);
}

void ZQPlayer::setCurrentActivity(ZQCurrentActivity* activity) {
    if (activity == currentActivity_) return;
    // Retained before the old one is released, in case the old activity holds the last other
    // reference to the new one.
    if (activity) activity->retain();
    if (currentActivity_) currentActivity_->release();
    currentActivity_ = activity;
}

// Being offline wins over any stored activity, and a room without a game counts as the lobby.
std::string ZQPlayer::getCurrentActivityString() const {
    if (!isOnline_) return "Offline";
    ZQRoom* room = currentActivity_ ? currentActivity_->getRoom() : nullptr;
    if (!room || !room->getGame()) return "Sảnh chờ";
    return room->getGame()->getUppercaseFirstCharName().asString() + " " +
           ZQUtils::formatMoney(room->getRequirement());
}

void ZQPlayer::setCurrency(ZQCurrency* currency) {
    // Null is ignored rather than stored, which keeps the wallet non-null for the methods that use
    // it unchecked.
    if (currency == currency_ || !currency) return;
    currency->retain();
    if (currency_) currency_->release();
    currency_ = currency;
}

const std::vector<json>& ZQPlayer::getPaymentRequirementText() const {
    return paymentRequirementText_;
}

void ZQPlayer::setPaymentRequirementText(const std::vector<json>& rows) {
    paymentRequirementText_ = rows;
}

int64_t ZQPlayer::getMoney(const std::string& currencyType) const {
    return currency_->getMoney(currencyType);
}

void ZQPlayer::setMoney(int64_t amount, const std::string& currencyType) {
    currency_->setMoney(amount, currencyType);
}

// A linear search by code. Nothing here gives a fresh entry its code, so the caller must fill it
// before asking for the same code again, as applyAchievements does with setData.
ZQAchievement* ZQPlayer::getAchievement(const engine::Value& gameCode) {
    for (ZQAchievement* achievement : achievements_) {
        if (achievement->getGameCode() == gameCode) return achievement;
    }
    ZQAchievement* fresh = ZQAchievement::create();
    achievements_.pushBack(fresh);
    return fresh;
}

// Works as a partial update: an object holding just "level": 5 changes the level and leaves name,
// id and wallet alone, but still sets the first-purchase reward to received and its validity to
// false.
void ZQPlayer::updateData(const json& player) {
    if (auto name = ZQJson::optString(player, "username")) {
        setUsername(engine::Value(*name));
        setDisplayName(engine::Value(ZQUtils::cutLongString(*name, kDisplayNameLimit)));
    }
    if (auto v = ZQJson::optInt(player, "id")) setIdObject(*v);
    if (auto v = ZQJson::optBool(player, "is_online")) setIsOnline(*v);
    if (auto v = ZQJson::optInt(player, "level")) setLevel(*v);
    if (auto v = ZQJson::optInt(player, "exp")) setExp(*v);
    // Updated in place, so a pointer obtained from getCurrency earlier shows the new amounts.
    if (ZQJson::isObjectMember(player, "currency")) currency_->updateData(ZQJson::getObject(player, "currency"));
    if (auto v = ZQJson::optString(player, "avatar_url")) setAvatarImageUrl(engine::Value(*v));
    if (auto v = ZQJson::optString(player, "vip_code")) setVipCode(engine::Value(*v));
    if (auto v = ZQJson::optString(player, "email")) setEmail(engine::Value(*v));
    if (auto v = ZQJson::optBool(player, "is_verify")) setIsVerify(*v);
    if (auto v = ZQJson::optString(player, "phone_number")) setPhoneNumber(engine::Value(*v));
    if (auto v = ZQJson::optInt(player, "vip_score")) setVipScore(*v);
    if (auto v = ZQJson::optString(player, "last_feedback_version")) setLastFeedbackVersion(engine::Value(*v));
    applyAchievements(ZQJson::getArray(player, "achievements"));
    setAlreadyReceiveFirstPurchaseReward(ZQJson::optBool(player, "fpr").value_or(true));
    setValidForFPR(ZQJson::optBool(player, "valid_for_fpr").value_or(false));
    applyCurrentActivity(player);
    applyRelationship(player);
    applyPaymentRequirementText(player);
}

void ZQPlayer::applyAchievements(const json& list) {
    for (const json& element : list) {
        auto gameCode = ZQJson::optString(element, "game_code");
        // Without a code there is no entry to match, so the element is skipped. Two elements with
        // one code go to the same achievement, the later one last.
        if (!gameCode) continue;
        getAchievement(engine::Value(*gameCode))->setData(element);
    }
}

// A non-empty object replaces the activity, an empty one clears it, absent or null keeps it.
void ZQPlayer::applyCurrentActivity(const json& player) {
    if (!ZQJson::isObjectMember(player, "current_activity")) return;
    const json& activity = ZQJson::getObject(player, "current_activity");
    if (activity.empty()) {
        setCurrentActivity(nullptr);
        return;
    }
    // A new object is filled instead of the old one, so details of the previous table cannot
    // linger when the new data lacks them.
    ZQCurrentActivity* current = ZQCurrentActivity::create();
    setCurrentActivity(current);
    current->updateData(activity);
}

// An object with "relationship" means friend; "request_from_current_player" true means sent and
// false means received; an empty object means none. Without the outer object the earlier type
// stays.
void ZQPlayer::applyRelationship(const json& player) {
    if (!ZQJson::isObjectMember(player, "relationship")) return;
    const json& relationship = ZQJson::getObject(player, "relationship");
    // Tested first, so a friendship wins when a request flag is present as well.
    if (ZQJson::has(relationship, "relationship")) {
        setRelationshipType(ZQPlayerRelationshipFriend);
    } else if (auto sent = ZQJson::optBool(relationship, "request_from_current_player")) {
        setRelationshipType(*sent ? ZQPlayerRelationshipRequestSent : ZQPlayerRelationshipRequestReceived);
    } else {
        setRelationshipType(ZQPlayerRelationshipNone);
    }
}

// Rows that are not objects are dropped: two objects and a string give two rows. An empty array,
// or one with no object in it, keeps the earlier rows, so they cannot be cleared this way.
void ZQPlayer::applyPaymentRequirementText(const json& player) {
    const json& rows = ZQJson::getArray(player, "payment_requirement_text");
    if (rows.empty()) return;
    std::vector<json> texts;
    for (const json& row : rows) {
        if (row.is_object()) texts.push_back(row);
    }
    if (!texts.empty()) setPaymentRequirementText(texts);
}
