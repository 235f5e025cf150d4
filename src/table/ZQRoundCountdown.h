#pragma once

#include <string>

class YWLabel;
class YWNode;

namespace engine {
class Node;
}  // namespace engine

// What the round countdown badges of the chip tables share: the background, the ring that turns once
// a second and the seconds label, built into the badge, and the count the badge runs down on its own
// 1/30 s timer between its owner's updates. Lives inside its badge, which owns the parts it builds.
class ZQRoundCountdown {
public:
    static constexpr float kTickInterval = 1.0f / 30;

    // Builds the parts into the badge, starts the ring and schedules the tick on the badge under that key.
    bool build(YWNode* badge, const std::string& tickKey);
    // Writes the seconds into the label as they are, without refitting; the count is not touched.
    void writeSeconds(float seconds);
    // Restarts the count from `seconds`; a value of 0 or less stops it where it stands. The label
    // changes at the next tick.
    void restart(float seconds);

    YWLabel* getSecondsLbl() const { return secondsLbl_; }
    engine::Node* getRingHolder() const { return ringHolder_; }
    float getRemainingSeconds() const { return remainingSeconds_; }

private:
    void tick(float elapsed);
    void showSeconds(const std::string& text);

    YWNode* badge_ = nullptr;
    engine::Node* ringHolder_ = nullptr;
    YWLabel* secondsLbl_ = nullptr;
    float remainingSeconds_ = 0;
    std::string lastShownText_;
};
