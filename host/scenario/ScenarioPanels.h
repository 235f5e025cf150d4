#pragma once

#include <string>
#include <vector>

namespace zqhost {

struct ScenarioStep;

// The panels that the "open" step shows on the running scene, for panels that no screen of the
// client opens: "achievements" and "weekly_prizes" (of "game", in "currency", "money" unless given),
// "events", "feedback", "top_up" (for the reduced Sic Bo wheel abroad, which has no top-up entry) and
// "friends" (the friend list over the screen's main layer; a seat opens it only while the friend-list
// feature is on, which it never is here) and "notifications" (the notifications panel, likewise).
class ScenarioPanels {
public:
    static const std::vector<std::string>& names();
    // Whether the panel shows one game, named by the step's "game".
    static bool needsGame(const std::string& panel);
    // Shows the panel; "" when it is shown, otherwise what kept it from showing.
    static std::string open(const ScenarioStep& step);
};

}  // namespace zqhost
