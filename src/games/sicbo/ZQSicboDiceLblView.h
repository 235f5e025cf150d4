#pragma once

#include "kit/YWNode.h"

class YWLabel;

// The number shown over one die of the dice table; it runs through random faces while the dice spin.
class ZQSicboDiceLblView : public YWNode {
public:
    static ZQSicboDiceLblView* create();
    bool init() override;

    void spin();
    // Hidden, as its die, for a value that is no face.
    void endSpin(int face);
    void changeAnimation();

    YWLabel* getNumberLbl() const { return numberLbl_; }

private:
    void show(int face);

    YWLabel* numberLbl_ = nullptr;
};
