#pragma once

#include "table/ZQHandCardsViewDelegate.h"
#include "table/ZQPlayerViewDelegate.h"
#include "table/ZQPlayerViewSide.h"

#include "kit/YWNode.h"


namespace engine {
class Event;
class Touch;
}  // namespace engine
class ZQGame;
class ZQHandCardsView;
class ZQPlayer;
class ZQPlayerCardsViewDelegate;
class ZQPlayerCardsViewGameDataSource;
class ZQPlayerView;
class ZQRoom;

// One player at a card table: the seat view and the player's hand, laid out by the seat's place,
// fed from the player's round data, with the Ba Cây side-bet buttons. Every event of its parts goes
// to the card scene through one delegate.
class ZQPlayerCardsView : public YWNode, public ZQPlayerViewDelegate, public ZQHandCardsViewDelegate {
public:
    static ZQPlayerCardsView* create(const engine::Size& size, ZQPlayerViewSide side, int maxCardsNum, ZQGame* game);
    static ZQPlayerCardsView* create(const engine::Size& size, ZQPlayerViewSide side, int maxCardsNum, ZQGame* game,
                                     bool isEnableSide);
    static ZQPlayerCardsView* createPositionByIndex(int index, const engine::Size& size, int maxCardsNum,
                                                    ZQGame* game);
    static ZQPlayerCardsView* createForCurrentPlayer(const engine::Size& size, ZQPlayerViewSide side, int maxCardsNum,
                                                     ZQGame* game);
    ~ZQPlayerCardsView() override;

    // Not retained: the seat view inside retains the game it is given (setData).
    virtual ZQGame* getGame() const { return game_; }
    virtual void setGame(ZQGame* game) { game_ = game; }
    virtual bool getIsCurrentPlayer() const { return isCurrentPlayer_; }
    virtual void setIsCurrentPlayer(bool isCurrentPlayer) { isCurrentPlayer_ = isCurrentPlayer; }
    virtual int getPlayerId() const { return playerId_; }
    virtual void setPlayerId(int playerId) { playerId_ = playerId; }
    virtual int getMaxCardsNum() const { return maxCardsNum_; }
    virtual void setMaxCardsNum(int maxCardsNum) { maxCardsNum_ = maxCardsNum; }
    // Not owned.
    virtual ZQPlayerCardsViewDelegate* getDelegate() const { return delegate_; }
    virtual void setDelegate(ZQPlayerCardsViewDelegate* delegate) { delegate_ = delegate; }
    virtual bool getIsEnableSide() const { return isEnableSide_; }
    virtual void setIsEnableSide(bool isEnableSide) { isEnableSide_ = isEnableSide; }
    virtual void setData(ZQPlayer* player, ZQGame* game, ZQRoom* room, bool standBy, double secondsUntilsTurnEnd);
    // The flag and the count are handed on to the seat view's result display unchanged.
    // The data source is retained, as setDataSource does.
    virtual void setGameData(ZQPlayerCardsViewGameDataSource* dataSource, bool flag, int numberOfPlayers);
    virtual void setupView();
    virtual void updateView();
    // Once per round, until cleanupViewAfterGame.
    virtual void displayResult(ZQPlayerCardsViewGameDataSource* dataSource, bool flag);
    void didPressKick(ZQPlayerView* seat) override;
    void didPressInfo(ZQPlayerView* seat) override;
    void didUpdateTime(ZQPlayerView* seat, double seconds) override;
    void didUpCards(ZQHandCardsView* view, const std::vector<int>& indexes) override;
    void didSelectCards(ZQHandCardsView* view, engine::Vector<ZQCard*>* cards) override;
    // Retained until replaced or the seat goes (setGameData and displayResult set it too).
    virtual ZQPlayerCardsViewGameDataSource* getDataSource() const { return dataSource_; }
    virtual void setDataSource(ZQPlayerCardsViewGameDataSource* dataSource);

    void cleanupViewAfterGame();
    ZQPlayerViewSide getSide() const { return side_; }
    int getIndexPosition() const { return indexPosition_; }
    bool getIsPositionByIndex() const { return isPositionByIndex_; }
    int getNumberOfPlayers() const { return numberOfPlayers_; }
    bool getIsResultDisplayed() const { return isResultDisplayed_; }
    bool hitEdgePressed(engine::Touch* touch, engine::Event* event, YWNode* button);
    bool coHitPressed(engine::Touch* touch, engine::Event* event);

    ZQHandCardsView* hand = nullptr;
    ZQPlayerView* seatView = nullptr;
    YWNode* hitEdgeBtn = nullptr;
    YWNode* topHitEdgeBtn = nullptr;
    YWNode* coHitBtn = nullptr;

private:
    struct Creation;
    static ZQPlayerCardsView* createSeat(const Creation& creation, const engine::Size& size);
    bool initSeat(const Creation& creation, const engine::Size& size);
    // False when the seat or the hand could not be made, which ends the building.
    bool makeSeatAndHand();
    void placeSeatAndHand();
    bool addSideBetBtns();
    YWNode* makeSideBetBtn(bool hitEdge) const;
    void showAdditionalText(ZQPlayerCardsViewGameDataSource* dataSource);
    void placeHandBeside();

    ZQGame* game_ = nullptr;
    bool isCurrentPlayer_ = false;
    int playerId_ = 0;
    int maxCardsNum_ = 0;
    ZQPlayerCardsViewDelegate* delegate_ = nullptr;
    bool isEnableSide_ = false;
    int numberOfPlayers_ = 0;
    ZQPlayerViewSide side_ = ZQPlayerViewSideLeft;
    int indexPosition_ = 0;
    bool isPositionByIndex_ = false;
    ZQPlayerCardsViewGameDataSource* dataSource_ = nullptr;
    bool isResultDisplayed_ = false;
};
