#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <string>

class YWLabel;
class YWSprite;

// The floating bubble of a won or lost amount: "+amount" on green or "-amount" on red with the reason
// under it; it rises into view, stays 2 s and fades out. Hidden between runs.
class ZQChangeMoneyView : public YWNode {
public:
    static constexpr float kRiseDuration = 0.2f;
    static constexpr float kRise = 50;
    static constexpr float kHoldDuration = 2.f;
    static constexpr float kFadeOutDuration = 0.2f;
    static constexpr int kRunActionTag = 7701;

    static ZQChangeMoneyView* create();
    bool init() override;

    // Nothing for 0. The bubble joins `parent` first when it is not its child already; the reason is
    // a key of the server-message texts.
    void runChangeMoneyAnimation(int64_t amount, const std::string& reason, engine::Node* parent);
    bool getIsRunning() const { return isRunningBubble_; }

    YWSprite* getBackground() const { return background_; }
    YWLabel* getAmountLabel() const { return amountLabel_; }
    YWLabel* getReasonLabel() const { return reasonLabel_; }

private:
    void finishRun();

    YWSprite* background_ = nullptr;
    YWLabel* amountLabel_ = nullptr;
    YWLabel* reasonLabel_ = nullptr;
    engine::Vec2 restingPosition_;
    bool isRunningBubble_ = false;
};
