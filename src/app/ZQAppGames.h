#pragma once

// The client's games: one registry line per game code, in the order in which the game manager makes
// their objects. A new game adds its folder and its line here. Run by the app at start-up (and by the tests that
// need every game); it sets the registry to exactly these lines.
class ZQAppGames {
public:
    static void install();
};
