#pragma once

#include "widgets/ZQModalView.h"

namespace engine {
class EditBox;
}  // namespace engine

class ZQGame;
class ZQJsonResponse;
class ZQLobbyStepper;

// The create-room panel of a room list: the bet level among the game's levels, the number of seats
// and an optional password. The game manager opens the new room's table when the server answers.
class ZQCreateRoomView : public ZQModalView {
public:
    static ZQCreateRoomView* create(ZQGame* game);
    bool initWithGame(ZQGame* game);

    void createPressed();
    void createRoomCallback(ZQJsonResponse* answer);

    ZQLobbyStepper* getBetStepper() const { return betStepper_; }
    ZQLobbyStepper* getSeatStepper() const { return seatStepper_; }
    engine::EditBox* getPasswordField() const { return passwordField_; }
    ZQBtn* getCreateBtn() const { return createBtn_; }

private:

    ZQGame* game_ = nullptr;
    ZQLobbyStepper* betStepper_ = nullptr;
    ZQLobbyStepper* seatStepper_ = nullptr;
    engine::EditBox* passwordField_ = nullptr;
    ZQBtn* createBtn_ = nullptr;
};
