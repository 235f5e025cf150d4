/*
 * Lets the player drag thirteen cards into rows of 3, 5 and 5. rows_ and unplacedCards_ hold the
 * arrangement, and each card belongs in one of them; sprites only picture it and are found by card
 * string. A drop changes the lists in putCardSpriteToPart, then updateViewBaseOnCards refreshes
 * labels and button, uploads the arrangement and moves the sprites to their places. The panel
 * opens with a layout worked out by ZQMauBinhLogic. An animated move turns off the event
 * dispatcher, so the clean-up that turns it on again must run.
 */
#include "games/maubinh/ZQOrganizeCardsView.h"

#include "games/maubinh/ZQMauBinhGame.h"
#include "games/maubinh/ZQMauBinhLogic.h"
#include "games/maubinh/ZQOrganizeCardsViewDelegate.h"
#include "kit/YWLabel.h"
#include "model/ZQGameManager.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "util/ZQEventListenerTouchOneByOne.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/ActionInstant.h"
#include "engine/scene/ActionInterval.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Touch.h"
#include "engine/ui/CreateWith.h"

#include <nlohmann/json.hpp>

#include <set>

namespace {

constexpr int kDraggedZOrder = 1000;
// The tag lets a new snap find and cancel the pending end of the one before.
constexpr int kSnapActionTag = 7601;
// Out of 255, so a card under the dragged one shows at about 30 percent.
constexpr uint8_t kCoveredOpacity = 76;
constexpr float kCardWidth = 105;
constexpr float kCardHeight = 141;
// Equals the capacities of the three rows together, 3 + 5 + 5, so a fully placed hand leaves no
// gap.
constexpr int kHandSize = 13;

float w(float value) { return ZQViewUtils::sizeForXSize(value); }
float h(float value) { return ZQViewUtils::sizeForYSize(value); }
float big(float value) { return ZQViewUtils::sizeForMaxScale(value); }
// The rows stand one above the other over most of the screen's height: the cards and the lengths
// between the rows follow the smaller ratio, so that a wide screen (whose larger ratio is its
// width's) keeps the bottom row on the screen.
float rowScale(float value) { return ZQViewUtils::sizeForMinScale(value); }

engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }

// The rows hold engine vectors while ZQMauBinhLogic works on card lists; this and vectorOf convert
// between the two.
ZQCardList listOf(const engine::Vector<ZQCard*>& cards) { return ZQCardList(cards.begin(), cards.end()); }

engine::Vector<ZQCard*> vectorOf(const ZQCardList& cards) {
    engine::Vector<ZQCard*> vector;
    for (ZQCard* card : cards) vector.pushBack(card);
    return vector;
}

int indexOfCard(const engine::Vector<ZQCard*>& cards, const ZQCard* card) {
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
        // Cards are compared by their string and not by pointer, so two objects for the same card
        // match. The result is -1 when the card is absent and must not be used as an index then.
        if (cards.at(i)->getCardString() == card->getCardString()) return i;
    }
    return -1;
}

}  // namespace

bool ZQOrganizeCardsView::canArrange(const engine::Vector<ZQCard*>& cards) {
    // The hand must be thirteen cards, none null and none twice. A repeated card would make the
    // lookups by card string find the wrong card or sprite.
    if (static_cast<int>(cards.size()) != kHandSize) return false;
    std::set<std::string> seen;
    for (ZQCard* card : cards) {
        if (!card || !seen.insert(card->getCardString()).second) return false;
    }
    return true;
}

ZQOrganizeCardsView* ZQOrganizeCardsView::create(const engine::Size& size, ZQMauBinhGame* game,
                                                 const engine::Vector<ZQCard*>& cards) {
    // The hand is checked before anything is built, so a caller gets null for a hand that cannot
    // be arranged.
    if (!canArrange(cards)) return nullptr;
    return engine::createWith<ZQOrganizeCardsView>(
        [&](ZQOrganizeCardsView* view) { return view->initPanel(size, game, cards); });
}

