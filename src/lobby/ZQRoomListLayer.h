#pragma once

#include "lobby/ZQLobbyForms.h"
#include "model/ZQLayer.h"

class ZQGame;

// The base of a game's room screens: the background, the game's name and the button back to the
// lobby.
class ZQRoomListLayer : public ZQLayer, protected ZQLobbyForms {
public:
    static constexpr const char* kBackgroundFile = "icon/room_list_bg.png";
    static constexpr float kHeaderHeight = 90;

    bool initWithGame(ZQGame* game);
    void backPressed();

    // Not retained: the game manager keeps its games for the whole run.
    ZQGame* getGame() const { return game_; }

protected:
    // Adds a header button whose right edge is `designRight` design units from the layer's right.
    ZQBtn* addHeaderButton(const std::string& text, float designRight, std::function<void()> onPress);

private:
    ZQGame* game_ = nullptr;
};
