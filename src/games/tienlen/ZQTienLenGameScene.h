#pragma once

#include "games/tienlen/ZQTienLenGameDelegate.h"
#include "model/ZQGameManagerObserver.h"
#include "model/ZQPlayerManagerObserver.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerCardsViewDelegate.h"
#include "table/ZQPlayerViewSide.h"
#include "widgets/ZQDialogViewDelegate.h"

#include "engine/base/Vector.h"
#include "engine/ui/ParticleSystemQuad.h"

#include <array>
#include <cstdint>
#include <string>

class YWLabel;
class YWNode;
class ZQBtn;
class ZQCard;
class ZQCardSprite;
class ZQHandCardsView;
class ZQPlayerCardsView;
class ZQTienLenGame;
class ZQTienLenPlayer;
class ZQTimeUntilsStartGameLbl;

namespace engine {
class Action;
}  // namespace engine

// The Tiến Lên table, for both codes: four seats with the signed-in player at the bottom ("tienlen")
// or the bottom and right seats only ("tienlen_solo"), the pile of the last move and the move before
// it, the cut banner, the play, skip and clear-selection buttons, and the round's results on every
// seat. One redraw, updateView, draws the whole table from the game and the room.
class ZQTienLenGameScene : public ZQGameScene,
                           public ZQDialogViewDelegate,
                           public ZQTienLenGameDelegate,
                           public ZQPlayerCardsViewDelegate,
                           public ZQPlayerManagerObserver {
public:
    // How long the results stay before the table clears them.
    static constexpr float kResultSeconds = 5.0f;
    // The card movements on the table.
    static constexpr float kMoveSeconds = 0.3f;

    static ZQTienLenGameScene* create(ZQGame* game, ZQRoom* room);
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);
    ~ZQTienLenGameScene() override;

    bool handleBackPressed() override { return false; }
    void onEnter() override;
    void onExit() override;

    void gameManagerRoomStateChange(ZQGame* game, ZQRoom* room) override;
    void gameManagerDidLeaveRoom(ZQGame*, ZQRoom*) override {}
    void gameManagerDidUpdateBet(ZQGame*, ZQRoom*) override {}
    void gameManagerDidMarkReady(ZQGame* game, ZQRoom* room, bool ready) override;
    void gameManagerRoomMoneyDidChange(ZQGame* game, ZQRoom* room, int32_t playerId, int64_t change,
                                       std::string reason, nlohmann::json data) override;
    void playerManagerPlayerDidChange(ZQPlayer* player) override;
    void tienLenGameDidStart(ZQTienLenGame* game) override;
    void tienLenGameDidChange(ZQTienLenGame* game) override;
    void tienLenGameDidFinish(ZQTienLenGame* game) override;
    void didPressKick(ZQPlayerCardsView* seat) override;
    void didPressInfo(ZQPlayerCardsView* seat) override;
    void didUpdateTime(ZQPlayerCardsView* seat, double seconds) override;
    void didUpCards(ZQPlayerCardsView*, const std::vector<int>&) override {}
    void didSelectCards(ZQPlayerCardsView* seat, engine::Vector<ZQCard*>* cards) override;

    void setupView();
    void updateView();
    bool playPressed();
    bool skipPressed();
    bool removeSelectionPressed();
    void playCardsCallback(ZQJsonResponse* response);
    void skipTurnCallback(ZQJsonResponse* response);
    // Leaves through the frame's guarded pop: once, and only while this table is on top.
    void leaveRoom();
    void showPlayCardsBtns();
    void hidePlayCardsBtns();
    void showReadyBetBtns() {}
    void hideReadyBetBtns() {}
    void updateTimeUntilsStartGameLbl();
    void cleanupViewAfterGame();

    // The table's card movements (the pile, the previous move, the flights from the seats).
    void runAnimationUpdateCardsOnTable(ZQTienLenPlayer* owner, const engine::Vector<ZQCard*>& cards,
                                        const engine::Vector<ZQCard*>& previousCards);
    void cleanupAnimationUpdateCardsOnTable(ZQHandCardsView* movingBlock, ZQHandCardsView* oldPile,
                                            ZQHandCardsView* oldPrevious);
    void runAnimationMoveCardsOfBotToTable(ZQCard* card, ZQHandCardsView* targetView);
    void cleanupAnimationMoveCardsOfBotToTable(ZQCardSprite* flyingCard);

    // The banner text of a cut target ("slash_target:…"); "" for another text.
    static std::string slashBannerText(const std::string& slashTargetType);
    // The reward or penalty text of a freeze win or loss with the names of the cards left.
    static std::string freezeText(const std::string& reason, const nlohmann::json& cardTypesLeft);

    ZQTienLenGame* getTienLenGame() const { return tienLenGame_; }
    ZQPlayerCardsView* getTopPlayerCardsView() const { return topPlayerCardsView_; }
    ZQPlayerCardsView* getCurrentPlayerCardsView() const { return currentPlayerCardsView_; }
    ZQPlayerCardsView* getLeftPlayerCardsView() const { return leftPlayerCardsView_; }
    ZQPlayerCardsView* getRightPlayerCardsView() const { return rightPlayerCardsView_; }
    ZQBtn* getPlayBtn() const { return playBtn_; }
    ZQBtn* getSkipBtn() const { return skipBtn_; }
    ZQBtn* getRemoveSelectionBtn() const { return removeSelectionBtn_; }
    YWLabel* getWaitingLbl() const { return waitingLbl_; }
    ZQTimeUntilsStartGameLbl* getTimeUntilsStartGameLbl() const { return timeUntilsStartGameLbl_; }
    YWNode* getTableNode() const { return tableNode_; }
    ZQHandCardsView* getCardsOnTableView() const { return cardsOnTableView_; }
    ZQHandCardsView* getPreviousCardsOnTableView() const { return previousCardsOnTableView_; }
    YWLabel* getSlashLbl() const { return slashLbl_; }
    YWNode* getSlashEffectNode() const { return slashEffectNode_; }
    const engine::Vector<engine::ParticleSystemQuad*>& getSlashParticles() const { return slashParticles_; }
    bool getIsShowingResult() const { return isShowingResult_; }
    bool hasPendingCleanup() const { return cleanupAction_ != nullptr; }

