// The card movements of the Tiến Lên table: when the last move changes, the old pile slides to the
// place of the previous play while the old previous play fades out, and the new move flies in from
// the seat that made it (card by card from the own hand, as one block from another seat).
#include "games/tienlen/ZQTienLenGameScene.h"

#include "bridge/NativeHelper.h"
#include "cards/ZQCard.h"
#include "games/tienlen/ZQTienLenGame.h"
#include "games/tienlen/ZQTienLenPlayer.h"
#include "kit/YWNode.h"
#include "table/ZQCardSprite.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "util/ZQUtils.h"

#include "engine/scene/ActionEase.h"
#include "engine/scene/ActionInstant.h"
#include "engine/scene/ActionInterval.h"

namespace {

// Animates copies of the two piles while the real pile views, already holding the new cards, stay
// hidden underneath. runAnimationUpdateCardsOnTable makes the copies, sets the new cards and
// starts either the fade-out or the slide with its flights. The slides, fades and flights all last
// kMoveSeconds, so one callback at the end of the old pile's action can remove the copies and show
// the real views. Cards flying from the own hand are outside that clean-up: each one removes
// itself when its own sequence ends.
constexpr float kMovingBlockScale = 1.75f;
constexpr float kPreviousPlayScale = 0.9f;
constexpr float kEaseRate = 3;

// A copy of a pile for the movement: faces up, fading as one.
ZQHandCardsView* copyForMovement(ZQHandCardsView* view) {
    ZQHandCardsView* copy = view->clone();
    if (copy) {
        // A fade on the container reaches the card sprites inside it only when opacity cascades to
        // the children.
        copy->setCascadeOpacityEnabled(true);
        copy->faceUpAllCards();
    }
    return copy;
}

}  // namespace

void ZQTienLenGameScene::runAnimationUpdateCardsOnTable(ZQTienLenPlayer* owner, const engine::Vector<ZQCard*>& cards,
                                                        const engine::Vector<ZQCard*>& previousCards) {
    // A redraw that finds both piles unchanged must leave them alone, or the same move would fly
    // in again.
    if (ZQUtils::isSameCards(cardsOnTableView_->getCards(), cards) &&
        ZQUtils::isSameCards(previousCardsOnTableView_->getCards(), previousCards)) {
        return;
    }
    // The copies must be taken before setCards below, because they have to show the cards that are
    // leaving. If either clone fails, the method returns with the real views still unchanged.
    ZQHandCardsView* oldPrevious = copyForMovement(previousCardsOnTableView_);
    ZQHandCardsView* oldPile = copyForMovement(cardsOnTableView_);
    if (!oldPrevious || !oldPile) return;
    tableNode_->addChild(oldPrevious);
    tableNode_->addChild(oldPile);

    cardsOnTableView_->setCards(cards);
    previousCardsOnTableView_->setCards(previousCards);
    cardsOnTableView_->faceUpAllCards();
    previousCardsOnTableView_->faceUpAllCards();
    // Hidden until the clean-up, so that the new cards do not appear at their destination before
    // the copies arrive there.
    cardsOnTableView_->setVisible(false);
    previousCardsOnTableView_->setVisible(false);

    if (cards.empty() && previousCards.empty()) {
        fadeOutOldPiles(oldPile, oldPrevious);
        return;
    }

    // Null when there is no new move, no known owner, no seat to fly from, or when the own hand
    // sends its cards singly. The clean-up accepts null, and the new pile then simply appears at
    // the end.
    ZQHandCardsView* movingBlock = (!cards.empty() && owner) ? flyNewMoveIn(owner->getPlayerId(), cards) : nullptr;
    oldPrevious->runAction(engine::FadeOut::create(kMoveSeconds));
    // The old pile carries the clean-up callback in all cases, since a moving block may not exist.
    // Its slide ends at the position of the previous play, where the real view takes over.
    oldPile->runAction(engine::Sequence::createWithActions({
        engine::Spawn::create(engine::MoveTo::create(kMoveSeconds, previousCardsOnTableView_->getPosition()),
                              engine::ScaleTo::create(kMoveSeconds, kPreviousPlayScale), nullptr),
        engine::CallFunc::create([this, movingBlock, oldPile, oldPrevious] {
            cleanupAnimationUpdateCardsOnTable(movingBlock, oldPile, oldPrevious);
        }),
    }));
}

// Both fades take the same time, so the older play is fully faded when the callback on the old
// pile removes the two copies. There is no moving block to pass on.
void ZQTienLenGameScene::fadeOutOldPiles(ZQHandCardsView* oldPile, ZQHandCardsView* oldPrevious) {
    oldPrevious->runAction(engine::FadeOut::create(kMoveSeconds));
    oldPile->runAction(engine::Sequence::createWithActions({
        engine::FadeOut::create(kMoveSeconds),
        engine::CallFunc::create([this, oldPile, oldPrevious] {
            cleanupAnimationUpdateCardsOnTable(nullptr, oldPile, oldPrevious);
        }),
    }));
}

