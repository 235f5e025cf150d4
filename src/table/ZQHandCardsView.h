#pragma once

#include "table/ZQCardSprite.h"

#include "cards/ZQCard.h"
#include "kit/YWNode.h"

#include "engine/base/Value.h"
#include "engine/base/Vector.h"

#include <map>
#include <string>

class YWLabel;


class ZQHandCardsViewDelegate;
class ZQRectParticleRunView;

enum ZQHandCardsViewSide {
    ZQHandCardsViewSideVertical = 0,
    // A row with card 0 at the left; every hand is made so.
    ZQHandCardsViewSideHorizontal = 1,
};

enum ZQHandCardsViewAlignment {
    ZQHandCardsViewAlignmentLeft = 0,
    ZQHandCardsViewAlignmentRight = 1,
    ZQHandCardsViewAlignmentCenter = 2,
};

// One hand: a row of card sprites made once for the largest hand, laid out with a fixed overlap and
// aligned in the view's width, with a raised look for selected cards. In show mode a touch or a slide
// turns cards up; in select mode a touch selects or deselects a card.
class ZQHandCardsView : public YWNode {
public:
    static ZQHandCardsView* create(ZQHandCardsViewSide side, const engine::Size& oneCardSize, int maxCardsNum,
                                   bool isCompact);
    ~ZQHandCardsView() override;

    virtual bool getEnableTapToShow() const { return enableTapToShow_; }
    virtual void setEnableTapToShow(bool enable) { enableTapToShow_ = enable; }
    virtual bool getEnableSwipeToShow() const { return enableSwipeToShow_; }
    virtual void setEnableSwipeToShow(bool enable) { enableSwipeToShow_ = enable; }
    virtual bool getEnableTapToSelect() const { return enableTapToSelect_; }
    virtual void setEnableTapToSelect(bool enable) { enableTapToSelect_ = enable; }
    virtual bool getIsCompact() const { return isCompact_; }
    virtual void setIsCompact(bool isCompact) { isCompact_ = isCompact; }
    virtual ZQHandCardsViewSide getSide() const { return side_; }
    virtual void setSide(ZQHandCardsViewSide side) { side_ = side; }
    virtual ZQHandCardsViewAlignment getAlignment() const { return alignment_; }
    virtual void setAlignment(ZQHandCardsViewAlignment alignment) { alignment_ = alignment; }
    virtual const engine::Size& getOneCardSize() const { return oneCardSize_; }
    virtual void setOneCardSize(const engine::Size& size) { oneCardSize_ = size; }
    virtual int getMaxCardsNum() const { return maxCardsNum_; }
    virtual void setMaxCardsNum(int maxCardsNum) { maxCardsNum_ = maxCardsNum; }
    virtual ZQHandCardsViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the seat that holds the hand as a child.
    virtual void setDelegate(ZQHandCardsViewDelegate* delegate) { delegate_ = delegate; }

    void setCards(const engine::Vector<ZQCard*>& cards);
    engine::Vector<ZQCard*> getCards() const { return cards_; }
    // With no cards, this many backs are shown.
    void setNumberOfCards(int numberOfCards);
    int getNumberOfCards() const { return numberOfCards_; }
    void setSelectedCards(const engine::Vector<ZQCard*>& cards);
    // Index to "turn up"; null is allowed.
    void setUpCardsIndex(const std::map<int, bool>* upCards);
    void faceDownAllCards();
    void faceUpAllCards();
    // Each sprite takes its card's own face flag.
    void openUpCards();
    void clearAllCards();
    void displayAdditionalContent(const engine::Value& text, const std::string& backgroundPicture);
    void runHighlight();
    void stopAndHideHighlight();
    ZQHandCardsView* clone() const;
    ZQCardSprite* getCardSpriteOfCard(ZQCard* card) const;

    float lengthOfCards(int n) const;
    engine::Vec2 positionOfCard(int i) const;
    float paddingForCenter(int n) const;
    float paddingForRight(int n) const;

    void cardPressed(ZQCardSprite* sprite);
    void markCardUp(ZQCardSprite* sprite);
    bool isCardSpriteSelected(ZQCardSprite* sprite) const;
    // The selection retains its sprites.
    void setSelectedCardSprite(ZQCardSprite* sprite);
    void setUnselectedCardSprite(ZQCardSprite* sprite);
    void runToggleSelectUnselectCardSpriteAnimation(ZQCardSprite* sprite);
    void cleanupToggleSelectUnselectCardSpriteAnimation();
    void runRemoveCardsAnimation(const engine::Vector<ZQCard*>& previousCards,
                                 const engine::Vector<ZQCard*>& remainingCards);
    void cleanupRemoveCardsAnimation();
    void stopRemoveCardsAnimation();

    void setupView();
    void updateView();

    const engine::Vector<ZQCardSprite*>& getCardSprites() const { return cardSprites_; }
    const engine::Vector<ZQCardSprite*>& getSelectedCardSprites() const { return selectedCardSprites_; }
    YWLabel* getContentLabel() const { return contentLabel_; }
    ZQRectParticleRunView* getHighlight() const { return highlight_; }

private:
    bool initHand(ZQHandCardsViewSide side, const engine::Size& oneCardSize, int maxCardsNum, bool isCompact);
    int shownCount() const;
    float paddingFor(int n) const;
    float gap() const;
    float step() const;
    bool isShowMode() const;
    bool isSelectMode() const;
    ZQCardSprite* spriteAt(const engine::Vec2& point) const;
    bool touchBegan(engine::Touch* touch);
    void touchMoved(engine::Touch* touch);
    void tellSelection();
    static bool containsCard(const engine::Vector<ZQCard*>& cards, ZQCard* card, int* index = nullptr);

    bool enableTapToShow_ = false;
    bool enableSwipeToShow_ = false;
    bool enableTapToSelect_ = false;
    bool isCompact_ = false;
    ZQHandCardsViewSide side_ = ZQHandCardsViewSideHorizontal;
    ZQHandCardsViewAlignment alignment_ = ZQHandCardsViewAlignmentCenter;
    engine::Size oneCardSize_;
    int maxCardsNum_ = 0;
    ZQHandCardsViewDelegate* delegate_ = nullptr;
    engine::Vector<ZQCardSprite*> cardSprites_;
    engine::Vector<ZQCardSprite*> selectedCardSprites_;
    engine::Vector<ZQCard*> cards_;
    engine::Vector<ZQCard*> previousCards_;
    int numberOfCards_ = 0;
    YWLabel* contentLabel_ = nullptr;
    ZQRectParticleRunView* highlight_ = nullptr;
};
