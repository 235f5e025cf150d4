#pragma once

#include "games/sicbo/ZQSicboDiceSide.h"
#include "kit/YWNode.h"

#include <string>

class YWSprite;

// One die of the dice table: the remote picture of its face for its side of the table. While it
// spins it shows a new random face every 0.05 s.
class ZQSicboDiceView : public YWNode {
public:
    static constexpr float kChangeInterval = 0.05f;

    static ZQSicboDiceView* create(ZQSicboDiceSide side);
    bool init(ZQSicboDiceSide side);

    // The picture path of a face on a side: "icon/game/dice_<face>_<side>.png".
    static std::string picturePathOf(int face, const std::string& sideName);

    // Whether a value the server sends is a face of a die (1 to 6).
    static bool isFace(int value) { return value >= 1 && value <= 6; }

    void spin();
    // Stops on that face; a value that is no face hides the die until its next spin.
    void endSpin(int face);
    void changeAnimation();

    YWSprite* getDiceSprite() const { return diceSprite_; }
    const std::string& getSideName() const { return sideName_; }

private:
    YWSprite* diceSprite_ = nullptr;
    std::string sideName_;
};
