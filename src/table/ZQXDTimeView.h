#pragma once

#include "kit/YWNode.h"
#include "table/ZQRoundCountdown.h"

// The round countdown badge of the Xóc Đĩa table and of the Tài Xỉu overlay: the whole seconds left in
// the current phase over a ring that turns once a second. The owner hands it the seconds at every view
// update; between updates it counts down on its own 1/30 s timer.
class ZQXDTimeView : public YWNode {
public:
    static ZQXDTimeView* create();
    bool init() override;

    // Writes the seconds into the label as they are, without refitting; the count is not touched.
    void initTimerLbl(float seconds);
    // Restarts the count from `seconds`; a value of 0 or less stops it where it stands. The label
    // changes at the next tick.
    void updateTimer(float seconds);

    YWLabel* getSecondsLbl() const { return countdown_.getSecondsLbl(); }
    engine::Node* getRingHolder() const { return countdown_.getRingHolder(); }
    float getRemainingSeconds() const { return countdown_.getRemainingSeconds(); }

    static constexpr float kTickInterval = ZQRoundCountdown::kTickInterval;

private:
    ZQRoundCountdown countdown_;
};
