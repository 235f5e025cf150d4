#pragma once

#include "kit/YWNode.h"
#include "table/ZQRoundCountdown.h"

// The Bầu Cua table's round countdown: the twin of the Xóc Đĩa badge, the same pictures, label, ring
// and count, without a start value written into the label.
class ZQBCTimeView : public YWNode {
public:
    static ZQBCTimeView* create();
    bool init() override;

    // Restarts the count from `seconds`; a value of 0 or less stops it where it stands. The label
    // changes at the next tick.
    void updateTimer(float seconds);

    YWLabel* getSecondsLbl() const { return countdown_.getSecondsLbl(); }
    engine::Node* getRingHolder() const { return countdown_.getRingHolder(); }
    float getRemainingSeconds() const { return countdown_.getRemainingSeconds(); }

private:
    ZQRoundCountdown countdown_;
};
