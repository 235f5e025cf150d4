#pragma once

#include "games/sicbo/ZQSicboDiceTableViewDelegate.h"
#include "games/sicbo/ZQSicboPlayLayer.h"
#include "games/sicbo/ZQSicboTableViewDelegate.h"

class YWScale9Sprite;
class ZQSicboChipHolderView;
class ZQSicboDiceTableView;
class ZQSicboTableView;

// The Sic Bo screen: the jackpot band over the fifty-cell board, the stake and balance panel, the
// currency switch, the repeat buttons, the chips and the spin button; the dice roll in the middle.
// Its menu opens the round history and the minigame leaderboard. Lengths scale by the smaller screen
// ratio.
class ZQSicboGameScene : public ZQSicboPlayLayer, public ZQSicboTableViewDelegate, public ZQSicboDiceTableViewDelegate {
public:
    static ZQScene* createScene(ZQMinigame* minigame);
    static ZQSicboGameScene* create(ZQMinigame* minigame);
    ~ZQSicboGameScene() override;

    void handleOptionPressed(std::string option) override;
    void didChangePosition(ZQMoneyLabel* label) override;
    void didPressBetView(ZQSicboTableView* board, std::string code) override;
    void didEndSpinAnimation(ZQSicboDiceTableView* diceTable) override;
    bool spinPressed(engine::Touch* touch, engine::Event* event);
    void getHistoryCallback(ZQSicboGame* game, ZQJsonResponse* response);

    void displayResult() override;
    void runWinJacpotAnimation() override;
    void cleanupDisplayResult() override;

    ZQSicboTableView* getSicboTableView() const { return sicboTableView_; }
    ZQSicboDiceTableView* getDiceTableView() const { return diceTableView_; }
    ZQMoneyLabel* getBetMoneyLbl() const { return betMoneyLbl_; }
    YWNode* getMoneyPanel() const { return moneyPanel_; }
    YWNode* getJackpotPanel() const { return jackpotPanel_; }
    ZQBtn* getSpinBtn() const { return spinBtn_; }

protected:
    friend class ZQMinigameScene;
    ZQSicboGameScene() = default;
    bool init(ZQMinigame* minigame) override;

    float horizontal(float design) const override;
    float vertical(float design) const override;
    void updateBoardView() override;
    void clearBoardHighlights() override;
    void showWinningCodes(const std::vector<std::string>& codes) override;

private:
    bool addJackpotPanel();
    ZQMoneyLabel* addPoolHolder(const char* border, const char* title, const engine::Size& titleSize, float top,
                                float left);
    bool addMoneyPanel();
    bool addControls();
    void placeDiceInTheMiddle();

    YWNode* jackpotPanel_ = nullptr;
    ZQSicboTableView* sicboTableView_ = nullptr;
    YWNode* moneyPanel_ = nullptr;
    YWScale9Sprite* moneyPanelBg_ = nullptr;
    ZQMoneyLabel* betMoneyLbl_ = nullptr;
    YWLabel* stakedCaption_ = nullptr;
    YWLabel* ownedCaption_ = nullptr;
    ZQSicboDiceTableView* diceTableView_ = nullptr;
    ZQBtn* spinBtn_ = nullptr;
};
