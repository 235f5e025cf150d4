/*
 * Keeps one room in step with the server's JSON and answers questions about its seats, bets and
 * entry requirement. updateWithData works in a fixed order: plain members first, then the owner,
 * the seats and the game's session, because the later steps read what the earlier ones stored.
 * Seats point at the player manager's shared records, so a player updated here is updated
 * everywhere. Players are compared by id, not by pointer.
 */
#include "model/ZQRoom.h"

#include "engine/base/Log.h"
#include "model/ZQGame.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>

using nlohmann::json;

namespace {

// amount >= requirement × multiplier, decided exactly. The multiplier is split into an integer
// mantissa and a power of two, so the product is an integer shifted left or right and the test
// needs no rounding at all.
bool holdsRequirement(int64_t amount, int64_t requirement, float multiplier) {
    if (std::isnan(multiplier)) return false;
    if (std::isinf(multiplier)) {
        if (requirement == 0) return amount >= 0;
        // The product is infinite here. Opposite signs make it minus infinity, which any amount
        // meets; equal signs make it plus infinity, which none does.
        return (multiplier > 0) == (requirement < 0);
    }
    using Wide = __int128;
    int exponent = 0;
    const float fraction = std::frexp(multiplier, &exponent);
    // 24 significant bits make the mantissa an integer.
    const int64_t mantissa = static_cast<int64_t>(std::ldexp(fraction, 24));
    exponent -= 24;
    // Example: requirement 1001 and multiplier 1.5 give the mantissa 12582912 and the exponent
    // -23, so the product divided by 2^23 is 1501.5.
    const Wide product = static_cast<Wide>(requirement) * mantissa;  // below 2^87 in size
    if (product == 0) return amount >= 0;
    if (exponent >= 0) {
        const Wide size = product < 0 ? -product : product;
        // The shifted product would not fit in 64 bits: a positive one is out of reach for an
        // amount, a negative one is met by whatever amount is given. The test also keeps the shift
        // below in range.
        if (exponent >= 64 || size > (static_cast<Wide>(std::numeric_limits<int64_t>::max()) >> exponent)) {
            return product < 0;
        }
        return amount >= product * (static_cast<Wide>(1) << exponent);
    }
    const int shift = -exponent;
    // The product is below 2^87, so the quotient lies strictly between -1 and 1 and rounds up to 1
    // or 0. Leaving here also avoids shifting a 128-bit value too far.
    if (shift >= 100) return amount >= (product > 0 ? 1 : 0);
    // The smallest integer not below product / 2^shift.
    const Wide divisor = static_cast<Wide>(1) << shift;
    Wide quotient = product / divisor;
    // Division truncates toward zero, which already rounds a negative quotient up. In the example
    // 1501 becomes 1502, so 1501 fails against 1501.5.
    if (product % divisor != 0 && product > 0) ++quotient;
    return amount >= quotient;
}

}  // namespace

ZQRoom* ZQRoom::create(ZQGame* game) {
    auto* room = new ZQRoom(game, false);
    room->autorelease();
    return room;
}

ZQRoom* ZQRoom::createListed(ZQGame* game) {
    auto* room = new ZQRoom(game, true);
    room->autorelease();
    return room;
}

// Absent members are treated in two ways: the playing state, owner, start time and password fall
// back to their defaults, while bets, table money and the register lists keep what they had.
void ZQRoom::updateWithData(const json& room) {
    ZQJson::readString(room, "name", name_);
    ZQJson::readCount(room, "max_number_of_players", maxNumberOfPlayers_, kMaxSeats);
    ZQJson::readCount(room, "number_of_players", numberOfPlayers_, kMaxSeats);
    ZQJson::readInt64(room, "requirement", requirement_);
    setTimeUntilStartWithData(room);
    ZQJson::readInt(room, "id", id_);
    ZQJson::readBool(room, "is_vip", isVip_);
    ZQJson::readString(room, "game_code", gameCode_);
    ZQJson::readString(room, "currency_type", currencyType_);
    setIsPlaying(ZQJson::optBool(room, "is_playing").value_or(false));
    applyOwner(room);
    if (ZQJson::isArrayMember(room, "register_owner_ids")) {
        // Cleared first, so that a player who is no longer listed drops out.
        registerOwnerIds_.clear();
        for (const json& id : ZQJson::getArray(room, "register_owner_ids")) registerOwnerIds_[ZQJson::asInt(id)] = true;
    }
    ZQJson::readBool(room, "will_not_be_owner_next_round", willNotBeOwnerNextRound_);
    if (ZQJson::isArrayMember(room, "register_leave_ids")) {
        registerLeaveIds_.clear();
        for (const json& id : ZQJson::getArray(room, "register_leave_ids")) registerLeaveIds_[ZQJson::asInt(id)] = true;
    }
    if (ZQJson::isObjectMember(room, "bets")) {
        bets_.clear();
        for (const auto& item : ZQJson::getObject(room, "bets").items()) {
            // JSON keys are text, so the player id is parsed from the key: "12" stores the bet of
            // player 12.
            bets_[ZQJson::leadingInt(item.key())] = ZQJson::asInt64(item.value());
        }
    }
    if (ZQJson::isObjectMember(room, "moneys_on_table")) {
        moneysOnTable_.clear();
        for (const auto& item : ZQJson::getObject(room, "moneys_on_table").items()) {
            moneysOnTable_[ZQJson::leadingInt(item.key())] = ZQJson::asInt64(item.value());
        }
    }
    // Needs max_number_of_players from above, since isSeat tests the keys against it.
    applySeats(ZQJson::getObject(room, "players"));
    applySession(room);
    ZQJson::readBool(room, "has_password", hasPassword_);
    setPassword(engine::Value(ZQJson::optString(room, "password").value_or("")));
}