ZQOrganizeCardsView::~ZQOrganizeCardsView() = default;

bool ZQOrganizeCardsView::initPanel(const engine::Size& size, ZQMauBinhGame* game,
                                    const engine::Vector<ZQCard*>& cards) {
    if (!YWNode::init()) return false;
    game_ = game;
    setContentSize(size);
    ZQUtils::enableSwallowTouches(this, dispatcher());
    cardSize_ = engine::Size(rowScale(kCardWidth), rowScale(kCardHeight));
    unplacedCards_ = cards;
    rows_[0].name = ZQMauBinhLogic::TopPart;
    rows_[0].capacity = 3;
    rows_[1].name = ZQMauBinhLogic::MiddlePart;
    rows_[1].capacity = 5;
    rows_[2].name = ZQMauBinhLogic::BottomPart;
    rows_[2].capacity = 5;
    // The rows take their height from cardSize_ and their width from the capacity, so both must be
    // set by now.
    buildRows();
    buildFinishBtn();
    // updateViewBaseOnCards uses the button without a check, so the panel cannot go on without it.
    // A missing row label, in contrast, is tolerated throughout.
    if (!finishBtn_) return false;
    int index = 0;
    // The sprites must exist before the first layout, because moving a card means finding its
    // sprite. Their starting positions in one line are replaced at once by the call below.
    for (ZQCard* card : cards) addCardSprite(card, index++);
    // Places the hand without animation. This goes through the same update as a drop, so the first
    // arrangement is also uploaded before the player touches a card.
    makeRandomCards(false);
    return true;
}

void ZQOrganizeCardsView::buildRows() {
    YWNode* above = nullptr;
    for (Row& row : rows_) {
        row.area = YWNode::create();
        row.area->setName(std::string("row-") + row.name);
        const float width = row.capacity == 3 ? w(378) : w(622);
        row.area->setContentSize(engine::Size(width, cardSize_.height));
        ZQUtils::setX(row.area, big(354));
        // The first row hangs from the top edge and each later one from the row before it, so the
        // order of rows_ is also the order on the screen.
        if (above) {
            ZQUtils::setNodeUnderNode(above, row.area, rowScale(43));
        } else {
            ZQUtils::setPaddingTop(this, row.area, rowScale(95));
        }
        addChild(row.area);
        above = row.area;

        row.label = YWLabel::createWithTTF("", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(32));
        if (!row.label) continue;
        row.label->setName(std::string("label-") + row.name);
        row.label->setTextColor(engine::Color4B(255, 255, 255, 255));
        ZQUtils::enableLblShadow(row.label);
        // The label stays hidden until its row is full, since an incomplete row has no type to
        // name.
        row.label->setVisible(false);
        addChild(row.label);
    }
}

