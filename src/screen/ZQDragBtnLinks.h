#pragma once

#include <functional>
#include <string>

class ZQMinigame;
class ZQScene;

// What the floating minigame button takes from the screens above the model: the feature flags that
// arrive at sign-in and the Sic Bo wheel board. Until the lobby installs its flags the minigame
// button is allowed and no minigame code is.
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
