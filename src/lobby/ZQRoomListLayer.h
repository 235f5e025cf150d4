#pragma once

#include "lobby/ZQLobbyForms.h"
#include "screen/ZQLayer.h"

#include <vector>

class YWLabel;
class ZQGame;
class ZQLobbyTopBar;

// The base of a game's room screens: the background, the lobby's top bar, the band of the big-win
// ticker and under it the header: the button back to the lobby, the game's leaderboard and help
// buttons and the game's name between them and the screen's header buttons.
class ZQRoomListLayer : public ZQLayer, protected ZQLobbyForms {
public:
    static constexpr const char* kBackgroundFile = "icon/room_list_bg.png";
    static constexpr const char* kLeaderboardFile = "icon/leaderboard_btn.png";
    static constexpr const char* kHelpFile = "icon/question_btn.png";
    // Design units (height ratio): the header line's gaps to the ticker's band above it and to the
    // screen's content below it.
    static constexpr float kHeaderTopGap = 10;
    static constexpr float kHeaderBottomGap = 15;

    bool initWithGame(ZQGame* game);
    // Brings the big-win ticker over from the screen before.
    void onEnter() override;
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
    // Where the screen's content may start, from the layer's bottom: under the header line.
    float contentTop() const;

private:
    static float headerLineTop();
    bool addHeaderIcons();

    ZQGame* game_ = nullptr;
    ZQLobbyTopBar* topBar_ = nullptr;
    YWLabel* title_ = nullptr;
    ZQBtn* back_ = nullptr;
    ZQBtn* leaderboardBtn_ = nullptr;
    ZQBtn* helpBtn_ = nullptr;
    std::vector<ZQBtn*> headerButtons_;
};
