#pragma once

#include "kit/YWNode.h"

#include <string>

class YWLabel;

// The countdown of the Tài Xỉu result phase: whole seconds over a small plate. The layer hands it the
// seconds at every update; in between it counts down on its own 1/30 s tick, never below 0. Lengths
// are in the units of the picture it stands on.
class ZQTXTimerView : public YWNode {
public:
    static constexpr float kTickInterval = 1.0f / 30;

    static ZQTXTimerView* create();
    bool init() override;

    void updateTimer(float seconds);

    YWLabel* getLabel() const { return label_; }
    float getRemainingSeconds() const { return remainingSeconds_; }

private:
    void tick(float elapsed);

    YWLabel* label_ = nullptr;
    float remainingSeconds_ = 0;
    std::string lastShownText_;
};
