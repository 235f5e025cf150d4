/*
 * Shows a hand of cards on a fixed row of sprites that is made once and then reused. The known
 * cards, or a bare number when they are unknown, decide how many sprites updateView shows and
 * where. setCards lays a new hand out at once, except when cards were merely taken away: then the
 * remaining sprites slide first and the clean-up does the layout. Touches end in cardPressed,
 * which selects a card or turns it up depending on the enabled mode, and the delegate is told of
 * the result.
 */
#include "table/ZQHandCardsView.h"

#include "table/ZQCardSprite.h"
#include "table/ZQHandCardsViewDelegate.h"
#include "table/ZQRectParticleRunView.h"

#include "bridge/NativeHelper.h"
#include "cards/ZQCard.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"
#include "engine/ui/CreateWith.h"

#include <cmath>

using engine::Vec2;

namespace {

// The slide of a removal: the sequence on the hand and the moves of its sprites.
constexpr int kRemoveCardsActionTag = 7501;

// Shared by the layout and the tap animation, so a card ends its move at the height where
// updateView puts it.
float raise() {
    return ZQViewUtils::sizeForYSize(30);
}

}  // namespace

ZQHandCardsView* ZQHandCardsView::create(ZQHandCardsViewSide side, const engine::Size& oneCardSize, int maxCardsNum,
                                         bool isCompact) {
    return engine::createWith<ZQHandCardsView>([&](ZQHandCardsView* view) {
        return view->initHand(side, oneCardSize, maxCardsNum, isCompact);
    });
}

ZQHandCardsView::~ZQHandCardsView() = default;

bool ZQHandCardsView::initHand(ZQHandCardsViewSide side, const engine::Size& oneCardSize, int maxCardsNum,
                               bool isCompact) {
    if (!YWNode::init()) {
        return false;
    }
    side_ = side;
    oneCardSize_ = oneCardSize;
    // A negative maximum is taken as zero.
    maxCardsNum_ = maxCardsNum > 0 ? maxCardsNum : 0;
    isCompact_ = isCompact;
    setupView();
    // setupView reports nothing itself; too few sprites or a missing label show that it stopped
    // early, and creation fails.
    if (static_cast<int>(cardSprites_.size()) != maxCardsNum_ || !contentLabel_) {
        return false;
    }
    updateView();
    return true;
}

// --- Geometry ---

float ZQHandCardsView::gap() const {
    // Cut to a whole number, so a scaled value of 3.7 gives a gap of 3.
    return std::trunc(ZQViewUtils::sizeForXSize(4));
}

// The distance between the left edges of neighbouring cards. With cards 90 wide and a gap of 4, a
// spread hand steps 94, and a compact one 60 + 16 = 76, so its cards overlap by 14.
float ZQHandCardsView::step() const {
    const float w = oneCardSize_.width;
    return isCompact_ ? 2 * w / 3 + 4 * gap() : w + gap();
}

// One full card plus a step for each further one: three spread cards 90 wide with a step of 94
// take 90 + 2 * 94 = 278.
float ZQHandCardsView::lengthOfCards(int n) const {
    if (n <= 0) {
        return 0;
    }
    return oneCardSize_.width + (n - 1) * (step());
}

Vec2 ZQHandCardsView::positionOfCard(int i) const {
    return Vec2(i * step(), 0);
}

// Half the free width. A hand for five cards of 90 with a step of 94 is 466 wide, so three cards
// start at (466 - 278) / 2 = 94. An empty or full hand needs no shift.
float ZQHandCardsView::paddingForCenter(int n) const {
    return n > 0 && n < maxCardsNum_ ? (getContentSize().width - lengthOfCards(n)) / 2 : 0;
}

// As for centring, but the whole free width goes to the left: 466 - 278 = 188 in the same example.
float ZQHandCardsView::paddingForRight(int n) const {
    return n > 0 && n < maxCardsNum_ ? getContentSize().width - lengthOfCards(n) : 0;
}

float ZQHandCardsView::paddingFor(int n) const {
    switch (alignment_) {
        case ZQHandCardsViewAlignmentCenter:
            return paddingForCenter(n);
        case ZQHandCardsViewAlignmentRight:
            return paddingForRight(n);
        default:
            return 0;
    }
}

