#pragma once

// Hands the lobby the slot machines' tiles and its observer of the poker machine's pools, and the slot
// top bar the minigame leaderboard. Run at start-up; running it again changes nothing.
class ZQSlotHooks {
public:
    static void install();
};