void ZQOrganizeCardsView::buildFinishBtn() {
    finishBtn_ = ZQBtn::createWithSprite(engine::Size(w(152), w(56)), "Xong", "icon/green_btn.png");
    if (!finishBtn_) return;
    finishBtn_->setFont("fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(32));
    if (finishBtn_->getLabel()) ZQUtils::enableLblShadow(finishBtn_->getLabel());
    ZQUtils::setPaddingRight(this, finishBtn_, w(20));
    ZQUtils::setY(finishBtn_, w(10));
    finishBtn_->setVisible(false);
    addChild(finishBtn_);
    ZQUtils::addTapForNode(finishBtn_, dispatcher(),
                           [this](engine::Touch*, engine::Event*) { return finishPressed(); });
}

void ZQOrganizeCardsView::addCardSprite(ZQCard* card, int index) {
    ZQCardSprite* sprite = ZQCardSprite::create(cardSize_);
    // A card whose sprite cannot be made stays in the lists; later moves find no sprite for it and
    // pass over it.
    if (!sprite) return;
    sprite->setCard(card);
    sprite->setIsUp(true);
    sprite->setName("card " + card->getCardString());
    ZQUtils::setPosition(sprite, index * cardSize_.width, h(77));
    addChild(sprite);
    setupTouchForCardSprite(sprite);
    cardSprites_.pushBack(sprite);
}

// --- Lookups ---

ZQOrganizeCardsView::Row* ZQOrganizeCardsView::rowNamed(const std::string& part) {
    for (Row& row : rows_) {
        if (part == row.name) return &row;
    }
    return nullptr;
}

const ZQOrganizeCardsView::Row* ZQOrganizeCardsView::rowNamed(const std::string& part) const {
    for (const Row& row : rows_) {
        if (part == row.name) return &row;
    }
    return nullptr;
}

YWNode* ZQOrganizeCardsView::getRowArea(const std::string& part) const {
    const Row* row = rowNamed(part);
    return row ? row->area : nullptr;
}

YWLabel* ZQOrganizeCardsView::getHandLabel(const std::string& part) const {
    const Row* row = rowNamed(part);
    return row ? row->label : nullptr;
}

ZQCardSprite* ZQOrganizeCardsView::findCardSpriteOfCard(ZQCard* card) const {
    if (!card) return nullptr;
    for (ZQCardSprite* sprite : cardSprites_) {
        if (sprite->getCard() && sprite->getCard()->getCardString() == card->getCardString()) return sprite;
    }
    return nullptr;
}

engine::Vec2 ZQOrganizeCardsView::positionOfCard(int index) const {
    // The position is inside a row's area, which explains the y of 0: index 4 lies four card
    // widths from the left edge. moveAllCardsToRightPosition converts it to the panel's
    // coordinates.
    return engine::Vec2(index * cardSize_.width, 0);
}

engine::Vec2 ZQOrganizeCardsView::centreOf(engine::Node* node) const { return ZQUtils::getCenter(node); }

void ZQOrganizeCardsView::setTurnTime(double) {}

// --- Touch ---

void ZQOrganizeCardsView::setupTouchForCardSprite(ZQCardSprite* sprite) {
    ZQEventListenerTouchOneByOne* listener = ZQEventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    ZQTouchData* data = listener->getTouchData();
    listener->onTouchBegan = [this, sprite, data](engine::Touch* touch, engine::Event*) {
        const engine::Rect bounds(engine::Vec2::ZERO, sprite->getContentSize());
        // The touch is tested in the sprite's own coordinates. Returning false declines it, so the
        // listener of another card can take it.
        if (!sprite->isVisible() || !bounds.containsPoint(sprite->convertToNodeSpace(touch->getLocation()))) {
            return false;
        }
        // Marks the drag as belonging to this sprite; the move and end handlers do nothing unless
        // they find it here.
        data->target = sprite;
        beginDrag(sprite);
        return true;
    };
    listener->onTouchMoved = [this, sprite, data](engine::Touch* touch, engine::Event*) {
        if (data->target == sprite) moveDraggedCard(sprite, convertToNodeSpace(touch->getLocation()));
    };
    auto ended = [this, sprite, data](engine::Touch* touch, engine::Event*) {
        if (data->target != sprite) return;
        // The target is cleared before the drop is handled, so a second end event for the same
        // drag finds nothing to do.
        data->target = nullptr;
        releaseDraggedCard(sprite, convertToNodeSpace(touch->getLocation()));
    };
    listener->onTouchEnded = ended;
    // A cancelled touch counts as a drop at its last point; otherwise the card would be left
    // hanging in the middle of the panel.
    listener->onTouchCancelled = ended;
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, sprite);
}

void ZQOrganizeCardsView::beginDrag(ZQCardSprite* sprite) {
    // The draw order is remembered so that the drop can restore it. In between, the card is drawn
    // above the others.
    savedZOrder_ = sprite->getLocalZOrder();
    sprite->setLocalZOrder(kDraggedZOrder);
}

void ZQOrganizeCardsView::moveDraggedCard(ZQCardSprite* sprite, const engine::Vec2& centre) {
    // The card is centred on the finger, so the later tests, which use the card's centre, really
    // test the touch point.
    ZQUtils::setXCenter(sprite, centre.x);
    ZQUtils::setYCenter(sprite, centre.y);
    handleCardSpriteMoving(sprite);
}

