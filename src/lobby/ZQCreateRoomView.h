#pragma once

#include "table/ZQHorBetSliderDelegate.h"
#include "widgets/ZQModalView.h"

namespace engine {
class EditBox;
}  // namespace engine

class YWLabel;
class ZQGame;
class ZQHorBetSlider;
class ZQJsonResponse;
class ZQLobbyStepper;

// The create-room panel of a room list: the bet level, slid over the minimum bets of the game's
// levels, the number of seats and an optional password. The game manager opens the new room's table
// when the server answers.
class ZQCreateRoomView : public ZQModalView, public ZQHorBetSliderDelegate {
public:
    static constexpr const char* kSliderBarFile = "icon/hor_bet_line.png";
    static constexpr const char* kSliderKnobFile = "icon/bet_slider_icon.png";
    static constexpr float kSliderWidth = 420;
    static constexpr float kSliderHeight = 50;

    static ZQCreateRoomView* create(ZQGame* game);
    bool initWithGame(ZQGame* game);

    void createPressed();
    void createRoomCallback(ZQJsonResponse* answer);
    void sliderDidChange(ZQHorBetSlider* slider, int64_t bet) override;

    ZQHorBetSlider* getBetSlider() const { return betSlider_; }
    YWLabel* getBetLabel() const { return betLabel_; }
    ZQLobbyStepper* getSeatStepper() const { return seatStepper_; }
    engine::EditBox* getPasswordField() const { return passwordField_; }
    ZQBtn* getCreateBtn() const { return createBtn_; }

private:
    void showBet();

    ZQGame* game_ = nullptr;
    YWLabel* betLabel_ = nullptr;
    ZQHorBetSlider* betSlider_ = nullptr;
    ZQLobbyStepper* seatStepper_ = nullptr;
    engine::EditBox* passwordField_ = nullptr;
    ZQBtn* createBtn_ = nullptr;
};
