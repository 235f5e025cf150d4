#pragma once

#include "kit/YWNode.h"
#include "model/ZQGameManagerObserver.h"
#include "widgets/ZQMoneyLabelDelegate.h"

#include <cstdint>
#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWSprite;
class ZQJackpotTimerView;
class ZQMoneyLabel;

// The jackpot badge of a table: the pool of one game code and currency, counted up to each new
// amount, with the countdown to its closing or its opening time under it. It follows the game
// manager's jackpot records while it is on screen; a tap opens the winners panel of a Ba Cây or Bài
// Cào pool.
class ZQJackpotView : public YWNode, public ZQMoneyLabelDelegate, public ZQGameManagerObserver {
public:
    static ZQJackpotView* create(const std::string& gameCode, const std::string& currencyType);
    bool init(const std::string& gameCode, const std::string& currencyType);
    using YWNode::init;
    ~ZQJackpotView() override;

    void onEnter() override;
    void onExit() override;

    // Counts the amount label up (or down) to the amount.
    void updateView(int64_t amount);
    bool viewPressed(engine::Touch* touch, engine::Event* event);

    void didChangePosition(ZQMoneyLabel* label) override;
    // A record of another code or currency is ignored.
    void gameManagerJackpotDidChange(ZQJackpot* jackpot) override;

    const std::string& getGameCode() const { return gameCode_; }
    const std::string& getCurrencyType() const { return currencyType_; }
    ZQMoneyLabel* getAmountLbl() const { return amountLbl_; }
    ZQJackpotTimerView* getTimer() const { return timer_; }
    YWSprite* getCurrencyIcon() const { return currencyIcon_; }

private:
    void placeTimer(bool hasText);

    std::string gameCode_;
    std::string currencyType_;
    YWSprite* currencyIcon_ = nullptr;
    ZQMoneyLabel* amountLbl_ = nullptr;
    ZQJackpotTimerView* timer_ = nullptr;
};
