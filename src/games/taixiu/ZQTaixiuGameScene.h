#pragma once

#include "games/taixiu/ZQTaixiuBetComposer.h"
#include "games/taixiu/ZQTaixiuGameDelegate.h"
#include "model/ZQGameManagerObserver.h"
#include "model/ZQPlayerManagerObserver.h"
#include "table/ZQGameScene.h"
#include "widgets/ZQSwitchViewDelegate.h"

#include <cstdint>
#include <string>
#include <vector>

class YWLabel;
class YWScale9Sprite;
class YWSprite;
class ZQBtn;
class ZQMoneyLabel;
class ZQPlayerView;
class ZQSwitchView;
class ZQTaixiuGame;
class ZQTXTimerView;
class ZQXDTimeView;

// The Tài Xỉu table, a layer that floats over whatever scene runs (tag 22222, added by the game
// manager while the player holds a Tài Xỉu room) so that the player follows and bets on the rounds
// from the lobby or from another table. It draws the round from its currency's model at every push:
// the dish with the phase countdown, the dice and the peek bowl, the two sides with their bettor
// counts, totals and the player's own stakes, his balance, the last twelve outcomes and the refund
// banner; two amount buttons open the betting panels, and buttons open the history, leaderboard,
// personal record and event panels or close the layer (which does not leave the room). While on a
// screen it is the model's delegate; a layer that goes hands the model back only if it still holds it.
class ZQTaixiuGameScene : public ZQGameScene,
                          public ZQTaixiuGameDelegate,
                          public ZQPlayerManagerObserver,
                          public ZQSwitchViewDelegate {
public:
    static constexpr int kChipTagFirst = 100;   // chips and their commands: 100 to 110
    static constexpr int kKeyTagFirst = 0;      // keypad and its commands: 0 to 14
    static constexpr int kChipButtonCount = 11;
    static constexpr int kKeyButtonCount = 15;
    static constexpr int kOutcomeIcons = 12;
    static constexpr float kRevealDelay = 10;
    static constexpr int kRevealActionTag = 2201;

    static ZQTaixiuGameScene* create(ZQGame* game, ZQRoom* room);
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);
    ~ZQTaixiuGameScene() override;

    void onEnter() override;
    void onExit() override;

    // Redraws the layer from the model, the room and the signed-in player.
    void updateView();

    void gameDidStart(ZQTaixiuGame* game) override;
    void gameDidChange(ZQTaixiuGame* game) override;
    void gameDidFinish(ZQTaixiuGame* game) override;
    void gameManagerRoomStateChange(ZQGame* game, ZQRoom* room) override;
    void gameManagerDidLeaveRoom(ZQGame* game, ZQRoom* room) override;
    void gameManagerDidUpdateBet(ZQGame* game, ZQRoom* room) override;
    void gameManagerDidMarkReady(ZQGame* game, ZQRoom* room, bool ready) override;
    void gameManagerRoomMoneyDidChange(ZQGame* game, ZQRoom* room, int32_t playerId, int64_t change,
                                       std::string reason, nlohmann::json data) override;
    void playerManagerPlayerDidChange(ZQPlayer* player) override;
    void switchViewDidChange(ZQSwitchView* switchView, bool isOn) override;

    // --- Menu ---
    bool menuInputMoneyBoxCallback(const std::string& side);
    bool menuHistoryButtonCallback();
    bool menuLeaderboardButtonCallback();
    bool menuChartButtonCallback();
    bool menuEventButtonCallback();
    bool menuCloseGameButtonCallback();
    void getHistoryCallback(ZQJsonResponse* response);

    // --- Betting panels ---
    void createBetViewPhase1();
    void createBetViewPhase2();
    void setBetViewPhaseStatus();
    void setBetViewPhaseActive(bool visible);
    bool menuGameCallback(int64_t amount);
    bool menuBetGameCallback(const std::string& command);
    bool menuOtherBetGameCallback(const std::string& key);
    void addBet(const std::string& code, int64_t amount);
    void addBetCallback(ZQJsonResponse* response);

    // --- Dice, peek bowl and own result ---
    void updateDiceAnim(bool show);
    void updateDiceResult();
    void updateNanResult();

    ZQTaixiuGame* getTaixiuGame() const { return taixiuGame_; }
    const ZQTaixiuBetComposer& getComposer() const { return composer_; }
    bool getPeekMode() const { return peekMode_; }
    bool getDiceShown() const { return diceShown_; }
    bool getResultShown() const { return resultShown_; }
    const std::string& getLastPhase() const { return lastPhase_; }
    YWSprite* getBackSprite() const { return backSprite_; }
    YWSprite* getShakeSprite() const { return shakeSprite_; }
    YWSprite* getDiceSprite(int index) const;
    YWSprite* getTaiTextSprite() const { return taiTextSprite_; }
    YWSprite* getXiuTextSprite() const { return xiuTextSprite_; }
    YWSprite* getRollStripSprite() const { return rollStripSprite_; }
    YWLabel* getTaiCountLbl() const { return taiCountLbl_; }
    YWLabel* getXiuCountLbl() const { return xiuCountLbl_; }
    ZQMoneyLabel* getTaiTotalLbl() const { return taiTotalLbl_; }
    ZQMoneyLabel* getXiuTotalLbl() const { return xiuTotalLbl_; }
    YWLabel* getTaiOwnBetLbl() const { return taiOwnBetLbl_; }
    YWLabel* getXiuOwnBetLbl() const { return xiuOwnBetLbl_; }
    ZQMoneyLabel* getBalanceLbl() const { return balanceLbl_; }
    ZQXDTimeView* getPhaseTimerView() const { return phaseTimerView_; }
    ZQTXTimerView* getResultTimerView() const { return resultTimerView_; }
    YWLabel* getRefundBannerLbl() const { return refundBannerLbl_; }
    ZQSwitchView* getPeekSwitch() const { return peekSwitch_; }
    ZQBtn* getTaiAmountBtn() const { return taiAmountBtn_; }
    ZQBtn* getXiuAmountBtn() const { return xiuAmountBtn_; }
    ZQBtn* getHistoryBtn() const { return historyBtn_; }
    ZQBtn* getLeaderboardBtn() const { return leaderboardBtn_; }
    ZQBtn* getChartBtn() const { return chartBtn_; }
    ZQBtn* getTaixiuChatBtn() const { return taixiuChatBtn_; }
    ZQBtn* getEventBtn() const { return eventBtn_; }
    ZQBtn* getCloseBtn() const { return closeBtn_; }
    ZQPlayerView* getSeatView() const { return seatView_; }
    YWScale9Sprite* getChipPanel() const { return chipPanel_; }
    YWScale9Sprite* getKeypadPanel() const { return keypadPanel_; }
    // A chip or keypad button by its tag (chips 100 to 110, keys 0 to 14).
    ZQBtn* getPanelButton(int tag) const;

