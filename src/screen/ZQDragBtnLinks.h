#pragma once

#include <functional>
#include <string>

class ZQMinigame;
class ZQScene;

// What the floating minigame button takes from the areas above it: the feature flags that arrive at
// sign-in and the Sic Bo wheel board. Only the app fills these in, at start-up (ZQAppHooks::install);
// unset, the minigame button is allowed, no minigame code is, and no board is made.
struct ZQDragBtnLinks {
    std::function<bool()> isMinigameAvailable;
    std::function<bool(const std::string& code)> isMiniGameCodeAvailable;
    std::function<ZQScene*(ZQMinigame* sicbo)> createSicboWheelScene;

    static ZQDragBtnLinks& shared();

    static bool minigameAvailable();
    static bool miniGameCodeAvailable(const std::string& code);
    // Null when no board is installed.
    static ZQScene* sicboWheelScene(ZQMinigame* sicbo);
};
