#pragma once

// Hands the screens that show players the player panels: a seat of a table and the grid of standing
// players open the profile. Run at start-up; running it again changes nothing.
class ZQPlayerPanelHooks {
public:
    static void install();
};