// Without "owner_id" the room has no owner. With it but without a usable "owner" object, the id
// alone is stored and the owner record stays.
void ZQRoom::applyOwner(const json& room) {
    if (!ZQJson::has(room, "owner_id")) {
        setOwner(nullptr);
        setOwnerId(0);
        return;
    }
    if (!ZQJson::readInt(room, "owner_id", ownerId_)) return;
    if (!ZQJson::isObjectMember(room, "owner")) return;
    const json& ownerData = ZQJson::getObject(room, "owner");
    auto ownerId = ZQJson::optInt(ownerData, "id");
    if (!ownerId) return;
    ZQPlayer* record = owner_;
    // Looks for the record at hand first: the current owner, then the seated players, then the
    // manager's registry.
    if (!record || record->getIdObject() != *ownerId) {
        record = getPlayer(*ownerId);
        if (!record) record = ZQPlayerManager::getInstance()->getPlayer(*ownerId);
    }
    record->updateData(ownerData);
    setOwner(record);
    setOwnerId(*ownerId);
}

// Brings the seats in line with the message. With A on 0 and B on 1, the players {"1": B, "2": C}
// empty seat 0, update B in place and seat C. An empty object changes nothing.
void ZQRoom::applySeats(const json& players) {
    if (players.empty()) return;
    std::set<int32_t> listed;
    size_t refused = 0;
    for (const auto& item : players.items()) {
        // A key without a number names no seat: read as 0 it would evict whoever sits at seat 0.
        const std::optional<int32_t> key = ZQJson::optLeadingInt(item.key());
        if (!key || !isSeat(*key)) {
            ++refused;
            continue;
        }
        const int32_t seat = *key;
        // Noted before the id is checked, so that a player without an id does not get the seat
        // emptied below.
        listed.insert(seat);
        auto playerId = ZQJson::optInt(item.value(), "id");
        if (!playerId) {
            engine::log("room: the player of seat %d has no id; the seat is left as it was", seat);
            continue;
        }
        ZQPlayer* current = seatedAt(seat);
        if (current && current->getIdObject() == *playerId) {
            current->updateData(item.value());
            continue;
        }
        ZQPlayer* record = ZQPlayerManager::getInstance()->getPlayer(*playerId);
        record->updateData(item.value());
        seats_[seat] = record;
    }
    for (auto& seat : seats_) {
        if (!listed.count(seat.first)) seat.second = nullptr;
    }
    if (refused > 0) {
        engine::log("room: %zu players on seats that are not among the room's %d are ignored", refused,
                    maxNumberOfPlayers_);
    }
}

void ZQRoom::applySession(const json& room) {
    // A listed room leaves the game alone, as its data would otherwise overwrite or reset the
    // session that game holds.
    if (!game_ || isListed_) return;
    // With no session in the message, the game is reset only when no round is running; during a
    // round its data is kept.
    if (ZQJson::has(room, "session")) {
        game_->updateSession(room.at("session"));
    } else if (!isPlaying_) {
        game_->resetGameData();
    }
}

void ZQRoom::setTimeUntilStartWithData(const json& data) {
    std::optional<float> seconds = ZQJson::optFloat(data, "time_until_start");
    // The second spelling of the key is tried when the first gives no number; with neither, the
    // time is 0.
    if (!seconds) seconds = ZQJson::optFloat(data, "time_untils_start");
    setTimeUntilStartGame(seconds.value_or(0));
}

namespace {

// Lines are appended at the back, so index 0 is the oldest and goes first.
template <typename Line>
void keepNewest(engine::Vector<Line*>& lines, std::size_t count) {
    while (lines.size() > count) lines.erase(0);
}

}  // namespace

