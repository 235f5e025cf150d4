#pragma once

// Fills every area's links to the areas above it, each once: the utilities' (ZQUtilLinks), the
// model's (ZQScreenLinks), the floating minigame button's (ZQDragBtnLinks), the table and minigame
// frames' (ZQTableLinks, which the games on them read too), the social panels' (ZQSocialLinks) and
// the lobby's (ZQLobbyEntries). Each entry is written by this function alone and none reads another,
// so the order of the fills does not matter and running it again changes nothing. Run at launch
// before any scene or manager exists, and by the fuzz targets and the test fixtures; the game
// registry is ZQAppGames.
class ZQAppHooks {
public:
    static void install();

private:
    static void fillUtilLinks();
    static void fillScreenLinks();
    static void fillDragBtnLinks();
    static void fillTableLinks();
    static void fillSocialLinks();
    static void fillLobbyEntries();
};
