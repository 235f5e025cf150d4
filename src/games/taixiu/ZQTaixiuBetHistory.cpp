/*
 * Turns a history answer into the texts, dice and bet lists of one round at a time. setData stores
 * the answer and goes to index 0, and the two step methods move the index within the counted
 * rounds. After each such change fillRound clears the old values and reads the round from the
 * stored answer, so a field that a round lacks comes out empty instead of being carried over.
 */
#include "games/taixiu/ZQTaixiuBetHistory.h"

#include "util/ZQJson.h"
#include "util/ZQUtils.h"

#include <cstdlib>

using nlohmann::json;

namespace {

constexpr size_t kDiceCount = 3;

int64_t leadingInt64(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 10); }

}  // namespace

void ZQTaixiuBetHistory::setData(const json& response) {
    // An answer that is not an object is stored as an empty one, so no round is counted and both
    // step methods refuse.
    betHistoryData_ = response.is_object() ? response : json::object();
    roundCount_ = ZQJson::getArray(betHistoryData_, "results").size();
    roundIndex_ = 0;
    fillRound();
}

bool ZQTaixiuBetHistory::showPreviousRound() {
    if (!hasPreviousRound()) return false;
    ++roundIndex_;
    fillRound();
    return true;
}

bool ZQTaixiuBetHistory::showNextRound() {
    if (!hasNextRound()) return false;
    --roundIndex_;
    fillRound();
    return true;
}

void ZQTaixiuBetHistory::fillRound() {
    clearRound();
    const json& rounds = ZQJson::getArray(betHistoryData_, "results");
    if (roundIndex_ < rounds.size() && rounds.at(roundIndex_).is_object()) fillFrom(rounds.at(roundIndex_));
}

void ZQTaixiuBetHistory::clearRound() {
    roundPlayers_ = json::array();
    taiBets_ = json::array();
    xiuBets_ = json::array();
    roundText_.clear();
    dateText_.clear();
    dice_.clear();
    totalText_.clear();
}

// A round without "id" or "created_at" shows the rest of what it carries.
void ZQTaixiuBetHistory::fillFrom(const json& round) {
    if (round.contains("id") && round.at("id").is_number_integer()) roundText_ = "Phiên #" + std::to_string(ZQJson::getInt64(round, "id"));
    if (ZQJson::has(round, "created_at")) {
        dateText_ = ZQUtils::formatTimeShowDateTime(
            ZQUtils::timeFromUTCDateStringFromServer(ZQJson::getString(round, "created_at")));
    }
    const json& match = ZQJson::getObject(round, "match_data");
    fillDice(ZQJson::getString(match, "binary_roll"));
    // Players come before bets because usernameOf looks bettors up in roundPlayers_, which is
    // filled here.
    fillPlayers(ZQJson::getArray(match, "results"));
    // Without "bet_data" a null value is passed, which fillBets ignores.
    fillBets(match.is_object() && match.contains("bet_data") ? match.at("bet_data") : json());
}

void ZQTaixiuBetHistory::fillDice(const std::string& binaryRoll) {
    const std::vector<std::string> faces = ZQUtils::splitString(binaryRoll, '_');
    // "2_5_6" gives three dice and the total 13; with another number of parts the dice and the
    // total stay empty, as clearRound left them.
    if (faces.size() != kDiceCount) return;
    int64_t total = 0;
    for (const std::string& face : faces) {
        dice_.push_back(leadingInt64(face));
        total = ZQJson::addSaturated(total, dice_.back());
    }
    totalText_ = std::to_string(total);
}

void ZQTaixiuBetHistory::fillPlayers(const json& results) {
    for (const json& player : results) {
        // A player without a username is left out here, so that player's bets are dropped later as
        // well.
        if (!ZQJson::has(player, "username")) continue;
        roundPlayers_.push_back({{"id", ZQJson::getInt64(player, "id")}, {"username", ZQJson::getString(player, "username")}});
    }
}

// "bet_data" is a list of objects of player id to sides, or an object whose members are such
// objects; both are walked member by member, player ids in text order.
void ZQTaixiuBetHistory::fillBets(const json& betData) {
    if (!betData.is_array() && !betData.is_object()) return;
    for (const json& group : betData) {
        if (!group.is_object()) continue;
        for (auto player = group.begin(); player != group.end(); ++player) {
            if (player.value().is_object()) addBetsOfPlayer(player.key(), player.value());
        }
    }
}

void ZQTaixiuBetHistory::addBetsOfPlayer(const std::string& playerIdText, const json& sides) {
    const int64_t playerId = leadingInt64(playerIdText);
    // For the key "17" with the sides {"tai": 5000, "xiu": 0}, one entry with a bet of 5000 goes
    // to taiBets_ and the zero is skipped.
    for (auto side = sides.begin(); side != sides.end(); ++side) {
        const int64_t amount = ZQJson::asInt64(side.value());
        if (amount <= 0) continue;
        const std::string username = usernameOf(playerId);
        // A bettor who is not among the round's players has no name to show, so the bet is left
        // out.
        if (username.empty()) continue;
        json entry = {{"id", playerId}, {"username", username}, {"bet", amount}, {"code", side.key()}};
        if (side.key() == "tai") {
            taiBets_.push_back(std::move(entry));
        } else if (side.key() == "xiu") {
            xiuBets_.push_back(std::move(entry));
        }
    }
}

std::string ZQTaixiuBetHistory::usernameOf(int64_t playerId) const {
    for (const json& player : roundPlayers_) {
        if (ZQJson::getInt64(player, "id") == playerId) return ZQJson::getString(player, "username");
    }
    return std::string();
}
