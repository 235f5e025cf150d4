#pragma once

// Hands the Sic Bo wheel the game help that the social panels build, behind its help button. Run at
// start-up; running it again changes nothing.
class ZQMinigameHooks {
public:
    static void install();
};