void ZQOrganizeCardsView::releaseDraggedCard(ZQCardSprite* sprite, const engine::Vec2& centre) {
    ZQUtils::setXCenter(sprite, centre.x);
    ZQUtils::setYCenter(sprite, centre.y);
    checkAndHandleWhenCardSpriteStopMoving(sprite);
}

void ZQOrganizeCardsView::handleCardSpriteMoving(ZQCardSprite* sprite) { checkAndSetTransparentOfCards(sprite); }

void ZQOrganizeCardsView::checkAndSetTransparentOfCards(ZQCardSprite* sprite) {
    const engine::Vec2 centre = centreOf(sprite);
    for (ZQCardSprite* other : cardSprites_) {
        if (other == sprite || !other->isVisible()) continue;
        // Cards that the finger has left return to full opacity on the next move. A fade still
        // present at the drop is undone when the cards are moved to their places.
        other->setOpacity(ZQUtils::rectOfNode(other).containsPoint(centre) ? kCoveredOpacity : 255);
    }
}

void ZQOrganizeCardsView::checkAndHandleWhenCardSpriteStopMoving(ZQCardSprite* sprite) {
    sprite->setLocalZOrder(savedZOrder_);
    // The centre is taken before any row handles the drop, so moving the sprite during the loop
    // cannot change which row is hit.
    const engine::Vec2 centre = centreOf(sprite);
    bool dropped = false;
    for (Row& row : rows_) {
        if (!ZQUtils::rectOfNode(row.area).containsPoint(centre)) continue;
        putCardSpriteToPart(sprite, row.name, true);
        dropped = true;
    }
    if (dropped) return;
    for (Row& row : rows_) {
        // Dropped outside the rows, the card is sent back to the row that holds it. If that row is
        // full and no card is covered, the lists do not change and the sprite just slides back to
        // its place.
        if (ZQMauBinhLogic::contains(listOf(row.cards), sprite->getCard())) {
            putCardSpriteToPart(sprite, row.name, true);
            return;
        }
    }
}

ZQCardSprite* ZQOrganizeCardsView::coveredCardSprite(ZQCardSprite* dragged) const {
    const engine::Vec2 centre = ZQUtils::getCenter(dragged);
    ZQCardSprite* covered = nullptr;
    for (ZQCardSprite* sprite : cardSprites_) {
        if (sprite == dragged || !sprite->isVisible()) continue;
        // The search goes on after a hit, so with overlapping cards the last one in cardSprites_
        // wins. The dragged sprite is left out, as it would otherwise cover itself.
        if (ZQUtils::rectOfNode(sprite).containsPoint(centre)) covered = sprite;
    }
    return covered;
}

// Carries out a drop on a row. On top of a card of that row the two swap places; on a free spot of
// a row with room the card moves to its end. In other cases the lists stay as they are.
void ZQOrganizeCardsView::putCardSpriteToPart(ZQCardSprite* sprite, const std::string& partName, bool animated) {
    Row* target = rowNamed(partName);
    ZQCard* card = sprite->getCard();
    if (!target || !card) return;
    engine::Vector<ZQCard*>* source = nullptr;
    // The card is taken from the place that holds it now, which is either the unplaced cards or
    // one of the rows, possibly the target row itself.
    if (indexOfCard(unplacedCards_, card) >= 0) {
        source = &unplacedCards_;
    } else {
        for (Row& row : rows_) {
            if (indexOfCard(row.cards, card) >= 0) {
                source = &row.cards;
                break;
            }
        }
    }
    ZQCardSprite* covered = coveredCardSprite(sprite);
    if (source && covered && covered->getCard()) {
        const int i = indexOfCard(target->cards, covered->getCard());
        const int j = indexOfCard(*source, card);
        // A covered card that belongs to a different row gives i = -1, and nothing is swapped. For
        // a card from top place 1 dropped on bottom place 3, top place 1 gets the covered card and
        // bottom place 3 the dragged one.
        if (i >= 0 && j >= 0) {
            // Both places are written at once, so that a swap within one row keeps both cards.
            ZQCard* coveredCard = target->cards.at(static_cast<size_t>(i));
            engine::RefPtr<ZQCard> keepCovered(coveredCard);
            // Replacing an entry can release the last reference to the card that was there. These
            // two references keep both cards alive until each is in its new place.
            engine::RefPtr<ZQCard> keepDragged(card);
            source->replace(static_cast<size_t>(j), coveredCard);
            target->cards.replace(static_cast<size_t>(i), card);
        }
    } else if (source && !covered && target->cards.size() < target->capacity) {
        // The erase may drop the list's reference, so the card is held until the target row has
        // taken it.
        engine::RefPtr<ZQCard> keep(card);
        source->erase(static_cast<size_t>(indexOfCard(*source, card)));
        target->cards.pushBack(card);
    }
    copyRowsToParts();
    // Runs even when nothing was moved, because this is what brings the dragged sprite back to its
    // place.
    updateViewBaseOnCards(animated);
}

