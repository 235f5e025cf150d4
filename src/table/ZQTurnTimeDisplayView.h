#pragma once

#include "table/ZQTurnTimer.h"

namespace engine {
class ProgressTimer;
}
class ZQTurnTimeDisplayViewDelegate;

// The ring round a seat's avatar that empties counter-clockwise as the turn runs out.
class ZQTurnTimeDisplayView : public ZQTurnTimer {
public:
    static constexpr const char* kRingFile = "icon/timer_player_border.png";

    static ZQTurnTimeDisplayView* create(const engine::Size& size, float particleScale);

    virtual ZQTurnTimeDisplayViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the seat that holds the clock as a child.
    virtual void setDelegate(ZQTurnTimeDisplayViewDelegate* delegate) { delegate_ = delegate; }

    // By the remaining share in percent.
    engine::Color3B getColorForProgress(float remainingPercent) const;
    engine::ProgressTimer* getRing() const { return ring_; }

protected:
    void step(float dt) override;
    void clearDisplay() override;

private:
    bool initWithSize(const engine::Size& size, float particleScale);

    engine::ProgressTimer* ring_ = nullptr;
    ZQTurnTimeDisplayViewDelegate* delegate_ = nullptr;
};
