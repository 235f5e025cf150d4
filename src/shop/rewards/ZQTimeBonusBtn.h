#pragma once

#include "kit/YWNode.h"
#include "model/ZQPlayerManagerObserver.h"
#include "model/ZQTimeBonus.h"
#include "util/ZQTapAnimationProtocol.h"

#include "engine/base/Ref.h"

#include <string>

class YWLabel;

// The lobby's free-bonus button: "FREE BONUS" with the time left to the next bonus, or "Nhận FREE
// BONUS" once it can be claimed. It counts the shared record's seconds left down on its own 0.05 s
// tick, from the seconds the last record brought and the time passed since, so that the count does
// not drift over a long wait.
class ZQTimeBonusBtn : public YWNode, public ZQPlayerManagerObserver, public ZQTapAnimationProtocol {
public:
    static constexpr float kTickSeconds = 0.05f;

    static ZQTimeBonusBtn* create();
    bool init() override;
    ~ZQTimeBonusBtn() override;

    virtual ZQTimeBonus* getTimeBonus() const { return timeBonus_.get(); }
    // Holds the new record and drops the old one.
    virtual void setTimeBonus(ZQTimeBonus* timeBonus) { timeBonus_ = timeBonus; }
    void updateView(float dt);
    // A record from the player manager: the count starts again from its seconds left.
    void playerManagerTimeBonusDidChange(ZQTimeBonus* timeBonus) override;
    void runTapAnimation() override;
    void runClaimBonusAnimation() {}
    void endClaimBonusAnimation() {}
    void cleanupTapAnimation() {}

    // "(hh:mm:ss)" of the whole seconds left; hours take as many digits as they need.
    static std::string countdownText(double secondsLeft);

    void onEnter() override;
    void onExit() override;

    YWNode* getCountdownGroup() const { return countdownGroup_; }
    YWNode* getClaimGroup() const { return claimGroup_; }
    YWLabel* getCountdownLabel() const { return countdownLabel_; }

private:
    void redraw();

    engine::RefPtr<ZQTimeBonus> timeBonus_;
    YWNode* countdownGroup_ = nullptr;
    YWLabel* countdownLabel_ = nullptr;
    YWNode* claimGroup_ = nullptr;
    // The seconds left when the record came, and the time counted since.
    double countFrom_ = 0;
    double counted_ = 0;
};
