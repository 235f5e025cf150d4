#pragma once

#include "kit/YWNode.h"

#include "engine/base/Value.h"

class YWLabel;
class YWSprite;
class ZQRouletteSpinViewDelegate;

// The wheel shown once the server has rolled: the wheel turns clockwise, the ball runs the other
// way round the rim for 6 s, drops inwards and comes to rest in the pocket of the rolled number;
// the number then shows in the middle, and 2 s later the delegate is told.
class ZQRouletteSpinView : public YWNode {
public:
    static ZQRouletteSpinView* create(const engine::Size& size);

    // The spin counts pockets from 20, where the ball rests after a spin of no extra pockets.
    static constexpr const char* kStartNumber = "20";
    static constexpr double kPocketAngle = 9.73;
    static constexpr float kSpinSeconds = 6;
    static constexpr float kRestSeconds = 2;

    virtual const engine::Value& getToNumber() const { return toNumber_; }
    virtual void setToNumber(const engine::Value& number) { toNumber_ = number; }
    virtual ZQRouletteSpinViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the Roulette table, which clears it when it goes.
    virtual void setDelegate(ZQRouletteSpinViewDelegate* delegate) { delegate_ = delegate; }

    // Starts a spin afresh that ends on the number ("0" to "36").
    void runAnimation(const engine::Value& number);
    void runFinishAnimation(const engine::Value& number);
    void callCallback();
    // Degrees anticlockwise from the pocket of one number to the pocket of another, plus half a
    // pocket; a number that is not on the wheel counts as the position before the first pocket.
    static float rotateOffsetForNumber(const engine::Value& from, const engine::Value& to);

    YWNode* getWheel() const { return wheel_; }
    YWNode* getBallCarrier() const { return ballCarrier_; }
    YWSprite* getBall() const { return ball_; }
    YWNode* getCentre() const { return centre_; }
    YWLabel* getNumberLbl() const { return numberLbl_; }

private:
    bool init(const engine::Size& size);
    YWNode* addCentredNode(float side);
    void placeNumberLabel(int number);

    engine::Value toNumber_;
    ZQRouletteSpinViewDelegate* delegate_ = nullptr;
    YWNode* wheel_ = nullptr;
    YWNode* ballCarrier_ = nullptr;
    YWSprite* ball_ = nullptr;
    YWNode* centre_ = nullptr;
    YWLabel* numberLbl_ = nullptr;
    float ballScale_ = 1;
};
