#pragma once

#include "games/maubinh/ZQMauBinhGameDelegate.h"
#include "games/maubinh/ZQOrganizeCardsViewDelegate.h"
#include "model/ZQGameManagerObserver.h"
#include "model/ZQPlayerManagerObserver.h"
#include "table/ZQChangeBetViewDelegate.h"
#include "table/ZQGameScene.h"
#include "table/ZQPlayerCardsViewDelegate.h"
#include "table/ZQPlayerViewSide.h"
#include "widgets/ZQDialogViewDelegate.h"

#include "engine/base/Vector.h"

#include <array>
#include <cstdint>
#include <string>

class YWLabel;
class YWNode;
class ZQBtn;
class ZQCard;
class ZQMauBinhCardsDataView;
class ZQMauBinhGame;
class ZQMauBinhPlayer;
class ZQMauBinhResultsView;
class ZQOrganizeCardsView;
class ZQPlayerCardsView;
class ZQTimeUntilsStartGameLbl;

namespace engine {
class Action;
}  // namespace engine

// The Mậu Binh table: four seats with the signed-in player at the bottom, the arrangement panel
// while he arranges, his three rows beside his avatar and "Xếp Lại" once he has submitted, and the
// results display row by row when the round finishes, after which the table clears itself. One
// redraw, updateView, draws the whole table from the round model and the room.
class ZQMauBinhGameScene : public ZQGameScene,
                           public ZQDialogViewDelegate,
                           public ZQMauBinhGameDelegate,
                           public ZQPlayerCardsViewDelegate,
                           public ZQPlayerManagerObserver,
                           public ZQChangeBetViewDelegate,
                           public ZQOrganizeCardsViewDelegate {
public:
    static ZQMauBinhGameScene* create(ZQGame* game, ZQRoom* room);
    static ZQScene* createScene(ZQGame* game, ZQRoom* room);
    ~ZQMauBinhGameScene() override;

    bool handleBackPressed() override { return false; }
    void onEnter() override;
    void onExit() override;

    void setupView();
    void updateView();
    // Opens the panel on the cards unless one is open (or the cards are no hand of thirteen).
    void showOrganizeCardsView(const engine::Vector<ZQCard*>& cards);
    void hideOrganizeCardsView();
    void updateTimeUntilsStartGameLbl();
    // Leaves through the frame's guarded pop: once, and only while this table is on top.
    void leaveRoom();
    void cleanupResultView(ZQMauBinhResultsView* resultsView);
    void cleanupViewAfterGame();
    bool organizeAgainPressed();
    void startAgainCallback(ZQJsonResponse* response);
    void doneOrganizeCardsCallback(ZQJsonResponse* response);

    void mauBinhGameDidStart(ZQMauBinhGame* game) override;
    void mauBinhGameDidChange(ZQMauBinhGame* game) override;
    void mauBinhGameDidFinish(ZQMauBinhGame* game) override;
    void gameManagerRoomStateChange(ZQGame* game, ZQRoom* room) override;
    void gameManagerDidMarkReady(ZQGame* game, ZQRoom* room, bool ready) override;
    void gameManagerRoomMoneyDidChange(ZQGame* game, ZQRoom* room, int32_t playerId, int64_t change,
                                       std::string reason, nlohmann::json data) override;
    void gameManagerDidLeaveRoom(ZQGame*, ZQRoom*) override {}
    void gameManagerDidUpdateBet(ZQGame*, ZQRoom*) override {}
    void playerManagerPlayerDidChange(ZQPlayer* player) override;
    void didPressInfo(ZQPlayerCardsView* seat) override;
    void didPressKick(ZQPlayerCardsView* seat) override;
    void didUpCards(ZQPlayerCardsView*, const std::vector<int>&) override {}
    void didPressDone(ZQOrganizeCardsView* view, ZQCardRows parts) override;

    ZQMauBinhGame* getMauBinhGame() const { return mauBinhGame_; }
    YWNode* getOverlayNode() const { return overlayNode_; }
    ZQPlayerCardsView* getTopSeat() const { return topSeat_; }
    ZQPlayerCardsView* getBottomSeat() const { return bottomSeat_; }
    ZQPlayerCardsView* getLeftSeat() const { return leftSeat_; }
    ZQPlayerCardsView* getRightSeat() const { return rightSeat_; }
    ZQOrganizeCardsView* getOrganizeCardsView() const { return organizeCardsView_; }
    ZQMauBinhCardsDataView* getRowView() const { return rowView_; }
    ZQMauBinhResultsView* getResultsView() const { return resultsView_; }
    ZQBtn* getOrganizeAgainBtn() const { return organizeAgainBtn_; }
    YWLabel* getWaitLbl() const { return waitLbl_; }
    ZQTimeUntilsStartGameLbl* getTimeUntilsStartGameLbl() const { return timeUntilsStartGameLbl_; }
    bool getIsShowingResults() const { return isShowingResults_; }

protected:
    friend class ZQGameScene;
    ZQMauBinhGameScene() = default;
    bool init(ZQGame* game, ZQRoom* room) override;

private:
    struct SeatWalk {
        bool seated = false;
        bool myStandBy = false;
    };

    ZQPlayerCardsView* addSeat(ZQPlayerViewSide side, const engine::Vec2& fromCentre,
                               const engine::Vec2& emptySeatButton, const char* name);
    void bringFrameButtonsToFront();
    // The seats in the order the seat walk fills them: bottom, right, top, left.
    std::array<ZQPlayerCardsView*, 4> seatsBySeatOrder() const;
    SeatWalk walkSeats(bool playBranch);
    void arrangeForMe(ZQMauBinhPlayer* record, bool standBy, double seconds);
    void showRowView(ZQMauBinhPlayer* record);
    void removeRowView();
    void clearLeftoverResult(ZQMauBinhPlayer* record, ZQPlayerCardsView* seat, SeatWalk& walk);
    void updatePlayBranch();
    void updateResultsBranch();
    void startResults();
    void endResultsEarly();
    void cleanSeats();
    void forgetResultsAction();

    ZQMauBinhGame* mauBinhGame_ = nullptr;
    YWNode* overlayNode_ = nullptr;
    ZQPlayerCardsView* topSeat_ = nullptr;
    ZQPlayerCardsView* bottomSeat_ = nullptr;
    ZQPlayerCardsView* leftSeat_ = nullptr;
    ZQPlayerCardsView* rightSeat_ = nullptr;
    ZQOrganizeCardsView* organizeCardsView_ = nullptr;
    ZQMauBinhCardsDataView* rowView_ = nullptr;
    ZQMauBinhResultsView* resultsView_ = nullptr;
    ZQBtn* organizeAgainBtn_ = nullptr;
    YWLabel* waitLbl_ = nullptr;
    ZQTimeUntilsStartGameLbl* timeUntilsStartGameLbl_ = nullptr;
    // The one delay-and-clean-up of the running results display (retained while it runs).
    engine::Action* resultsAction_ = nullptr;
    bool isShowingResults_ = false;
};