// Known cards take precedence; numberOfCards_ counts only while cards_ is empty, which is how a
// hand of unknown cards is shown.
int ZQHandCardsView::shownCount() const {
    return cards_.empty() ? numberOfCards_ : static_cast<int>(cards_.size());
}

// --- Set-up and layout ---

void ZQHandCardsView::setupView() {
    for (int i = 0; i < maxCardsNum_; ++i) {
        ZQCardSprite* sprite = ZQCardSprite::create(oneCardSize_);
        if (!sprite) {
            return;
        }
        sprite->setPosition(positionOfCard(i));
        addChild(sprite);
        cardSprites_.pushBack(sprite);
    }
    // The size is that of a full hand and does not follow the cards shown; the paddings measure
    // the free space against it.
    setContentSize(engine::Size(lengthOfCards(maxCardsNum_), oneCardSize_.height));
    contentLabel_ = YWLabel::createWithTTF("điểm", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(21));
    if (!contentLabel_) {
        return;
    }
    contentLabel_->setTextColor(engine::Color4B(0, 0, 0, 255));
    contentLabel_->setBackgroundImage("icon/yellow_semi_bg.png");
    contentLabel_->setContentSize(engine::Size(ZQViewUtils::sizeForMinScale(198), ZQViewUtils::sizeForMinScale(44)));
    contentLabel_->setCenterAlignment();
    ZQUtils::setHCenter(this, contentLabel_);
    ZQUtils::setY(contentLabel_, ZQViewUtils::sizeForYSize(5));
    contentLabel_->setVisible(false);
    addChild(contentLabel_);

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return touchBegan(touch); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { touchMoved(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Rebuilds each sprite's card, visibility and position from the current state, so it can follow
// any change. A count above the number of sprites shows just the sprites there are.
void ZQHandCardsView::updateView() {
    const int n = shownCount();
    const float padding = paddingFor(n);
    const bool withCards = !cards_.empty();
    for (int i = 0; i < static_cast<int>(cardSprites_.size()); ++i) {
        ZQCardSprite* sprite = cardSprites_.at(i);
        if (i >= n) {
            sprite->setVisible(false);
            // A hidden sprite also gives up its card, so that searches by card do not find it.
            sprite->setCard(nullptr);
            continue;
        }
        if (withCards) {
            sprite->setCard(cards_.at(i));
        } else {
            sprite->setCard(nullptr);
            // Unknown cards are shown face down.
            sprite->setIsUp(false);
        }
        sprite->setVisible(true);
        Vec2 position = positionOfCard(i);
        if (isCardSpriteSelected(sprite)) {
            position.y += raise();
        }
        position.x += padding;
        sprite->setPosition(position);
    }
}

// --- Cards ---

bool ZQHandCardsView::containsCard(const engine::Vector<ZQCard*>& cards, ZQCard* card, int* index) {
    // Cards are matched by their string, so a different object for the same card counts. index
    // receives the first match and is left untouched when there is none.
    if (!card) {
        return false;
    }
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        if (cards.at(i) && cards.at(i)->getCardString() == card->getCardString()) {
            if (index) {
                *index = i;
            }
            return true;
        }
    }
    return false;
}

// A hand that only loses cards is animated; any other change is laid out at once. An earlier
// removal is stopped first, before its moves can disturb the new hand.
void ZQHandCardsView::setCards(const engine::Vector<ZQCard*>& newCards) {
    stopRemoveCardsAnimation();
    previousCards_ = cards_;
    const bool removal =
        previousCards_.size() != newCards.size() && ZQUtils::isSubSetOfCards(previousCards_, newCards);
    if (removal) {
        runRemoveCardsAnimation(previousCards_, newCards);
    }
    cards_ = newCards;
    // The selection belongs to sprites and not to cards, so it is dropped when the count changes
    // but stays in place when a hand of equal size arrives.
    if (static_cast<int>(cards_.size()) != numberOfCards_) {
        selectedCardSprites_.clear();
    }
    numberOfCards_ = static_cast<int>(cards_.size());
    // Laying out now would put the sprites at their final places before the slide could be seen;
    // cleanupRemoveCardsAnimation does it afterwards.
    if (!removal) {
        updateView();
    }
}

void ZQHandCardsView::setNumberOfCards(int numberOfCards) {
    numberOfCards_ = numberOfCards;
    // With known cards present, shownCount goes on using their number even after this call.
    if (numberOfCards != static_cast<int>(cards_.size())) {
        updateView();
    }
}

void ZQHandCardsView::runRemoveCardsAnimation(const engine::Vector<ZQCard*>& /*previousCards*/,
                                              const engine::Vector<ZQCard*>& remainingCards) {
    const int k = static_cast<int>(remainingCards.size());
    const float padding = paddingFor(k);
    for (ZQCardSprite* sprite : cardSprites_) {
        int j = -1;
        // Each sprite that keeps its card slides to that card's place in the new hand. Sprites
        // without a card find no match and are hidden along with the removed ones.
        if (containsCard(remainingCards, sprite->getCard(), &j)) {
            // The target height is that of an unselected card, so a raised card also comes down on
            // the way.
            Vec2 target = positionOfCard(j);
            target.x += padding;
            engine::Action* slide = engine::MoveTo::create(0.3f, target);
            slide->setTag(kRemoveCardsActionTag);
            sprite->runAction(slide);
        } else {
            sprite->setVisible(false);
            sprite->setCard(nullptr);
        }
    }
    // The delay equals the slide time, so the final layout comes when the sprites should have
    // arrived.
    engine::Action* sequence = engine::Sequence::createWithActions({
        engine::DelayTime::create(0.3f),
        engine::CallFunc::create([this] { cleanupRemoveCardsAnimation(); }),
    });
    sequence->setTag(kRemoveCardsActionTag);
    runAction(sequence);
}

// A new hand within the 0.3 s of a removal ends that removal: its slides would otherwise go on
// moving sprites that the new hand has placed, and its clean-up would run on the new hand.
void ZQHandCardsView::stopRemoveCardsAnimation() {
    stopAllActionsByTag(kRemoveCardsActionTag);
    for (ZQCardSprite* sprite : cardSprites_) {
        sprite->stopAllActionsByTag(kRemoveCardsActionTag);
    }
}

void ZQHandCardsView::cleanupRemoveCardsAnimation() {
    // Deals the cards onto the first sprites again. If cards 1, 3 and 4 of five remained, sprites
    // 1, 3 and 4 slid to places 0 to 2; now sprites 0 to 2 take those cards at those places and
    // the other two are hidden.
    updateView();
    tellSelection();
}

// Empties the hand together with its text and highlight. The delegate is not told here that the
// selection is gone.
void ZQHandCardsView::clearAllCards() {
    cards_.clear();
    selectedCardSprites_.clear();
    numberOfCards_ = 0;
    contentLabel_->setVisible(false);
    stopAndHideHighlight();
    updateView();
}

// --- Faces ---

void ZQHandCardsView::openUpCards() {
    // Each sprite takes the face stored in its own card, unlike the two methods below, which give
    // all sprites the same face.
    for (ZQCardSprite* sprite : cardSprites_) {
        if (sprite->getCard()) {
            sprite->setIsUp(sprite->getCard()->getIsUp());
        }
    }
}

void ZQHandCardsView::faceUpAllCards() {
    for (ZQCardSprite* sprite : cardSprites_) {
        sprite->setIsUp(true);
    }
}

void ZQHandCardsView::faceDownAllCards() {
    for (ZQCardSprite* sprite : cardSprites_) {
        sprite->setIsUp(false);
    }
}

// Can only turn cards up: an entry of false leaves its sprite as it is, and negative indexes are
// skipped. The delegate is not told.
void ZQHandCardsView::setUpCardsIndex(const std::map<int, bool>* upCards) {
    if (!upCards) {
        return;
    }
    for (const auto& [index, up] : *upCards) {
        ZQCardSprite* sprite = index >= 0 ? cardSprites_.at(static_cast<std::size_t>(index)) : nullptr;
        if (up && sprite && !sprite->getIsUp()) {
            sprite->setIsUp(true);
        }
    }
}

// The delegate receives the sprite's place in the row, not the card.
void ZQHandCardsView::markCardUp(ZQCardSprite* sprite) {
    if (delegate_) {
        delegate_->didUpCards(this, {static_cast<int>(cardSprites_.getIndex(sprite))});
    }
}

// --- Selection ---

bool ZQHandCardsView::isCardSpriteSelected(ZQCardSprite* sprite) const {
    return selectedCardSprites_.contains(sprite);
}

void ZQHandCardsView::setSelectedCardSprite(ZQCardSprite* sprite) {
    // Keeps the list free of duplicates, so one removal is enough to unselect a sprite.
    if (!isCardSpriteSelected(sprite)) {
        selectedCardSprites_.pushBack(sprite);
    }
}

void ZQHandCardsView::setUnselectedCardSprite(ZQCardSprite* sprite) {
    selectedCardSprites_.eraseObject(sprite);
}

// Reports the cards in the order they were selected, not in hand order. Sprites without a card are
// left out, and an empty list is sent too, so the delegate learns of the last unselect.
void ZQHandCardsView::tellSelection() {
    if (!delegate_) {
        return;
    }
    engine::Vector<ZQCard*> cards;
    for (ZQCardSprite* sprite : selectedCardSprites_) {
        if (sprite->getCard()) {
            cards.pushBack(sprite->getCard());
        }
    }
    // The list is a local, so the pointer is valid only during the call.
    delegate_->didSelectCards(this, &cards);
}

// Replaces the whole selection. Cards that are not in the hand are ignored, and the layout raises
// the chosen ones without animation.
void ZQHandCardsView::setSelectedCards(const engine::Vector<ZQCard*>& cards) {
    selectedCardSprites_.clear();
    for (ZQCard* card : cards) {
        for (ZQCardSprite* sprite : cardSprites_) {
            if (card && sprite->getCard() && sprite->getCard()->isEqual(card)) {
                setSelectedCardSprite(sprite);
            }
        }
    }
    tellSelection();
    updateView();
}

// The selection changes before the move starts, so cardPressed can report the new state at once.
void ZQHandCardsView::runToggleSelectUnselectCardSpriteAnimation(ZQCardSprite* sprite) {
    const bool selecting = !isCardSpriteSelected(sprite);
    if (selecting) {
        setSelectedCardSprite(sprite);
    } else {
        setUnselectedCardSprite(sprite);
    }
    sprite->runAction(engine::Sequence::createWithActions({
        engine::MoveBy::create(0.1f, Vec2(0, selecting ? raise() : -raise())),
        engine::CallFunc::create([this] { cleanupToggleSelectUnselectCardSpriteAnimation(); }),
    }));
}

void ZQHandCardsView::cleanupToggleSelectUnselectCardSpriteAnimation() {
    // Sets exact positions after the relative move, which corrects any offset left by taps whose
    // moves overlapped.
    updateView();
}

// --- Touch ---

bool ZQHandCardsView::isShowMode() const {
    // Selecting wins: while tap to select is on, the show flags have no effect.
    return (enableTapToShow_ || enableSwipeToShow_) && !enableTapToSelect_;
}

bool ZQHandCardsView::isSelectMode() const {
    return enableTapToSelect_;
}

// Searches from the left, so where compact cards overlap the left one is taken. Hidden sprites are
// passed over.
ZQCardSprite* ZQHandCardsView::spriteAt(const Vec2& point) const {
    for (ZQCardSprite* sprite : cardSprites_) {
        if (sprite->isVisible() && ZQUtils::rectOfNode(sprite).containsPoint(point)) {
            return sprite;
        }
    }
    return nullptr;
}

bool ZQHandCardsView::touchBegan(engine::Touch* touch) {
    // With no mode enabled the touch is refused. The same happens below for points outside the
    // hand or in a gap between cards.
    if (!isVisible() || !(isShowMode() || isSelectMode())) {
        return false;
    }
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(point)) {
        return false;
    }
    ZQCardSprite* sprite = spriteAt(point);
    if (!sprite) {
        return false;
    }
    // Acts as soon as the finger goes down, also where only swiping is enabled, so a swipe opens
    // its first card too.
    cardPressed(sprite);
    return true;
}

void ZQHandCardsView::touchMoved(engine::Touch* touch) {
    // Moves count only for showing; a finger dragged across a selectable hand must not toggle card
    // after card.
    if (!isShowMode() || !enableSwipeToShow_) {
        return;
    }
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    if (!engine::Rect(0, 0, getContentSize().width, getContentSize().height).containsPoint(point)) {
        return;
    }
    if (ZQCardSprite* sprite = spriteAt(point)) {
        cardPressed(sprite);
    }
}

void ZQHandCardsView::cardPressed(ZQCardSprite* sprite) {
    // Holds the hand until the method ends, as the delegate may drop it during its call.
    engine::RefPtr<ZQHandCardsView> self(this);
    if (isSelectMode()) {
        runToggleSelectUnselectCardSpriteAnimation(sprite);
        tellSelection();
        return;
    }
    // A card already up is skipped, so a swipe that stays on it or returns to it does not report
    // it again.
    if (isShowMode() && !sprite->getIsUp()) {
        sprite->setIsUp(true);
        markCardUp(sprite);
    }
}

// --- Text, highlight, copies ---

void ZQHandCardsView::displayAdditionalContent(const engine::Value& text, const std::string& backgroundPicture) {
    const std::string content = text.asString();
    if (content.empty()) {
        contentLabel_->setVisible(false);
        return;
    }
    contentLabel_->setString(content);
    contentLabel_->setBackgroundImage(backgroundPicture);
    contentLabel_->setCenterAlignment();
    const int n = shownCount();
    // The middle of the cards shown, not of the whole hand. Three of five cards, 278 long in a
    // hand of 466, give 139 when left-aligned and 139 + 94 = 233 when centred.
    const float centre = n > 0 ? lengthOfCards(n) / 2 + paddingFor(n) : 0;
    ZQUtils::setXCenter(contentLabel_, centre);
    ZQUtils::setY(contentLabel_, ZQViewUtils::sizeForYSize(5));
    contentLabel_->setVisible(true);
}

void ZQHandCardsView::runHighlight() {
    // One highlight at a time: a running one keeps its size until stopAndHideHighlight removes it.
    if (highlight_ || cardSprites_.empty()) {
        return;
    }
    ZQCardSprite* first = cardSprites_.at(0);
    ZQCardSprite* last = nullptr;
    // Finds the end of the unbroken run of visible sprites with cards. A hand of unknown cards has
    // no such run, and the width becomes 0.
    for (ZQCardSprite* sprite : cardSprites_) {
        if (!sprite->isVisible() || !sprite->getCard()) {
            break;
        }
        last = sprite;
    }
    const float width = last ? ZQUtils::getMaxX(last) - ZQUtils::getX(first) : 0;
    highlight_ = ZQRectParticleRunView::create(engine::Size(width, getContentSize().height));
    if (!highlight_) {
        return;
    }
    highlight_->setPosition(first->getPosition());
    addChild(highlight_);
    highlight_->runAnimation();
}

void ZQHandCardsView::stopAndHideHighlight() {
    if (!highlight_) {
        return;
    }
    highlight_->stopAndHideAnimation();
    highlight_->removeFromParent();
    // Cleared so that runHighlight can make a new one.
    highlight_ = nullptr;
}

// The copy gets the same build values, transform and known cards. Alignment, touch modes, delegate
// and selection are not carried over.
ZQHandCardsView* ZQHandCardsView::clone() const {
    ZQHandCardsView* copy = create(side_, oneCardSize_, maxCardsNum_, isCompact_);
    if (!copy) {
        return nullptr;
    }
    copy->setAnchorPoint(getAnchorPoint());
    copy->setPosition(getPosition());
    copy->setScaleX(getScaleX());
    copy->setScaleY(getScaleY());
    copy->setSkewX(getSkewX());
    copy->setSkewY(getSkewY());
    copy->setCards(cards_);
    return copy;
}

ZQCardSprite* ZQHandCardsView::getCardSpriteOfCard(ZQCard* card) const {
    NativeHelper* crashLog = NativeHelper::getInstance();
    const std::string wanted = card ? card->getCardString() : std::string();
    crashLog->logToCrashLog("num cards " + std::to_string(cards_.size()) + ", num sprites " +
                            std::to_string(cardSprites_.size()) + ", find card " + wanted);
    ZQCardSprite* found = nullptr;
    for (ZQCardSprite* sprite : cardSprites_) {
        ZQCard* shown = sprite->getCard();
        if (!shown) continue;
        crashLog->logToCrashLog("ref count card " + std::to_string(shown->getReferenceCount()));
        // The loop goes on after a match so that the count of each shown card is logged; the test
        // on found keeps the first match. A null card finds nothing.
        if (!found && card && shown->getReferenceCount() != 0 && shown->getCardString() == wanted) found = sprite;
    }
    return found;
}
