#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <string>

class YWLabel;
class YWSprite;

// The red strip of a jackpot badge: the countdown to the pool's closing time, ticking once a second,
// or the pool's opening time as the server wrote it.
class ZQJackpotTimerView : public YWNode {
public:
    static ZQJackpotTimerView* create();
    bool init() override;

    // Hides the strip and stops the countdown.
    void hideTimer();
    // Shows the strip; the countdown is not started.
    void showTimer();
    // Counts down to a UTC date text of the server; nothing for an empty text. The countdown stops at
    // 00:00:00 until a new record of the pool arrives.
    void updateAvailableUntil(const std::string& availableUntil);
    // Shows "Mở lúc: " and the text as received and stops the countdown; nothing for an empty text.
    void updateAvailableAt(const std::string& availableAt);
    // Shows the remaining time as hours (not wrapped at 24), minutes and seconds.
    void updateView();

    int64_t getRemainingSeconds() const { return remainingSeconds_; }
    bool getIsTicking() const;
    YWLabel* getCountdownLbl() const { return countdownLbl_; }
    YWLabel* getOpeningLbl() const { return openingLbl_; }

private:
    void tick(float dt);
    void stopTick();
    void placeOpeningLbl();

    YWSprite* background_ = nullptr;
    YWLabel* countdownLbl_ = nullptr;
    YWLabel* openingLbl_ = nullptr;
    int64_t remainingSeconds_ = 0;
};
