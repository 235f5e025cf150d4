#pragma once

#include "kit/YWNode.h"

#include "engine/base/Types.h"

// What the ring and the bar timers share: the turn length, the remaining seconds, the frame step
// every 1/60 s and the rule by which a timer adopts the server's remaining time.
class ZQTurnTimer : public YWNode {
public:
    static constexpr const char* kStepKey = "turn_time_step";

    // Colour ramp by the elapsed share in percent: green to 40, blend to orange by 50, orange to 80,
    // blend to red by 90, red beyond.
    static engine::Color3B colorForElapsedShare(float elapsedPercent);

    virtual double getSecondsForEachTurn() const { return secondsForEachTurn_; }
    virtual void setSecondsForEachTurn(double seconds) { secondsForEachTurn_ = seconds; }
    virtual double getSeconds() const { return seconds_; }
    virtual void setSeconds(double seconds) { seconds_ = seconds; }
    virtual bool getIsRunning() const { return isRunning_; }
    virtual void setIsRunning(bool isRunning) { isRunning_ = isRunning; }
    float getParticleScale() const { return particleScale_; }

    // The server's remaining time of the turn: 0 or less resets; a running timer within 1 s of it
    // keeps counting, otherwise takes it; an idle timer starts and takes it.
    void updateSeconds(double seconds);
    void start();
    void stop();
    void reset();
    virtual void runStartParticleAnimation() {}

protected:
    bool initTimer(const engine::Size& size, float particleScale);
    virtual void step(float dt) = 0;
    // The remaining seconds as a percentage of the turn length; 0 while the length is not positive
    // (a game may send a turn length of 0 while a timer runs).
    float remainingShareOfTurn() const;
    // The look of a timer at rest, after a reset.
    virtual void clearDisplay() = 0;

    double secondsForEachTurn_ = 0;
    double seconds_ = 0;
    bool isRunning_ = false;
    float particleScale_ = 1;
};
