#pragma once

#include <string>
#include <vector>

// The panels the panel target opens, by the name its input's first line gives (the seed writer
// pairs the scenarios' answers with them).
inline const std::vector<std::string>& fuzzPanelNames() {
    static const std::vector<std::string> names = {
        "sicbo_history", "sicbo_wheel_history", "sicbo_leaderboard", "taixiu_history",   "taixiu_bet_history",
        "taixiu_leaderboard", "taixiu_records", "taixiu_win_streak", "taixiu_lose_streak", "cash_out",
        "money_history", "top_up", "exchange_rates", "rewards", "inbox", "friends", "search", "leaderboard",
        "top_players", "ranked_players", "achievements", "events", "bacay_jackpots", "notifications"};
    return names;
}
