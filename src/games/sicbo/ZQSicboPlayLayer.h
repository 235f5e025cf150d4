#pragma once

#include "games/sicbo/ZQCurrencySwitchViewDelegate.h"
#include "table/ZQMinigameScene.h"
#include "games/sicbo/ZQSicboGameDelegate.h"
#include "widgets/ZQMoneyLabelDelegate.h"

#include <string>
#include <vector>

namespace engine {
class ParticleSystemQuad;
}  // namespace engine
class YWLabel;
class YWSprite;
class ZQBtn;
class ZQChangeMoneyView;
class ZQCurrencySwitchView;
class ZQJsonResponse;
class ZQMoneyLabel;
class ZQSicboChipHolderBase;
class ZQSicboGame;
class ZQSicboJackpotTableView;

// The play flow both Sic Bo screens share (the dice board and the wheel). The layer shows the
// ZQSicboGame of the currency in play and sends the player's actions through it; the server decides
// every roll. A roll runs as wait-then-call steps on the layer: 3 s of dice or wheel, the result,
// 3 s to the clean-up; a roll into the jackpot draw adds 2 s of invitation, 3 s of reels and the win.
// From the spin request to the clean-up the layer is busy: bets, repeats, spins and the currency
// switch wait. Every answer is applied to the game it was asked of, and the screen follows it only
// while that game is still the one in play.
class ZQSicboPlayLayer : public ZQMinigameScene,
                         public ZQMoneyLabelDelegate,
                         public ZQSicboGameDelegate,
                         public ZQCurrencySwitchViewDelegate {
public:
    static constexpr float kResultSeconds = 3;
    static constexpr float kJackpotInviteSeconds = 2;
    static constexpr float kTipSeconds = 2;

    ~ZQSicboPlayLayer() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void handleBackPressed() override;

    // --- what both screens do the same way ---
    void updateView();
    void placeBet(const std::string& betCode);
    bool reusePressed(engine::Touch* touch, engine::Event* event);
    bool doubleReusePressed(engine::Touch* touch, engine::Event* event);
    // The spin request, unless a roll is under way.
    void startSpin();
    void runResultAnimation();
    void runWaitingForJackpotAnimation();
    void runSpinJackpotAnimation();
    void runEndDisplayResultAnimation();
    void cleanResultParticle();
    void hideJackpotTipBanner();
    void gameDidChange(ZQSicboGame* game) override;
    void didSwitchCurrency(ZQCurrencySwitchView* switchView, std::string currencyType) override;

    // --- answers, each for the game it was sent for ---
    void pingCallback(ZQSicboGame* game, ZQJsonResponse* response);
    void addBetCallback(ZQSicboGame* game, ZQJsonResponse* response);
    void reuseCallback(ZQSicboGame* game, ZQJsonResponse* response);
    void doubleReuseCallback(ZQSicboGame* game, ZQJsonResponse* response);
    void spinCallback(ZQSicboGame* game, ZQJsonResponse* response);

    // --- what each screen does its own way ---
    virtual void displayResult() = 0;
    virtual void runWinJacpotAnimation() = 0;
    virtual void cleanupDisplayResult() = 0;

    bool getIsSpinning() const { return isSpinning_; }
    ZQSicboGame* getSicboGame() const { return sicboGame_; }
    ZQMoneyLabel* getMoneyLbl() const { return moneyLbl_; }
    ZQMoneyLabel* getPoolLbl(const std::string& tier) const;
    YWLabel* getJackpotTipLbl() const { return jackpotTipLbl_; }
    YWLabel* getJackpotBannerLbl() const { return jackpotBannerLbl_; }
    ZQBtn* getReuseBtn() const { return reuseBtn_; }
    ZQBtn* getDoubleReuseBtn() const { return doubleReuseBtn_; }
    ZQCurrencySwitchView* getCurrencySwitchView() const { return currencySwitchView_; }
    ZQSicboJackpotTableView* getJackpotTableView() const { return jackpotTableView_; }
    ZQSicboChipHolderBase* getChipHolder() const { return chipHolder_; }
    YWNode* getParticleHolder() const { return particleHolder_; }

    // The jackpot banner's text for a tier; empty for a text that is no tier.
    static std::string tierBannerText(const std::string& tier);

protected:
    ZQSicboPlayLayer() = default;
    bool init(ZQMinigame* minigame) override;

    // Screen lengths of the layer's layout: the dice board scales both ways by the smaller screen
    // ratio, the wheel board horizontal lengths by the width ratio and vertical ones by the height ratio.
    virtual float horizontal(float design) const = 0;
    virtual float vertical(float design) const = 0;
    // The stakes on the board from the game; and the board without highlights.
    virtual void updateBoardView() = 0;
    virtual void clearBoardHighlights() = 0;
    // Lights the codes that the dice of the roll win.
    virtual void showWinningCodes(const std::vector<std::string>& codes) = 0;
    virtual std::string winReason() const;
    virtual std::string jackpotInviteText() const;
    // The steps after the dice or the wheel have stopped: winning codes, the won amount, and then the
    // jackpot draw or the end of the display.
    void didEndRoll();
    void showWonAmount(int64_t amount);
    // The clean-up both screens share.
    void cleanupCommon();
    // Builds the tip that invites triple bets, centred 44 below the top.
    bool addJackpotTip();
    // Emitters at `parent`'s centre, kept in `kept` (the holder's three, or the jackpot's five).
    void addEmitters(engine::Node* parent, const std::vector<std::string>& files,
                     std::vector<engine::ParticleSystemQuad*>& kept);
    // Not retained: the labels are children of the layer's jackpot panel.
    void setPoolLabels(ZQMoneyLabel* grand, ZQMoneyLabel* major, ZQMoneyLabel* minor, ZQMoneyLabel* mini);
    void updatePools();
    void runAfter(float seconds, const std::function<void()>& step);
    void setSpinning(bool spinning);

    ZQSicboGame* sicboGame_ = nullptr;
    YWSprite* grandTitleSprite_ = nullptr;
    ZQMoneyLabel* grandJackpotLbl_ = nullptr;
    ZQMoneyLabel* majorJackpotLbl_ = nullptr;
    ZQMoneyLabel* minorJackpotLbl_ = nullptr;
    ZQMoneyLabel* miniJackpotLbl_ = nullptr;
    YWLabel* jackpotTipLbl_ = nullptr;
    ZQSicboJackpotTableView* jackpotTableView_ = nullptr;
    ZQBtn* reuseBtn_ = nullptr;
    ZQBtn* doubleReuseBtn_ = nullptr;
    ZQMoneyLabel* moneyLbl_ = nullptr;
    ZQSicboChipHolderBase* chipHolder_ = nullptr;
    ZQChangeMoneyView* changeMoneyView_ = nullptr;
    ZQCurrencySwitchView* currencySwitchView_ = nullptr;
    YWLabel* jackpotBannerLbl_ = nullptr;
    YWNode* particleHolder_ = nullptr;
    std::vector<engine::ParticleSystemQuad*> resultParticles_;

private:
    void repeatPressed(ZQBtn* button, bool doubled);
    void repeatCallback(ZQBtn* button, ZQSicboGame* game, ZQJsonResponse* response);
    bool takeSessionAnswer(ZQSicboGame* game, ZQJsonResponse* response);

    bool isSpinning_ = false;
};
