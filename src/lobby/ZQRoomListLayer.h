#pragma once

#include "lobby/ZQLobbyBar.h"
#include "lobby/ZQLobbyForms.h"
#include "screen/ZQLayer.h"

#include <vector>

class YWLabel;
class ZQGame;
class ZQLobbyTopBar;

// The base of a game's room screens: the background, the lobby's top bar and under it the header:
// the button back to the lobby, the game's leaderboard and help buttons and the game's name between
// them and the screen's header buttons.
class ZQRoomListLayer : public ZQLayer, protected ZQLobbyForms {
public:
    static constexpr const char* kBackgroundFile = "icon/room_list_bg.png";
    static constexpr const char* kLeaderboardFile = "icon/leaderboard_btn.png";
    static constexpr const char* kHelpFile = "icon/question_btn.png";
    // Design units: the top bar and the header line under it.
    static constexpr float kHeaderHeight = ZQLobbyBar::kDesignHeight + 90;
    static constexpr float kHeaderButtonTop = ZQLobbyBar::kDesignHeight + 15;

    bool initWithGame(ZQGame* game);
    void backPressed();
    void leaderboardPressed();
    void helpPressed();

    // Not retained: the game manager keeps its games for the whole run.
    ZQGame* getGame() const { return game_; }
    YWLabel* getTitle() const { return title_; }
    ZQBtn* getBackBtn() const { return back_; }
    ZQBtn* getLeaderboardBtn() const { return leaderboardBtn_; }
    ZQBtn* getHelpBtn() const { return helpBtn_; }
    ZQLobbyTopBar* getTopBar() const { return topBar_; }

protected:
    // Adds a header button whose right edge is `designRight` design units from the layer's right.
    ZQBtn* addHeaderButton(const std::string& text, float designRight, std::function<void()> onPress);
    // Lays the title out again between the back button and the shown header buttons.
    void fitTitle();

private:
    bool addHeaderIcons();

    ZQGame* game_ = nullptr;
    ZQLobbyTopBar* topBar_ = nullptr;
    YWLabel* title_ = nullptr;
    ZQBtn* back_ = nullptr;
    ZQBtn* leaderboardBtn_ = nullptr;
    ZQBtn* helpBtn_ = nullptr;
    std::vector<ZQBtn*> headerButtons_;
};
