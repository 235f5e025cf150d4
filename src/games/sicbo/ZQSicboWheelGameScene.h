#pragma once

#include "games/sicbo/ZQSicboPlayLayer.h"
#include "games/sicbo/ZQSicboWheelViewDelegate.h"

#include <map>
#include <string>

class ZQSicboWheelBetView;
class ZQSicboWheelChipHolderView;
class ZQSicboWheelView;

// The Sic Bo wheel screen: the same game and requests as Sic Bo, played on a board in two columns
// (singles, pairs and triples on the left; small, big, totals and two faces on the right) with the
// three-ring wheel between them, the jackpot band above, the chips and the balance under the wheel,
// and buttons for the leaderboard, the history and the help. It has no menu. Outside the target
// country it is the first screen, in a reduced form: no small, big or any-triple cells, no block
// titles but "Sum:", no jackpot band or tip, no repeat, leaderboard or help button, no currency
// switch and no close button. Horizontal lengths scale by the width ratio, vertical ones by the
// height ratio.
class ZQSicboWheelGameScene : public ZQSicboPlayLayer, public ZQSicboWheelViewDelegate {
public:
    static ZQScene* createScene(ZQMinigame* minigame);
    static ZQSicboWheelGameScene* create(ZQMinigame* minigame);
    ~ZQSicboWheelGameScene() override;

    void didChangePosition(ZQMoneyLabel* label) override;
    bool didPressBetView(engine::Touch* touch, engine::Event* event, const std::string& betCode);
    void didPressSpin(ZQSicboWheelView* wheel) override;
    void didEndSpinAnimation(ZQSicboWheelView* wheel) override;
    bool infoPressed(engine::Touch* touch, engine::Event* event);
    bool leaderboardPressed(engine::Touch* touch, engine::Event* event);
    bool helpPressed(engine::Touch* touch, engine::Event* event);
    void getHistoryCallback(ZQSicboGame* game, ZQJsonResponse* response);

    void displayResult() override;
    void runWinJacpotAnimation() override;
    void cleanupDisplayResult() override;

    ZQSicboWheelBetView* getBetView(const std::string& code) const;
    const std::map<std::string, ZQSicboWheelBetView*>& getBetViews() const { return betViews_; }
    ZQSicboWheelView* getWheelView() const { return wheelView_; }
    YWNode* getWheelAreaNode() const { return wheelAreaNode_; }
    YWNode* getLeftColumn() const { return leftColumn_; }
    YWNode* getRightColumn() const { return rightColumn_; }
    YWNode* getJackpotPanel() const { return jackpotPanel_; }
    YWNode* getJackpotWinNode() const { return jackpotWinNode_; }
    ZQBtn* getInfoBtn() const { return infoBtn_; }
    ZQBtn* getLeaderboardBtn() const { return leaderboardBtn_; }
    ZQBtn* getHelpBtn() const { return helpBtn_; }
    YWSprite* getMoneyBgSprite() const { return moneyBgSprite_; }
    size_t getJackpotParticleCount() const { return jackpotParticles_.size(); }

protected:
    friend class ZQMinigameScene;
    ZQSicboWheelGameScene() = default;
    bool init(ZQMinigame* minigame) override;

    float horizontal(float design) const override;
    float vertical(float design) const override;
    void updateBoardView() override;
    void clearBoardHighlights() override;
    void showWinningCodes(const std::vector<std::string>& codes) override;
    std::string winReason() const override;
    std::string jackpotInviteText() const override;

private:
    bool addLeftColumn();
    bool addRightColumn();
    // A block title, right-aligned in the left column or at the right column's left edge.
    YWLabel* addTitle(YWNode* column, const char* text, bool rightAligned);
    ZQSicboWheelBetView* addCell(YWNode* column, const std::string& code, const engine::Size& size);
    // Cells of `codes` in rows of `perRow`, the first row `gap` under `above` and starting at `left`.
    void addCellRows(YWNode* column, const std::vector<std::string>& codes, size_t perRow, const engine::Size& size,
                     float left, engine::Node* above);
    void setupTouch(YWNode* column);
    bool addWheelArea();
    bool addJackpotPanel();
    ZQMoneyLabel* addPoolFrame(const char* border, const char* title, const engine::Size& titleSize,
                               engine::Node* above, YWSprite** frame);
    bool addJackpotWin();
    bool addTopButtons();
    void reduceForAbroad();

    std::map<std::string, ZQSicboWheelBetView*> betViews_;
    std::vector<YWLabel*> blockTitles_;
    YWNode* leftColumn_ = nullptr;
    YWNode* rightColumn_ = nullptr;
    YWNode* wheelAreaNode_ = nullptr;
    ZQSicboWheelView* wheelView_ = nullptr;
    YWSprite* moneyBgSprite_ = nullptr;
    YWNode* jackpotPanel_ = nullptr;
    YWSprite* majorBorderSprite_ = nullptr;
    YWSprite* minorBorderSprite_ = nullptr;
    YWSprite* miniBorderSprite_ = nullptr;
    YWNode* jackpotWinNode_ = nullptr;
    std::vector<engine::ParticleSystemQuad*> jackpotParticles_;
    ZQBtn* leaderboardBtn_ = nullptr;
    ZQBtn* infoBtn_ = nullptr;
    ZQBtn* helpBtn_ = nullptr;
};