// --- Layout and upload ---

void ZQOrganizeCardsView::makeRandomCards(bool animated) {
    for (Row& row : rows_) {
        // Cards already in rows return to the unplaced ones first, so the layout is worked out
        // over the whole hand and the method can be called at any time.
        for (ZQCard* card : row.cards) unplacedCards_.pushBack(card);
        row.cards.clear();
    }
    const ZQMauBinhCardsData layout = ZQMauBinhLogic::calculateCardsDataOrder(listOf(unplacedCards_));
    unplacedCards_.clear();
    for (Row& row : rows_) {
        auto found = layout.find(row.name);
        // A part that the layout lacks leaves its row empty, as the rows were cleared above.
        if (found != layout.end()) row.cards = vectorOf(found->second);
    }
    copyRowsToParts();
    updateViewBaseOnCards(animated);
}

void ZQOrganizeCardsView::copyRowsToParts() {
    // parts_ is a copy of the rows by name, used for the upload and the delegate. It does not
    // follow the rows by itself, so each change to them must be followed by this call.
    parts_.clear();
    for (const Row& row : rows_) parts_[row.name] = row.cards;
}

void ZQOrganizeCardsView::updateHandLabels() {
    for (Row& row : rows_) {
        if (!row.label) continue;
        if (row.cards.size() != row.capacity) {
            row.label->setString("");
            row.label->setVisible(false);
            continue;
        }
        // The type is worked out on a sorted copy, so the order in which the player laid the cards
        // stays as it is.
        const std::string type = ZQMauBinhLogic::getTypeOfCards(ZQMauBinhLogic::sort(listOf(row.cards)));
        row.label->setString(ZQMauBinhLogic::translateTypeOfCards(type));
        row.label->setTextColor(ZQMauBinhLogic::getColorForTypeOfCards(type, row.name));
        // The size has to follow the new text before the label is placed above its row.
        row.label->sizeToFit();
        ZQUtils::setX(row.label, big(354));
        ZQUtils::setY(row.label, ZQUtils::getMaxY(row.area) + big(2));
        row.label->setVisible(true);
    }
}

void ZQOrganizeCardsView::updateViewBaseOnCards(bool animated) {
    updateHandLabels();
    // The arrangement is judged only once all cards are placed. Until then the rows keep their own
    // labels and the button stays hidden.
    if (unplacedCards_.empty()) {
        ZQMauBinhCardsData arrangement;
        for (const Row& row : rows_) arrangement[row.name] = listOf(row.cards);
        const bool valid = ZQMauBinhLogic::isValid(arrangement);
        if (!valid) {
            for (Row& row : rows_) {
                if (!row.label) continue;
                // An invalid arrangement overwrites the type on all three rows. The next update
                // begins with updateHandLabels, which puts the types back once the order is valid
                // again.
                row.label->setString("Binh Lủng");
                row.label->sizeToFit();
            }
        }
        finishBtn_->setVisible(valid);
    } else {
        finishBtn_->setVisible(false);
    }
    copyRowsToParts();
    // Sent after each update, valid or not, so the server holds what the player sees and not just
    // the finished arrangement.
    upload();
    moveAllCardsToRightPosition(animated);
}