protected:
    friend class ZQGameScene;
    ZQTienLenGameScene() = default;
    bool init(ZQGame* game, ZQRoom* room) override;

private:
    struct SeatPass {
        bool seated = false;
        bool standBy = false;
    };

    ZQPlayerCardsView* addSeat(ZQPlayerViewSide side, const engine::Vec2& fromCentre,
                               const engine::Vec2& emptySeatButton, const char* name);
    ZQBtn* addMoveBtn(const std::string& text, const std::string& picture, const char* name);
    void buildTable();
    void buildButtons();
    void buildBanners();
    // The seats in the order the seat pass fills them: own, right, top, left.
    std::array<ZQPlayerCardsView*, 4> seatsBySeatOrder() const;
    // The seats in the order results and money changes look players up: left, top, right, own.
    std::array<ZQPlayerCardsView*, 4> seatsByLookUpOrder() const;
    ZQPlayerCardsView* seatOfPlayer(int32_t playerId) const;
    // When the pile and the previous play are both emptied.
    void fadeOutOldPiles(ZQHandCardsView* oldPile, ZQHandCardsView* oldPrevious);
    // The new move's flight from the seat that made it: card by card from the own hand, as one block
    // from another seat; that block (removed by the clean-up), or null.
    ZQHandCardsView* flyNewMoveIn(int32_t ownerId, const engine::Vector<ZQCard*>& cards);

    void updateCountdown();
    SeatPass runSeatPass();
    void updateSlashBanner();
    void updateMoveButtons(const SeatPass& pass);
    void showResultsOnce();
    void clearResultsHeldWithoutFinish();
    void endResults();
    void cleanSeats();
    void removeSlashParticles();

    ZQTienLenGame* tienLenGame_ = nullptr;
    ZQBtn* skipBtn_ = nullptr;
    ZQBtn* playBtn_ = nullptr;
    ZQBtn* removeSelectionBtn_ = nullptr;
    ZQPlayerCardsView* topPlayerCardsView_ = nullptr;
    ZQPlayerCardsView* currentPlayerCardsView_ = nullptr;
    ZQPlayerCardsView* leftPlayerCardsView_ = nullptr;
    ZQPlayerCardsView* rightPlayerCardsView_ = nullptr;
    YWLabel* waitingLbl_ = nullptr;
    ZQTimeUntilsStartGameLbl* timeUntilsStartGameLbl_ = nullptr;
    YWNode* tableNode_ = nullptr;
    ZQHandCardsView* cardsOnTableView_ = nullptr;
    ZQHandCardsView* previousCardsOnTableView_ = nullptr;
    YWLabel* slashLbl_ = nullptr;
    YWNode* slashEffectNode_ = nullptr;
    engine::Vector<engine::ParticleSystemQuad*> slashParticles_;
    bool isShowingResult_ = false;
    // The one clean-up of a shown result (retained while it runs).
    engine::Action* cleanupAction_ = nullptr;
};
