#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The rounds of a "taixiu_bet_history" answer, one shown at a time, and what the history panel
// draws of the round shown: its number, date, dice and sum, and the bets on each side with the
// bettors' names. Index 0 is the answer's first round; "previous" moves to higher indexes.
class ZQTaixiuBetHistory {
public:
    // Keeps the answer, counts its rounds and shows the first.
    void setData(const nlohmann::json& response);
    // Fills the round at the current index; the texts stay empty when no round is there.
    void fillRound();
    // Step to the following member of "results" (the older round) or back towards the first;
    // false, with nothing changed, at the ends.
    bool showPreviousRound();
    bool showNextRound();
    bool hasPreviousRound() const { return roundIndex_ + 1 < roundCount_; }
    bool hasNextRound() const { return roundIndex_ > 0; }

    const nlohmann::json& getBetHistoryData() const { return betHistoryData_; }
    size_t getRoundCount() const { return roundCount_; }
    size_t getRoundIndex() const { return roundIndex_; }
    // {"id", "username"} of the round's players that carry a username.
    const nlohmann::json& getRoundPlayers() const { return roundPlayers_; }
    // Bet entries {"id", "username", "bet", "code"} of each side.
    const nlohmann::json& getTaiBets() const { return taiBets_; }
    const nlohmann::json& getXiuBets() const { return xiuBets_; }
    // "Phiên #<id>".
    const std::string& getRoundText() const { return roundText_; }
    // The round's time in local time, day/month/year hours:minutes.
    const std::string& getDateText() const { return dateText_; }
    // The three faces of the roll, or none when the roll does not hold three.
    const std::vector<int64_t>& getDice() const { return dice_; }
    // The sum of the faces; empty with no dice.
    const std::string& getTotalText() const { return totalText_; }

private:
    void clearRound();
    void fillFrom(const nlohmann::json& round);
    void fillDice(const std::string& binaryRoll);
    void fillPlayers(const nlohmann::json& results);
    void fillBets(const nlohmann::json& betData);
    void addBetsOfPlayer(const std::string& playerIdText, const nlohmann::json& sides);
    std::string usernameOf(int64_t playerId) const;

    nlohmann::json betHistoryData_ = nlohmann::json::object();
    size_t roundCount_ = 0;
    size_t roundIndex_ = 0;
    nlohmann::json roundPlayers_ = nlohmann::json::array();
    nlohmann::json taiBets_ = nlohmann::json::array();
    nlohmann::json xiuBets_ = nlohmann::json::array();
    std::string roundText_;
    std::string dateText_;
    std::vector<int64_t> dice_;
    std::string totalText_;
};