protected:
    friend class ZQGameScene;
    ZQTaixiuGameScene() = default;
    bool init(ZQGame* game, ZQRoom* room) override;

private:
    // Construction
    void addDimBackground();
    void addSeatView();
    void addBackSprite();
    void addDish();
    void addDiceOnPlate();
    void addSides();
    void addRollStrip();
    void addBalance();
    void addOwnBetLabels();
    void addMenuButtons();
    void addRefundBanner();
    ZQBtn* addAmountButton(const std::string& side, const engine::Vec2& centre);
    ZQBtn* addMenuButton(const std::string& name, const std::string& file, const engine::Vec2& at, bool stretched,
                         const std::function<bool()>& handler);
    ZQBtn* addPanelButton(int tag, const std::string& text, const std::string& file, const engine::Rect& frame,
                          float fontSize, const std::function<bool()>& handler);

    // Drawing
    void drawPhase(const std::string& phase);
    void drawOutcomeStrip(const std::string& phase);
    void showOwnResult();
    void showSeatResult(bool countBalance);
    void showBowl();
    void refreshAmountButtons();
    static void showAmountText(ZQBtn* button, const std::string& text);
    void leaveParent();
    int64_t ownMoney() const;

    ZQTaixiuGame* taixiuGame_ = nullptr;
    YWSprite* taiTextSprite_ = nullptr;
    YWSprite* xiuTextSprite_ = nullptr;
    YWSprite* shakeSprite_ = nullptr;
    YWSprite* diceSprite1_ = nullptr;
    YWSprite* diceSprite2_ = nullptr;
    YWSprite* diceSprite3_ = nullptr;
    std::vector<std::string> dishLightFrames_;
    std::vector<std::string> shakeFrames_;
    YWSprite* backSprite_ = nullptr;
    YWSprite* dishSprite_ = nullptr;
    YWSprite* dishBorderSprite_ = nullptr;
    YWSprite* dishLightSprite_ = nullptr;
    YWLabel* taiCountLbl_ = nullptr;
    YWLabel* xiuCountLbl_ = nullptr;
    ZQMoneyLabel* taiTotalLbl_ = nullptr;
    ZQMoneyLabel* xiuTotalLbl_ = nullptr;
    YWLabel* taiOwnBetLbl_ = nullptr;
    YWLabel* xiuOwnBetLbl_ = nullptr;
    ZQXDTimeView* phaseTimerView_ = nullptr;
    ZQTXTimerView* resultTimerView_ = nullptr;
    YWSprite* rollStripSprite_ = nullptr;
    ZQMoneyLabel* balanceLbl_ = nullptr;
    YWLabel* refundBannerLbl_ = nullptr;
    ZQSwitchView* peekSwitch_ = nullptr;
    ZQBtn* taiAmountBtn_ = nullptr;
    ZQBtn* xiuAmountBtn_ = nullptr;
    ZQBtn* historyBtn_ = nullptr;
    ZQBtn* leaderboardBtn_ = nullptr;
    ZQBtn* chartBtn_ = nullptr;
    ZQBtn* taixiuChatBtn_ = nullptr;
    ZQBtn* eventBtn_ = nullptr;
    ZQBtn* closeBtn_ = nullptr;
    ZQPlayerView* seatView_ = nullptr;
    YWScale9Sprite* chipPanel_ = nullptr;
    YWScale9Sprite* keypadPanel_ = nullptr;
    std::string lastPhase_;
    ZQTaixiuBetComposer composer_;
    bool diceShown_ = false;
    bool resultShown_ = false;
    bool peekMode_ = false;
};