void ZQOrganizeCardsView::upload() {
    // The arrangement belongs to a room; after leaving it there is nothing to send it to.
    ZQRoom* room = ZQGameManager::getInstance()->getCurrentRoom();
    if (!room || !game_) return;
    // The callback carries this reference, so the panel stays alive until the answer has been
    // handled, even if it has left the screen by then.
    engine::RefPtr<ZQOrganizeCardsView> self(this);
    ZQSocketClient::getInstance()->maubinhUploadCards(game_, room, parts_, this,
                                                      [self](ZQJsonResponse* response) { self->uploadCallback(response); });
}

void ZQOrganizeCardsView::uploadCallback(ZQJsonResponse* response) {
    if (!response) return;
    const nlohmann::json& error = response->getError();
    // An error is only logged. The arrangement on the screen stays, and the next change uploads
    // again.
    if (!error.is_null() && !error.empty()) ZQUtils::printJson(error);
}

void ZQOrganizeCardsView::moveAllCardsToRightPosition(bool animated) {
    if (animated) {
        // Events are switched off for the whole application while the cards move, so no card can
        // be picked up halfway. snapping_ records that this panel did it and has to undo it.
        dispatcher()->setEnabled(false);
        snapping_ = true;
    }
    auto place = [this, animated](ZQCard* card, const engine::Vec2& position) {
        ZQCardSprite* sprite = findCardSpriteOfCard(card);
        if (!sprite) return;
        sprite->setOpacity(255);
        // An earlier move that is still running would pull the sprite towards its old place.
        sprite->stopAllActions();
        if (animated) {
            sprite->runAction(engine::MoveTo::create(kSnapSeconds, position));
        } else {
            sprite->setPosition(position);
        }
    };
    int i = 0;
    for (ZQCard* card : unplacedCards_) place(card, engine::Vec2(i++ * cardSize_.width, h(77)));
    for (Row& row : rows_) {
        i = 0;
        for (ZQCard* card : row.cards) {
            // The sprites are children of the panel and not of the row areas, so the place inside
            // the row is converted to the panel's coordinates.
            place(card, ZQUtils::translatePointToPointOfTarget(this, row.area, positionOfCard(i++)));
        }
    }
    if (!animated) return;
    // The end of an earlier snap would switch touch on too soon for this one, so it is cancelled
    // and a new full delay starts.
    stopActionByTag(kSnapActionTag);
    engine::Action* sequence = engine::Sequence::createWithActions({
        engine::DelayTime::create(kSnapSeconds),
        engine::CallFunc::create([this] { cleanupRunAnimationMoveAllCardsToRightPosition(); }),
    });
    sequence->setTag(kSnapActionTag);
    runAction(sequence);
}

void ZQOrganizeCardsView::cleanupRunAnimationMoveAllCardsToRightPosition() {
    // Makes repeated calls harmless and keeps the panel from switching on a dispatcher that it did
    // not switch off itself.
    if (!snapping_) return;
    snapping_ = false;
    dispatcher()->setEnabled(true);
}

// Leaving the screen during a snap must not leave the whole application without touch input.
void ZQOrganizeCardsView::onExit() {
    cleanupRunAnimationMoveAllCardsToRightPosition();
    YWNode::onExit();
}

bool ZQOrganizeCardsView::finishPressed() {
    // Sorts the cards within each row before handing them over; no card changes its row. The
    // sprites are not moved and nothing is uploaded here, so the delegate is the one that receives
    // the sorted parts.
    for (Row& row : rows_) row.cards = vectorOf(ZQMauBinhLogic::sort(listOf(row.cards)));
    copyRowsToParts();
    if (delegate_) delegate_->didPressDone(this, parts_);
    return true;
}
