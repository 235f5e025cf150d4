#pragma once

#include "kit/YWNode.h"

#include <cstdint>

class YWLabel;

// The win multiplier badge shown while free spins last: "THẮNG x2".
class ZQPokerSlotMultipleView : public YWNode {
public:
    static ZQPokerSlotMultipleView* create();
    bool init() override;

    void updateView(int64_t multiple);

    YWLabel* getLabel() const { return label_; }

private:
    YWLabel* label_ = nullptr;
};
