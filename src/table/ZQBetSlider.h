#pragma once

#include "kit/YWNode.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Touch;
}
class YWScale9Sprite;
class YWSprite;
class ZQBetSliderDelegate;
class ZQBetTipView;
class ZQGame;

// A vertical slider over a list of possible bets (the largest at the top) with a tip balloon beside
// the knob. A bet the player cannot cover is refused with a banner.
class ZQBetSlider : public YWNode {
public:
    // `bets` holds at least one bet, normally ascending.
    static ZQBetSlider* create(const std::vector<int64_t>& bets, const std::string& currencyType);

    virtual ZQBetSliderDelegate* getDelegate() const { return delegate_; }
    // Not retained: the bet chooser that holds the slider as a child.
    virtual void setDelegate(ZQBetSliderDelegate* delegate) { delegate_ = delegate; }

    // The money limit and the game of the requirement cap.
    // Not retained: the game manager keeps every game object for the run.
    void setMaxMin(int64_t moneyLimit, ZQGame* game);
    void setBet(int64_t bet);
    int64_t getBet() const { return selectedBet_; }
    // The bet one stop above the selected one (itself at the top; the smallest when it is no stop).
    int64_t getNextPossibleBet() const;
    void updateView();

    YWNode* getKnob() const { return knob_; }
    YWScale9Sprite* getHighlightLine() const { return highlightLine_; }
    ZQBetTipView* getTip() const { return tip_; }
    const std::vector<float>& getStopPositions() const { return stopPositions_; }
    const std::vector<int64_t>& getBets() const { return bets_; }

private:
    bool initWithBets(const std::vector<int64_t>& bets, const std::string& currencyType);
    void knobMoved(engine::Touch* touch);
    void moveKnobToStop(int index);

    ZQBetSliderDelegate* delegate_ = nullptr;
    YWSprite* bar_ = nullptr;
    YWNode* knob_ = nullptr;
    YWScale9Sprite* highlightLine_ = nullptr;
    ZQBetTipView* tip_ = nullptr;
    std::vector<float> stopPositions_;
    std::vector<int64_t> bets_;
    std::string currencyType_;
    int64_t moneyLimit_ = 0;
    ZQGame* game_ = nullptr;
    int64_t selectedBet_ = 0;
};
