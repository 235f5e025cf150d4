#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Touch;
}
class YWSprite;
class ZQGame;
class ZQHorBetSliderDelegate;

// A horizontal slider over a list of possible bets, left to right, without a tip; refuses a bet the
// player cannot cover like the vertical slider.
class ZQHorBetSlider : public YWNode {
public:
    static ZQHorBetSlider* create(const engine::Size& size, const std::string& barFile, const std::string& knobFile,
                                  const std::vector<int64_t>& bets);

    virtual ZQHorBetSliderDelegate* getDelegate() const { return delegate_; }
    // Not retained: the form that holds the slider as a child.
    virtual void setDelegate(ZQHorBetSliderDelegate* delegate) { delegate_ = delegate; }
    virtual float getMarginRatioToLength() const { return marginRatio_; }
    virtual void setMarginRatioToLength(float ratio) { marginRatio_ = ratio; }

    // The game of the requirement cap; not retained: the game manager keeps every game object for the run.
    void setMinMax(int64_t moneyLimit, ZQGame* game);
    // A bet of the list; another bet leaves the knob at the nearest stop.
    void setBet(int64_t bet);
    int64_t getBet() const { return selectedBet_; }
    // The bet one stop to the right (itself at the right end).
    int64_t getNextPossibleBet() const;
    void updateView();

    YWSprite* getKnob() const { return knob_; }
    const std::vector<float>& getStopPositions() const { return stopPositions_; }

private:
    bool initWithBets(const engine::Size& size, const std::string& barFile, const std::string& knobFile,
                      const std::vector<int64_t>& bets);
    void knobMoved(engine::Touch* touch);

    ZQHorBetSliderDelegate* delegate_ = nullptr;
    float marginRatio_ = 0;
    YWSprite* bar_ = nullptr;
    YWSprite* knob_ = nullptr;
    std::vector<int64_t> bets_;
    std::vector<float> stopPositions_;
    ZQGame* game_ = nullptr;
    int64_t moneyLimit_ = 0;
    int64_t selectedBet_ = 0;
};
