#pragma once

#include "cards/ZQCard.h"
#include "kit/YWNode.h"
#include "net/ZQSocketClientRequestTypes.h"
#include "table/ZQCardSprite.h"

#include "engine/base/Vector.h"

#include <array>
#include <string>

class YWLabel;
class ZQBtn;
class ZQJsonResponse;
class ZQMauBinhGame;
class ZQOrganizeCardsViewDelegate;

// The full-screen panel on which the signed-in player arranges the thirteen dealt cards into the
// rows "top" (3), "middle" (5) and "bottom" (5). It opens on the rule code's initial layout; a card
// dragged onto another card swaps the two (also within a row), dropped elsewhere it goes back. Every
// full row is labelled with its hand type, an arrangement out of order reads "Binh Lủng" on all
// three. The whole arrangement goes to the server at creation and after every release; "Xong" (shown
// only for a valid arrangement) hands it to the delegate.
class ZQOrganizeCardsView : public YWNode {
public:
    static constexpr float kSnapSeconds = 0.2f;

    // Null unless the cards are thirteen different cards: the arrangement needs all of them.
    static ZQOrganizeCardsView* create(const engine::Size& size, ZQMauBinhGame* game,
                                       const engine::Vector<ZQCard*>& cards);
    // Whether a hand can be arranged: thirteen cards, no card twice. A card's sprite is found by its
    // card string, and a card dealt twice is one shared object: both its places would move one sprite,
    // leaving a hole in a row and the other sprite outside the rows (on a narrow screen past its edge).
    static bool canArrange(const engine::Vector<ZQCard*>& cards);
    ~ZQOrganizeCardsView() override;

    virtual ZQOrganizeCardsViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the Mậu Binh table that holds the view in its overlay.
    virtual void setDelegate(ZQOrganizeCardsViewDelegate* delegate) { delegate_ = delegate; }

    // The seconds left in the player's turn; the panel shows no clock.
    void setTurnTime(double seconds);
    void onExit() override;

    ZQBtn* getFinishBtn() const { return finishBtn_; }
    const ZQCardRows& getParts() const { return parts_; }
    YWNode* getRowArea(const std::string& part) const;
    YWLabel* getHandLabel(const std::string& part) const;
    const engine::Vector<ZQCardSprite*>& getCardSprites() const { return cardSprites_; }
    ZQCardSprite* findCardSpriteOfCard(ZQCard* card) const;

    // The drag steps, as the touch handlers run them (panel coordinates).
    void beginDrag(ZQCardSprite* sprite);
    void moveDraggedCard(ZQCardSprite* sprite, const engine::Vec2& centre);
    void releaseDraggedCard(ZQCardSprite* sprite, const engine::Vec2& centre);
    bool finishPressed();
    void uploadCallback(ZQJsonResponse* response);

private:
    struct Row {
        const char* name = "";
        size_t capacity = 0;
        YWNode* area = nullptr;
        YWLabel* label = nullptr;
        engine::Vector<ZQCard*> cards;
    };

    bool initPanel(const engine::Size& size, ZQMauBinhGame* game, const engine::Vector<ZQCard*>& cards);
    void buildRows();
    void buildFinishBtn();
    void addCardSprite(ZQCard* card, int index);
    void setupTouchForCardSprite(ZQCardSprite* sprite);
    Row* rowNamed(const std::string& part);
    const Row* rowNamed(const std::string& part) const;
    engine::Vec2 positionOfCard(int index) const;
    engine::Vec2 centreOf(engine::Node* node) const;

    void handleCardSpriteMoving(ZQCardSprite* sprite);
    void checkAndSetTransparentOfCards(ZQCardSprite* sprite);
    void checkAndHandleWhenCardSpriteStopMoving(ZQCardSprite* sprite);
    void putCardSpriteToPart(ZQCardSprite* sprite, const std::string& partName, bool animated);
    void updateViewBaseOnCards(bool animated);
    void updateHandLabels();
    void copyRowsToParts();
    void upload();
    void moveAllCardsToRightPosition(bool animated);
    void cleanupRunAnimationMoveAllCardsToRightPosition();
    void makeRandomCards(bool animated);
    ZQCardSprite* coveredCardSprite(ZQCardSprite* dragged) const;

    ZQOrganizeCardsViewDelegate* delegate_ = nullptr;
    ZQBtn* finishBtn_ = nullptr;
    ZQMauBinhGame* game_ = nullptr;
    engine::Vector<ZQCard*> unplacedCards_;
    engine::Vector<ZQCardSprite*> cardSprites_;
    ZQCardRows parts_;
    engine::Size cardSize_;
    std::array<Row, 3> rows_;
    int savedZOrder_ = 0;
    bool snapping_ = false;
};
