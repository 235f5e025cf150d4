#pragma once

#include "table/ZQTurnTimer.h"

namespace engine {
class ParticleSystemQuad;
}
class YWSprite;
class ZQHTurnTimeDisplayViewDelegate;

// A bar that fills from the left as the turn runs out, a spark riding on its right end.
class ZQHTurnTimeDisplayView : public ZQTurnTimer {
public:
    static ZQHTurnTimeDisplayView* create(const engine::Size& size, float particleScale);

    virtual ZQHTurnTimeDisplayViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the view that holds this one as a child.
    virtual void setDelegate(ZQHTurnTimeDisplayViewDelegate* delegate) { delegate_ = delegate; }

    // By the elapsed share in percent.
    engine::Color3B getColorForProgress(float elapsedPercent) const { return colorForElapsedShare(elapsedPercent); }
    // The core emitter pops to 7 times its scale and shrinks back over 0.5 s.
    void runStartParticleAnimation() override;

    YWSprite* getBar() const { return bar_; }
    engine::Node* getSparkNode() const { return sparkNode_; }
    engine::ParticleSystemQuad* getCore() const { return core_; }
    engine::ParticleSystemQuad* getTail() const { return tail_; }

protected:
    void step(float dt) override;
    void clearDisplay() override;

private:
    bool initWithSize(const engine::Size& size, float particleScale);
    void setBarWidth(float width);
    engine::ParticleSystemQuad* addSpark(const char* file);

    YWSprite* background_ = nullptr;
    YWSprite* bar_ = nullptr;
    engine::Node* sparkNode_ = nullptr;
    engine::ParticleSystemQuad* tail_ = nullptr;
    engine::ParticleSystemQuad* core_ = nullptr;
    ZQHTurnTimeDisplayViewDelegate* delegate_ = nullptr;
};
