#pragma once

#include <string>
#include <vector>

namespace zqhost {

struct ScenarioStep;

// The player panels that the "open" step shows on the running scene, for panels that no screen of
// the client opens yet (or whose opener belongs to a screen not built): "profile" (the signed-in
// player's, or "player": id), "leaderboard", "help" and "achievements" (of "game", in "currency",
// "money" unless given), "top_players", "events", "feedback" and "friends" (the friend list over the
// screen's main layer).
class ScenarioPanels {
public:
    static const std::vector<std::string>& names();
    // Shows the panel; "" when it is shown, otherwise what kept it from showing.
    static std::string open(const ScenarioStep& step);
};

}  // namespace zqhost