ZQHandCardsView* ZQTienLenGameScene::flyNewMoveIn(int32_t ownerId, const engine::Vector<ZQCard*>& cards) {
    // Player id 0 marks an empty seat, so an owner id of 0 must not be taken for the signed-in
    // player.
    if (currentPlayerCardsView_->getPlayerId() != 0 && currentPlayerCardsView_->getPlayerId() == ownerId) {
        for (ZQCard* card : cards) runAnimationMoveCardsOfBotToTable(card, cardsOnTableView_);
        return nullptr;
    }
    ZQPlayerCardsView* from = seatOfPlayer(ownerId);
    if (from == currentPlayerCardsView_) from = nullptr;  // only an empty own seat is left here
    // The pile view already holds the new move at this point, so a copy of it shows exactly the
    // cards that have to fly.
    ZQHandCardsView* movingBlock = from ? copyForMovement(cardsOnTableView_) : nullptr;
    if (!movingBlock) return nullptr;
    ZQUtils::setHCenterSameWithNode(from, movingBlock);
    ZQUtils::setVCenterSameWithNode(from, movingBlock);
    // The block starts enlarged at the seat and reaches the pile view's own scale on arrival, so
    // the swap to the real view does not jump.
    movingBlock->setScale(kMovingBlockScale);
    tableNode_->addChild(movingBlock);
    movingBlock->runAction(engine::EaseIn::create(
        engine::Spawn::create(engine::MoveTo::create(kMoveSeconds, cardsOnTableView_->getPosition()),
                              engine::ScaleTo::create(kMoveSeconds, cardsOnTableView_->getScaleX(),
                                                      cardsOnTableView_->getScaleY()),
                              nullptr),
        kEaseRate));
    return movingBlock;
}

void ZQTienLenGameScene::cleanupAnimationUpdateCardsOnTable(ZQHandCardsView* movingBlock, ZQHandCardsView* oldPile,
                                                            ZQHandCardsView* oldPrevious) {
    // This runs from an action of the old pile, which is removed below. The extra reference keeps
    // the scene alive until the method has finished with its members.
    engine::RefPtr<ZQTienLenGameScene> self(this);
    if (movingBlock) movingBlock->removeFromParent();
    if (oldPile) oldPile->removeFromParent();
    if (oldPrevious) oldPrevious->removeFromParent();
    // The highlight needs both a cutting combination and something it cut; with either text empty,
    // a highlight left from an earlier move is stopped. The game is read when the movement ends,
    // not when it began.
    if (!tienLenGame_->getSlashType().asString().empty() && !tienLenGame_->getSlashTargetType().asString().empty()) {
        cardsOnTableView_->runHighlight();
    } else {
        cardsOnTableView_->stopAndHideHighlight();
    }
    cardsOnTableView_->setVisible(true);
    previousCardsOnTableView_->setVisible(true);
}

// Flies a copy of one hand card to its place in the pile, leaving the hand's own sprite where it
// is. A card without a sprite in the hand gets no flight and shows up with the pile.
void ZQTienLenGameScene::runAnimationMoveCardsOfBotToTable(ZQCard* card, ZQHandCardsView* targetView) {
    ZQHandCardsView* hand = currentPlayerCardsView_ ? currentPlayerCardsView_->hand : nullptr;
    if (!hand || !targetView) return;
    const std::string cardString = card ? card->getCardString() : std::string();
    NativeHelper::getInstance()->logToCrashLog("move cards " + cardString + " from bot to table");
    ZQCardSprite* sprite = hand->getCardSpriteOfCard(card);
    if (!sprite) return;
    ZQCardSprite* flying = sprite->clone();
    if (!flying) return;
    flying->setPosition(ZQUtils::translatePointToPointOfTarget(this, hand, sprite->getPosition()));
    tableNode_->addChild(flying);

    ZQCardSprite* target = targetView->getCardSpriteOfCard(card);
    // Start and end are both translated through the scene, so they share one coordinate space
    // although hand and pile are different views. Without a matching sprite the flight heads for
    // the pile view's origin.
    const engine::Vec2 end = ZQUtils::translatePointToPointOfTarget(
        this, targetView, target ? target->getPosition() : engine::Vec2::ZERO);
    // Falling back to the flying card's own size makes both scale ratios 1.
    const engine::Size targetSize = target ? target->getContentSize() : flying->getContentSize();
    const engine::Size size = flying->getContentSize();
    flying->runAction(engine::Sequence::createWithActions({
        engine::EaseIn::create(
            engine::Spawn::create(engine::MoveTo::create(kMoveSeconds, end),
                                  engine::ScaleTo::create(kMoveSeconds, size.width / targetSize.width,
                                                          size.height / targetSize.height),
                                  nullptr),
            kEaseRate),
        engine::CallFunc::create([this, flying] { cleanupAnimationMoveCardsOfBotToTable(flying); }),
    }));
}

void ZQTienLenGameScene::cleanupAnimationMoveCardsOfBotToTable(ZQCardSprite* flyingCard) {
    if (flyingCard) flyingCard->removeFromParent();
}
