#pragma once

#include "games/common/ZQCardGameScene.h"
#include "games/xidach/ZQXiDachGameDelegate.h"
#include "table/ZQChangeBetViewDelegate.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogViewDelegate.h"

#include "engine/base/Vector.h"

#include <cstdint>

namespace engine {
class Event;
class Touch;
}  // namespace engine
class ZQChangeBetView;
class ZQXiDachGame;
class ZQXiDachPlayer;

// The table of a Xì Dách room: four places, the round's status, "Thêm Bài" and "Dằn Bài" on the
// signed-in player's turn, the banker's "Xét Bài" over the hands still to check, and between rounds
// the bet chooser where the game lets players raise. A finished round is shown for 7 s, then the
// table is cleaned once; a start or change push ends that showing early.
class ZQXiDachGameScene : public ZQCardGameScene,
                          public ZQDialogViewDelegate,
                          public ZQXiDachGameDelegate,
                          public ZQChangeBetViewDelegate {
public:
    static constexpr int kPlaces = 4;
    static constexpr float kResultSeconds = 7.0f;

    static ZQXiDachGameScene* create(ZQGame* game, ZQRoom* room);
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);
    ~ZQXiDachGameScene() override;

    void updateView() override;
    void cleanupViewAfterGame();
    void showPlayBtns();
    void hidePlayBtns();
    void showReadyBetBtns();
    void hideReadyBetBtns();
    void showCheckCardsBtns();
    void hideCheckCardsBtns();
    bool endTurnPressed(engine::Touch* touch, engine::Event* event);
    bool drawCardPressed(engine::Touch* touch, engine::Event* event);
    bool checkCardsPressed(ZQBtn* button);
    bool betPressed(engine::Touch* touch, engine::Event* event);

    void xiDachGameDidStart(ZQXiDachGame* game) override;
    void xiDachGameDidChange(ZQXiDachGame* game) override;
    void xiDachGameDidFinish(ZQXiDachGame* game) override;
    void didUpCards(ZQPlayerCardsView* seat, const std::vector<int>& indexes) override;
    void didChangeBet(ZQChangeBetView* chooser, int64_t bet) override;
    void didCancel(ZQChangeBetView* chooser) override;

    ZQXiDachGame* getXiDachGame() const { return xiDachGame_; }
    ZQBtn* getStandBtn() const { return standBtn_; }
    ZQBtn* getDrawBtn() const { return drawBtn_; }
    ZQBtn* getBetBtn() const { return betBtn_; }
    const engine::Vector<ZQBtn*>& getCheckBtns() const { return checkBtns_; }
    YWLabel* getStatusLbl() const { return statusLbl_; }
    ZQChangeBetView* getBetChooser() const { return betChooser_; }
    bool getIsShowingResults() const { return isShowingResults_; }
    bool isCleanupPending() const;

protected:
    friend class ZQGameScene;
    ZQXiDachGameScene() = default;
    bool init(ZQGame* game, ZQRoom* room) override;
    void updateOccupiedPlace(const Place& place, bool& myStandBy) override;
    void updateEmptyPlace(const Place& place) override;
    bool redrawsOnRoomStateChange() const override { return !isShowingResults_; }

private:
    void setupView();
    ZQBtn* addActionButton(const std::string& text, const std::string& picture, const std::string& name);
    void addCheckButton(ZQPlayerCardsView* seat);
    bool isBanker() const;
    bool isPlayerStandby(int32_t playerId) const;
    ZQXiDachPlayer* myRecord() const;
    void showStatus(const std::string& text);
    void tagCheckBtn(const Place& place);
    void updateButtons(bool myStandBy);
    void showResults();
    void closeBetChooser();

    ZQXiDachGame* xiDachGame_ = nullptr;
    ZQBtn* standBtn_ = nullptr;
    ZQBtn* drawBtn_ = nullptr;
    ZQBtn* betBtn_ = nullptr;
    engine::Vector<ZQBtn*> checkBtns_;
    YWLabel* statusLbl_ = nullptr;
    ZQChangeBetView* betChooser_ = nullptr;
    bool isChangingBet_ = false;
    bool isShowingResults_ = false;
};
