#pragma once

#include "table/ZQOwnerBtnsGroupViewDelegate.h"
#include "table/ZQPlayerViewSide.h"
#include "table/ZQTurnTimeDisplayViewDelegate.h"

#include "kit/YWNode.h"
#include "model/ZQGameManagerObserver.h"
#include "widgets/ZQMoneyLabelDelegate.h"

#include "engine/base/Value.h"

#include <cstdint>
#include <string>

class YWCircleSprite;
class YWLabel;
class YWSprite;
class ZQBtn;
class ZQGame;
class ZQMessage;
class ZQMoneyLabel;
class ZQOwnerBtnsGroupView;
class ZQPlayer;
class ZQPlayerCardsViewGameDataSource;
class ZQPlayerViewDelegate;
class ZQReadyBetView;
class ZQResultView;
class ZQRoom;
class ZQTurnTimeDisplayView;

// The seat of one player at every table: a circular avatar with the turn ring round it, the info
// panel (name, balance, owner icon), the ready-bet chip, the result badge and the call-outs (money
// change, result, text tag, chat bubble). An empty seat shows a placeholder button; a banker seat
// shows, while empty, a "Làm Cái" button. The seat sends no request itself: taps go to its delegate.
class ZQPlayerView : public YWNode,
                     public ZQOwnerBtnsGroupViewDelegate,
                     public ZQMoneyLabelDelegate,
                     public ZQTurnTimeDisplayViewDelegate,
                     public ZQGameManagerObserver {
public:
    // The top band of a table that its rule line takes (design units); money call-outs stay under it.
    static constexpr float kRuleLineBand = 56;

    static ZQPlayerView* create(ZQPlayerViewSide side, const engine::Size& size, ZQGame* game);
    static ZQPlayerView* createWithScale(ZQPlayerViewSide side, const engine::Size& size, ZQGame* game, float scale);
    static ZQPlayerView* createForCurrentPlayer(ZQPlayerViewSide side, const engine::Size& size, ZQGame* game);
    static ZQPlayerView* createPositionByIndex(int index, const engine::Size& size, ZQGame* game);
    static ZQPlayerView* createPositionByIndexWithScale(int index, const engine::Size& size, ZQGame* game,
                                                        float scale);
    ~ZQPlayerView() override;

    void setIsEnable(bool isEnable) override;

    // The tables' one entry point of a redraw.
    virtual void setData(ZQPlayer* player, ZQGame* game, ZQRoom* room, bool standBy, double secondsUntilsTurnEnd);

    // Not retained: the player manager keeps the one record of each player id for the whole run.
    virtual ZQPlayer* getPlayer() const { return player_; }
    virtual void setPlayer(ZQPlayer* player) { player_ = player; }
    // Retained until replaced or the seat goes.
    virtual ZQGame* getGame() const { return game_; }
    virtual void setGame(ZQGame* game);
    // Retained until replaced or the seat goes.
    virtual ZQRoom* getRoom() const { return room_; }
    virtual void setRoom(ZQRoom* room);
    virtual bool getIsOwner() const { return isOwner_; }
    virtual void setIsOwner(bool isOwner) { isOwner_ = isOwner; }
    virtual int64_t getBet() const { return bet_; }
    virtual void setBet(int64_t bet) { bet_ = bet; }
    virtual bool getIsCurrentPlayer() const { return isCurrentPlayer_; }
    virtual void setIsCurrentPlayer(bool isCurrentPlayer) { isCurrentPlayer_ = isCurrentPlayer; }
    virtual bool getIsStandBy() const { return isStandBy_; }
    virtual void setIsStandBy(bool isStandBy) { isStandBy_ = isStandBy; }
    virtual double getSecondsUntilsTurnEnd() const { return secondsUntilsTurnEnd_; }
    virtual void setSecondsUntilsTurnEnd(double seconds) { secondsUntilsTurnEnd_ = seconds; }
    // Not owned; the owner unsets it before it goes.
    virtual ZQPlayerViewDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(ZQPlayerViewDelegate* delegate) { delegate_ = delegate; }
    virtual ZQPlayerViewSide getSide() const { return side_; }
    virtual void setSide(ZQPlayerViewSide side) { side_ = side; }
    virtual int getIndexPosition() const { return indexPosition_; }
    virtual void setIndexPosition(int index) { indexPosition_ = index; }
    virtual bool getIsPositionByIndex() const { return isPositionByIndex_; }
    virtual void setIsPositionByIndex(bool isPositionByIndex) { isPositionByIndex_ = isPositionByIndex; }

    virtual void setupView();
    virtual void updateView();

    // --- Call-outs ---
    // Floats the signed change (and the reason's text) over the seat; with a parent, inside that
    // ancestor of the seat at the same place on the screen.
    virtual void runChangeMoneyAnimation(int64_t change, const std::string& messageKey, engine::Node* parent);
    virtual void cleanupViewAfterGame();
    virtual void moveReadyBetViewBackToStartingPoint();
    virtual void displayResult(ZQPlayerCardsViewGameDataSource* dataSource, int numberOfPlayers, bool flag);
    // Once per game, until cleanupViewAfterGame.
    virtual void displayResult(const engine::Value& result, int64_t change, int64_t bet);
    virtual void displayResultForce(const engine::Value& result, int64_t change, int64_t bet);
    void setAdditionalText(const std::string& text);
    void hideAdditionalText();
    void changeToBoldAdditionTextBg();
    void changeToLightAdditionTextBg();
    void displayChatMessage(ZQMessage* message);

    // --- Looks ---
    void setOwnerBtn();
    // A game's small tag ("Bỏ Lượt", "Xong") on the seat: its lower-left corner at the avatar's
    // centre, 14 design units (smaller ratio) above it, drawn over the seat's parts.
    void addAvatarTag(engine::Node* tag);
    void makeTransparentView();
    void resetViewToStartingState();
    void updateViewForStandBy();
    void updateViewForNotStandBy();
    void showChickenIconView();
    void hideChickenIconView();
    void hideComponents();
    void runHeartBeatAnimation();

    // ZQOwnerBtnsGroupViewDelegate
    void didTapInfo(ZQOwnerBtnsGroupView* view) override;
    void didTapKick(ZQOwnerBtnsGroupView* view) override;
    // ZQMoneyLabelDelegate
    void didChangePosition(ZQMoneyLabel* label) override;
    // ZQTurnTimeDisplayViewDelegate
    void didUpdateTime(ZQTurnTimeDisplayView* view, double seconds) override;
    // ZQGameManagerObserver
    void gameManagerRoomDidReceiveMessage(ZQGame* game, ZQRoom* room) override;

    YWNode* getInfoView() const { return infoView_; }
    YWLabel* getNameLbl() const { return nameLbl_; }
    ZQMoneyLabel* getMoneyLbl() const { return moneyLbl_; }
    YWSprite* getOwnerIcon() const { return ownerIcon_; }
    YWSprite* getChickenIcon() const { return chickenIcon_; }
    YWSprite* getAvatarOverlay() const { return avatarOverlay_; }
    YWLabel* getAdditionalTextLbl() const { return additionalTextLbl_; }
    YWLabel* getChangeMoneyLbl() const { return changeMoneyLbl_; }
    YWLabel* getChangeMoneyMessageLbl() const { return changeMoneyMessageLbl_; }
    engine::Node* getMessageBubbleView() const { return messageBubbleView_; }
    ZQBtn* getOwnerBtn() const { return ownerBtn_; }
    ZQOwnerBtnsGroupView* getOwnerBtnsGroupView() const { return ownerBtnsGroupView_; }
    bool getIsResultDisplayed() const { return isResultDisplayed_; }
    const engine::Size& getAvatarSize() const { return avatarSize_; }

    // The tables read and change these directly.
    YWCircleSprite* avatarView = nullptr;
    ZQTurnTimeDisplayView* turnTimeView = nullptr;
    ZQBtn* extraBtn = nullptr;
    ZQReadyBetView* readyBetView = nullptr;
    ZQResultView* resultView = nullptr;

protected:
    ZQPlayerView() = default;
    bool initSeat(const engine::Size& size, ZQGame* game, float scale);

private:
    struct Creation;
    static ZQPlayerView* createSeat(const Creation& creation, const engine::Size& size, ZQGame* game);

    bool avatarPressed();
    void toggleOwnerBtns();
    void closeOwnerBtns();
    bool isBaiXiTo() const;
    // False when a part could not be made, which ends the building.
    bool addAvatar();
    bool addRoundViews();
    void placeAroundAvatar();
    void addExtraBtn();
    void setupInfoView();
    void setupCallOuts();
    void layoutName();
    void moveChipBySide();
    void moveChipByIndex();
    void placeCallOut(YWLabel* label, engine::Node* parent);
    void fitAdditionalTextToTag();
    engine::Action* changeMoneySequence(float rise) const;
    // The highest a money call-out reaches: below the table's rule line along the screen's top (15
    // units down, a line of 24-point text, a gap), in world space.
    static float callOutCeiling();
    float scaled(float value) const;

    ZQPlayer* player_ = nullptr;
    ZQGame* game_ = nullptr;
    ZQRoom* room_ = nullptr;
    bool isOwner_ = false;
    int64_t bet_ = 0;
    bool isCurrentPlayer_ = false;
    bool isStandBy_ = false;
    double secondsUntilsTurnEnd_ = 0;
    ZQPlayerViewDelegate* delegate_ = nullptr;
    ZQPlayerViewSide side_ = ZQPlayerViewSideLeft;
    int indexPosition_ = 0;
    bool isPositionByIndex_ = false;

    engine::Size avatarSize_;
    float viewScale_ = 1;
    bool isTurnStarting_ = false;
    bool isResultDisplayed_ = false;
    bool isObserving_ = false;

    YWSprite* avatarOverlay_ = nullptr;
    YWNode* infoView_ = nullptr;
    YWLabel* nameLbl_ = nullptr;
    ZQMoneyLabel* moneyLbl_ = nullptr;
    YWSprite* ownerIcon_ = nullptr;
    YWSprite* chickenIcon_ = nullptr;
    YWLabel* additionalTextLbl_ = nullptr;
    YWLabel* changeMoneyLbl_ = nullptr;
    YWLabel* changeMoneyMessageLbl_ = nullptr;
    engine::Node* messageBubbleView_ = nullptr;
    ZQBtn* ownerBtn_ = nullptr;
    ZQOwnerBtnsGroupView* ownerBtnsGroupView_ = nullptr;
};