void ZQRoom::addMessage(ZQMessage* message) {
    if (!message) return;
    messages_.pushBack(message);
    keepNewest(messages_, keptLines_);
}

void ZQRoom::addLog(ZQLog* log) {
    if (!log) return;
    logs_.pushBack(log);
    keepNewest(logs_, keptLines_);
}

void ZQRoom::setKeptLines(std::size_t count) {
    // At least one line is kept, so the line just added is not dropped at once.
    keptLines_ = std::max<std::size_t>(count, 1);
    keepNewest(messages_, keptLines_);
    keepNewest(logs_, keptLines_);
}

// Looks without inserting, unlike getPlayerAtIndex, whose operator[] adds an empty entry for an
// unknown seat.
ZQPlayer* ZQRoom::seatedAt(int32_t seat) const {
    auto it = seats_.find(seat);
    return it == seats_.end() ? nullptr : it->second;
}

ZQPlayer* ZQRoom::getPlayer(int32_t playerId) const {
    for (const auto& seat : seats_) {
        if (seat.second && seat.second->getIdObject() == playerId) return seat.second;
    }
    return nullptr;
}

bool ZQRoom::isOwner(int32_t playerId) const {
    return owner_ && owner_->getIdObject() == playerId;
}

ZQPlayer* ZQRoom::getPlayerAtIndex(int32_t seat) {
    return seats_[seat];
}

// A room that has not said its number of seats yet holds at most kMaxSeats.
bool ZQRoom::isSeat(int32_t seat) const {
    return seat >= 0 && seat < (maxNumberOfPlayers_ > 0 ? maxNumberOfPlayers_ : kMaxSeats);
}

// Replaces whoever sits there. The seat is not checked against the room's size here.
void ZQRoom::addPlayer(ZQPlayer* player, int32_t seat) {
    seats_[seat] = player;
}

void ZQRoom::removePlayer(const ZQPlayer* player) {
    if (!player) return;
    for (auto& seat : seats_) {
        if (seat.second && seat.second->getIdObject() == player->getIdObject()) {
            // The entry stays in the map with a null player, which is why the loops over seats_
            // test for null.
            seat.second = nullptr;
            return;
        }
    }
}

// Returns -1 for a null or unseated player, and also while the number of seats is still 0.
int32_t ZQRoom::getIndexOfPlayer(const ZQPlayer* player) {
    if (!player) return -1;
    for (int32_t seat = 0; seat < maxNumberOfPlayers_; ++seat) {
        ZQPlayer* seated = getPlayerAtIndex(seat);
        if (seated && seated->getIdObject() == player->getIdObject()) return seat;
    }
    return -1;
}

// Walks up to four seats starting from the current player's own, and turns the distance i into 3 -
// i. With four seats and the current player on 2, the player on 3 gets 2, the one on 1 gets 0 and
// the current player gets 3. A player not found gets 1.
ZQPlayerSide ZQRoom::getSideOfPlayer(int32_t playerId) {
    const int32_t own = getIndexOfPlayer(ZQPlayerManager::getInstance()->getPlayer());
    const int32_t seats = maxNumberOfPlayers_;
    for (int32_t i = 0; i < seats && i < 4; ++i) {
        // C++ keeps the sign of the dividend, so an unseated player (-1) looks at seat -1 first.
        const ZQPlayer* seated = seatedAt((own + i) % seats);
        if (seated && seated->getIdObject() == playerId) return 3 - i;
    }
    return 1;
}

// An unknown player reads as 0, and operator[] stores that entry, so this cannot be const. The
// table money and the leave flag work alike.
int64_t ZQRoom::getBetForPlayer(int32_t playerId) {
    return bets_[playerId];
}

void ZQRoom::setBetForPlayer(int32_t playerId, int64_t bet) {
    bets_[playerId] = bet;
}

int64_t ZQRoom::getMoneyOnTableForPlayer(int32_t playerId) {
    return moneysOnTable_[playerId];
}

void ZQRoom::setMoneyOnTableForPlayer(int32_t playerId, int64_t amount) {
    moneysOnTable_[playerId] = amount;
}

bool ZQRoom::getIsRegisterLeave(int32_t playerId) {
    return registerLeaveIds_[playerId];
}

bool ZQRoom::isPlayerMeetRequirement(const ZQPlayer* player, int64_t extra) const {
    if (!player || !game_) return false;
    // The addition saturates, so a huge balance plus extra does not wrap round. With 1400 in the
    // game's currency, extra 100, requirement 1000 and multiplier 1.5, 1500 just meets the limit.
    const int64_t amount = ZQJson::addSaturated(player->getMoney(game_->getCurrencyType()), extra);
    return holdsRequirement(amount, requirement_, game_->getRequirementMultiplier());
}
