#pragma once

#include "games/common/ZQChipTableDiscView.h"

// The Bầu Cua plate: three animal dice under the bowl.
class ZQBCDiscView : public ZQChipTableDiscView {
public:
    static ZQBCDiscView* create();
    bool init() override;

private:
    void showFace(YWSprite* die, const std::string& value) override;
};
