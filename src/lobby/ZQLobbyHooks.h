#pragma once

// Hands the player manager the first screen that it opens once the player's data has arrived (the
// lobby; outside the target country the Sic Bo wheel alone, through the board the app installs for
// the floating button), and how to recognise it at the bottom of the scene stack. Run by the start
// screen; running it again changes nothing. It also hands the floating minigame button the feature
// flags.
class ZQLobbyHooks {
public:
    static void install();
};
