#pragma once

// Hands the screens that open player panels their openers: a seat of a table and the grid of
// standing players open the profile; the top bar of the lobby and the room lists opens the own
// profile and the richest players; a room list opens its game's leaderboard and help; the table and
// minigame menus open the help of their game. Run at start-up; running it again changes nothing.
class ZQPlayerPanelHooks {
public:
    static void install();
};
