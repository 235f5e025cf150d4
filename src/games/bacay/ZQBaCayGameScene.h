#pragma once

#include "games/bacay/ZQBaCayGameDelegate.h"
#include "games/common/ZQCardGameScene.h"
#include "table/ZQChangeBetViewDelegate.h"
#include "table/ZQTransDialogViewDelegate.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class YWNode;
class ZQBaCayGame;
class ZQBaCayHitEdgeBtn;
class ZQBaCayCoHitBtn;
class ZQBaCayPlayer;
class ZQBetEntry;
class ZQChangeBetView;
class ZQJackpotView;
class ZQJsonResponse;
class ZQReadyBetView;
class ZQTransDialogView;
class ZQTwoRowBtn;

// The table of a Ba Cây or Bài Cào room: nine places, the phase prompt with the seats' timers, the
// countdown to the next round, the chicken pot, "Góp Gà" and the two "Đánh Biên" buttons, the side-bet
// buttons on the other seats, the bet chooser, the bank sale and purchase dialogs, the jackpot badge
// and banner. It follows the phases of its session: every session event redraws it from the model.
class ZQBaCayGameScene : public ZQCardGameScene,
                         public ZQTransDialogViewDelegate,
                         public ZQBaCayGameDelegate,
                         public ZQChangeBetViewDelegate {
public:
    static constexpr int kPlaces = 9;
    static constexpr const char* kSellPurpose = "sell_owner";
    static constexpr const char* kBuyPurpose = "buy_owner";

    static ZQBaCayGameScene* create(ZQGame* game, ZQRoom* room);
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);
    ~ZQBaCayGameScene() override;

    void onEnter() override;
    void updateView() override;
    void cleanupViewAfterGame();
    void runWinJacpotAnimation();
    void hideReadyBetBtns();
    void betPressed();
    bool giveChickenPressed(engine::Touch* touch, engine::Event* event);
    bool hitEdgeAllMinPressed(engine::Touch* touch, engine::Event* event);
    bool hitEdgeAllMaxPressed(engine::Touch* touch, engine::Event* event);

    void baCayGameDidStart(ZQBaCayGame* game) override;
    void baCayGameDidChange(ZQBaCayGame* game) override;
    void baCayGameDidFinish(ZQBaCayGame* game) override;
    void didUpCards(ZQPlayerCardsView* seat, const std::vector<int>& indexes) override;
    void didPressHitEdge(ZQPlayerCardsView* seat, YWNode* button) override;
    void didPressCoHit(ZQPlayerCardsView* seat, YWNode* button) override;
    void didChangeBet(ZQChangeBetView* chooser, int64_t bet) override;
    void didCancel(ZQChangeBetView* chooser) override;
    void didPressOk(ZQTransDialogView* dialog) override;
    void didPressCancel(ZQTransDialogView* dialog) override;

    ZQBaCayGame* getBaCayGame() const { return baCayGame_; }
    ZQTwoRowBtn* getGiveChickenBtn() const { return giveChickenBtn_; }
    ZQTwoRowBtn* getHitEdgeAllMinBtn() const { return hitEdgeAllMinBtn_; }
    ZQTwoRowBtn* getHitEdgeAllMaxBtn() const { return hitEdgeAllMaxBtn_; }
    ZQReadyBetView* getChickenPotChip() const { return chickenPotChip_; }
    YWLabel* getPhaseLbl() const { return phaseLbl_; }
    YWNode* getJackpotNode() const { return jackpotNode_; }
    YWLabel* getJackpotBanner() const { return jackpotBanner_; }
    ZQJackpotView* getJackpotView() const { return jackpotView_; }
    ZQTransDialogView* getOwnerDialog() const { return ownerDialog_.get(); }
    ZQChangeBetView* getBetChooser() const { return betChooser_; }

protected:
    friend class ZQGameScene;
    ZQBaCayGameScene() = default;
    bool init(ZQGame* game, ZQRoom* room) override;
    void updateOccupiedPlace(const Place& place, bool& myStandBy) override;
    void updateEmptyPlace(const Place& place) override;

private:
    struct PhaseView {
        std::string prompt;
        double duration = 5.0;
        double remaining = 0;
    };

    void setupView();
    void addJackpotBadge();
    // False when a seat could not be made, which ends the building.
    bool addSeats(int64_t minBet, int64_t maxBet);
    void prepareSideBetBtns(ZQPlayerCardsView* seat, int64_t minBet, int64_t maxBet);
    void addTableActionButtons(int64_t minBet, int64_t maxBet);
    void addPhaseLabel();
    void addChickenPotChip();
    void addJackpotBanner();
    ZQTwoRowBtn* addActionButton(const std::string& firstLine, int64_t amount, const std::string& picture);
    ZQBetEntry* level() const;
    bool isBanker() const;
    ZQBaCayPlayer* myRecord() const;
    void hideTableActions();
    PhaseView showPhase(const std::string& phase);
    void showOwnerOffer(PhaseView& view, bool offered, bool& shownFlag, const char* prompt, const char* waiting,
                        const char* purpose);
    bool hasOpenOpponent() const;
    void updateChickenPot();
    void updateSideBetBtns(ZQPlayerCardsView* seat, ZQPlayer* player, bool closed);
    void applyPair(ZQPlayerCardsView* seat, int64_t pairBet, int first, int second);
    ZQTransDialogView* createOwnerDialog(const char* purpose);
    void forgetOwnerDialog(bool close);
    bool isKeptOwnerDialog(ZQTransDialogView* dialog) const;
    void closeBetChooser();
    void showError(ZQJsonResponse* response);

    ZQBaCayGame* baCayGame_ = nullptr;
    // The phase of the redraw under way, which the places' timers follow.
    PhaseView phaseView_;
    ZQTwoRowBtn* hitEdgeAllMinBtn_ = nullptr;
    ZQTwoRowBtn* hitEdgeAllMaxBtn_ = nullptr;
    ZQTwoRowBtn* giveChickenBtn_ = nullptr;
    ZQReadyBetView* chickenPotChip_ = nullptr;
    engine::RefPtr<ZQTransDialogView> ownerDialog_;
    YWNode* jackpotNode_ = nullptr;
    YWLabel* jackpotBanner_ = nullptr;
    YWLabel* phaseLbl_ = nullptr;
    ZQJackpotView* jackpotView_ = nullptr;
    ZQChangeBetView* betChooser_ = nullptr;
    bool jackpotShown_ = false;
    bool sellDialogShown_ = false;
    bool buyDialogShown_ = false;
    bool betChooserOpened_ = false;
    // The bank sale's phase cleans the table once, when it begins.
    bool sellPhaseCleaned_ = false;
};
