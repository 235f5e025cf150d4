#pragma once

#include "lobby/ZQLobbyForms.h"
#include "screen/ZQLayer.h"

#include <vector>

class YWLabel;
class ZQGame;

// The base of a game's room screens: the background, the button back to the lobby and the game's
// name between it and the screen's header buttons.
class ZQRoomListLayer : public ZQLayer, protected ZQLobbyForms {
public:
    static constexpr const char* kBackgroundFile = "icon/room_list_bg.png";
    static constexpr float kHeaderHeight = 90;
    static constexpr float kHeaderButtonTop = 15;

    bool initWithGame(ZQGame* game);
    void backPressed();

    // Not retained: the game manager keeps its games for the whole run.
    ZQGame* getGame() const { return game_; }
    YWLabel* getTitle() const { return title_; }
    ZQBtn* getBackBtn() const { return back_; }

protected:
    // Adds a header button whose right edge is `designRight` design units from the layer's right.
    ZQBtn* addHeaderButton(const std::string& text, float designRight, std::function<void()> onPress);
    // Lays the title out again between the back button and the shown header buttons.
    void fitTitle();

private:
    ZQGame* game_ = nullptr;
    YWLabel* title_ = nullptr;
    ZQBtn* back_ = nullptr;
    std::vector<ZQBtn*> headerButtons_;
};
