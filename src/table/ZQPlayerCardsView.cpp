/*
 * Joins a seat view and a hand of cards into one node and connects them to a round's data source.
 * The create methods pack their arguments into a Creation, and createSeat runs initSeat, which
 * builds and places the parts through setupView. During play, setData fills the seat, while
 * setGameData fills the hand and moves on to displayResult once the source has a result.
 * isResultDisplayed_ then blocks further drawing until cleanupViewAfterGame clears it, so that
 * call must come between rounds. Events from the parts go on to the delegate with this seat as
 * sender.
 */
#include "table/ZQPlayerCardsView.h"

#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsViewDelegate.h"
#include "table/ZQPlayerCardsViewGameDataSource.h"
#include "table/ZQPlayerView.h"
#include "table/ZQRetainInSlot.h"
#include "table/ZQTableLinks.h"

#include "cards/ZQCard.h"
#include "kit/YWLabel.h"
#include "model/ZQPlayer.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>

using engine::Size;

namespace {

float s(float value) {
    return ZQViewUtils::sizeForMinScale(value);
}

struct HandLayout {
    Size cardSize;
    float badgeFont;
};

}  // namespace

// Carries the arguments of all the create methods to one init path. The defaults stand for
// whatever a create method leaves out, so a new option needs a default that suits the others.
struct ZQPlayerCardsView::Creation {
    ZQPlayerViewSide side = ZQPlayerViewSideLeft;
    int index = 0;
    bool byIndex = false;
    bool forCurrentPlayer = false;
    bool isEnableSide = false;
    int maxCardsNum = 0;
    ZQGame* game = nullptr;
};

ZQPlayerCardsView* ZQPlayerCardsView::createSeat(const Creation& creation, const Size& size) {
    auto* seat = new (std::nothrow) ZQPlayerCardsView();
    if (!seat) {
        return nullptr;
    }
    // A seat that failed to build is deleted directly, as it has not been autoreleased yet. On
    // success the caller gets an autoreleased seat and must add it to a parent or retain it to
    // keep it.
    if (!seat->initSeat(creation, size)) {
        delete seat;
        return nullptr;
    }
    seat->autorelease();
    return seat;
}

ZQPlayerCardsView* ZQPlayerCardsView::create(const Size& size, ZQPlayerViewSide side, int maxCardsNum, ZQGame* game) {
    return create(size, side, maxCardsNum, game, false);
}

ZQPlayerCardsView* ZQPlayerCardsView::create(const Size& size, ZQPlayerViewSide side, int maxCardsNum, ZQGame* game,
                                             bool isEnableSide) {
    Creation creation;
    creation.side = side;
    creation.maxCardsNum = maxCardsNum;
    creation.game = game;
    creation.isEnableSide = isEnableSide;
    return createSeat(creation, size);
}

ZQPlayerCardsView* ZQPlayerCardsView::createPositionByIndex(int index, const Size& size, int maxCardsNum,
                                                            ZQGame* game) {
    Creation creation;
    creation.index = index;
    creation.byIndex = true;
    creation.maxCardsNum = maxCardsNum;
    creation.game = game;
    return createSeat(creation, size);
}

ZQPlayerCardsView* ZQPlayerCardsView::createForCurrentPlayer(const Size& size, ZQPlayerViewSide side,
                                                             int maxCardsNum, ZQGame* game) {
    Creation creation;
    creation.side = side;
    // This sets only the isCurrentPlayer_ flag. The larger cards and the current player's seat
    // view are chosen by the bottom side in makeSeatAndHand.
    creation.forCurrentPlayer = true;
    creation.maxCardsNum = maxCardsNum;
    creation.game = game;
    return createSeat(creation, size);
}

ZQPlayerCardsView::~ZQPlayerCardsView() {
    // Gives back the reference that setDataSource took.
    if (dataSource_) {
        dataSource_->release();
    }
}

bool ZQPlayerCardsView::initSeat(const Creation& creation, const Size& size) {
    if (!YWNode::init()) {
        return false;
    }
    setContentSize(size);
    // Seats placed by index have no side of their own. The layout code tests isPositionByIndex_
    // before side_, so this value does not affect them.
    side_ = creation.byIndex ? ZQPlayerViewSideLeft : creation.side;
    indexPosition_ = creation.index;
    isPositionByIndex_ = creation.byIndex;
    isCurrentPlayer_ = creation.forCurrentPlayer;
    isEnableSide_ = creation.isEnableSide;
    maxCardsNum_ = creation.maxCardsNum;
    playerId_ = 0;
    isResultDisplayed_ = false;
    game_ = creation.game;
    // Runs after the fields are set, because the layout reads the content size, side, index, card
    // limit and game from them.
    setupView();
    // setupView returns nothing and may stop halfway, so a part that is still null is how failure
    // is noticed here.
    return hand && seatView && hitEdgeBtn && topHitEdgeBtn && coHitBtn;
}

// Asks the factory registered in ZQTableLinks for the button. When none is registered, or it
// returns null, a plain node of s(40) by s(40) takes its place, so the seat can still be built and
// the later code has a node to place and show.
YWNode* ZQPlayerCardsView::makeSideBetBtn(bool hitEdge) const {
    const ZQTableLinks::SideBetButtons& makers = ZQTableLinks::shared().sideBetButtons;
    const std::function<YWNode*()>& factory = hitEdge ? makers.hitEdge : makers.coHit;
    YWNode* button = factory ? factory() : nullptr;
    if (!button) {
        button = YWNode::create();
        if (button) {
            button->setContentSize(Size(s(40), s(40)));
        }
    }
    return button;
}

void ZQPlayerCardsView::setupView() {
    if (!makeSeatAndHand()) {
        return;
    }
    placeSeatAndHand();
    if (!addSideBetBtns()) {
        return;
    }
    // Drawn above the side-bet buttons.
    engine::RefPtr<ZQHandCardsView> keep(hand);
    // Removing the hand drops its parent's reference, so keep holds it alive until it is added
    // again. Passing false leaves its actions and listeners in place during the move.
    hand->removeFromParentAndCleanup(false);
    addChild(hand);
    seatView->setDelegate(this);
    hand->setDelegate(this);
}

// Picks the seat view and card size by place, with the index tested first. An index seat gets
// cards of 55 by 74 units, the bottom side 80 by 110 with badge font 39, and other sides the
// default 60 by 90 with font 26.
bool ZQPlayerCardsView::makeSeatAndHand() {
    const Size size = getContentSize();
    HandLayout layout{Size(s(60), s(90)), 26};
    if (isPositionByIndex_) {
        layout = {Size(s(55), s(74)), 26};
        seatView = ZQPlayerView::createPositionByIndex(indexPosition_, size, game_);
    } else if (side_ == ZQPlayerViewSideBottom) {
        layout = {Size(s(80), s(110)), 39};
        seatView = ZQPlayerView::createForCurrentPlayer(side_, size, game_);
    } else {
        seatView = ZQPlayerView::create(side_, size, game_);
    }
    hand = ZQHandCardsView::create(ZQHandCardsViewSideHorizontal, layout.cardSize, maxCardsNum_, true);
    if (!seatView || !hand) {
        return false;
    }
    hand->getContentLabel()->setFontSize(ZQViewUtils::fontSizeForSize(layout.badgeFont));
    return true;
}

void ZQPlayerCardsView::placeSeatAndHand() {
    // The seat is placed before the hand, because the bottom layout takes the hand's position from
    // the seat.
    ZQUtils::setHCenter(this, seatView);
    ZQUtils::setVCenter(this, seatView);
    if (isPositionByIndex_ || side_ != ZQPlayerViewSideBottom) {
        ZQUtils::setHCenter(this, hand);
        // An index seat has its hand 15 units below the top edge, other seats that are not at the
        // bottom 5 units.
        ZQUtils::setPaddingTop(this, hand, s(isPositionByIndex_ ? 15 : 5));
        hand->setAlignment(ZQHandCardsViewAlignmentCenter);
    } else {
        ZQUtils::setX(hand, ZQUtils::getX(seatView));
        ZQUtils::setNodeUnderNode(seatView, hand, s(2));
        hand->setAlignment(ZQHandCardsViewAlignmentLeft);
    }
    // Overrides the placement just made. isEnableSide_ is read only here, during building, so
    // calling setIsEnableSide later does not move the hand.
    if (isEnableSide_ && !isPositionByIndex_) {
        placeHandBeside();
    }
    addChild(seatView);
    addChild(hand);
}

bool ZQPlayerCardsView::addSideBetBtns() {
    hitEdgeBtn = makeSideBetBtn(true);
    topHitEdgeBtn = makeSideBetBtn(true);
    coHitBtn = makeSideBetBtn(false);
    if (!hitEdgeBtn || !topHitEdgeBtn || !coHitBtn) {
        return false;
    }
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // All three buttons start hidden and nothing in this class shows them; the code that uses the
    // seat does so through the public fields.
    hitEdgeBtn->setVisible(false);
    ZQUtils::setPosition(hitEdgeBtn, s(110), s(130));
    addChild(hitEdgeBtn);
    // Both hit-edge buttons share one handler, and the button passed along tells the delegate
    // which was tapped.
    ZQUtils::addTapForNode(hitEdgeBtn, dispatcher, [this](engine::Touch* touch, engine::Event* event) {
        return hitEdgePressed(touch, event, hitEdgeBtn);
    });
    topHitEdgeBtn->setVisible(false);
    // Centred on the middle of the seat's top edge, so the seat must have its final position by
    // now.
    ZQUtils::setHCenterSameWithNode(seatView, topHitEdgeBtn);
    ZQUtils::setYCenter(topHitEdgeBtn, ZQUtils::getMaxY(seatView));
    addChild(topHitEdgeBtn);
    ZQUtils::addTapForNode(topHitEdgeBtn, dispatcher, [this](engine::Touch* touch, engine::Event* event) {
        return hitEdgePressed(touch, event, topHitEdgeBtn);
    });
    coHitBtn->setVisible(false);
    ZQUtils::setPaddingRight(this, coHitBtn, s(110));
    ZQUtils::setY(coHitBtn, s(130));
    addChild(coHitBtn);
    ZQUtils::addTapForNode(coHitBtn, dispatcher,
                           [this](engine::Touch* touch, engine::Event* event) { return coHitPressed(touch, event); });
    return true;
}

void ZQPlayerCardsView::placeHandBeside() {
    switch (side_) {
        case ZQPlayerViewSideLeft:
            hand->setAlignment(ZQHandCardsViewAlignmentLeft);
            ZQUtils::setNodeToTheRightOfNode(seatView, hand, 0);
            ZQUtils::setVCenter(this, seatView);
            break;
        case ZQPlayerViewSideTop:
            hand->setAlignment(ZQHandCardsViewAlignmentCenter);
            ZQUtils::setHCenter(this, seatView);
            ZQUtils::setNodeUnderNode(seatView, hand, s(2));
            break;
        case ZQPlayerViewSideRight:
            hand->setAlignment(ZQHandCardsViewAlignmentRight);
            ZQUtils::setNodeToTheLeftOfNode(seatView, hand, 0);
            ZQUtils::setVCenter(this, seatView);
            break;
        // The bottom hand keeps the place under the seat that placeSeatAndHand gave it.
        case ZQPlayerViewSideBottom:
            break;
    }
}

void ZQPlayerCardsView::setDataSource(ZQPlayerCardsViewGameDataSource* dataSource) {
    ZQRetainInSlot(dataSource_, dataSource);
}

void ZQPlayerCardsView::setData(ZQPlayer* player, ZQGame* game, ZQRoom* room, bool standBy, double seconds) {
    // Id 0 marks a seat with no player.
    playerId_ = player ? player->getIdObject() : 0;
    seatView->setData(player, game, room, standBy, seconds);
}

void ZQPlayerCardsView::updateView() {
    seatView->updateView();
}

void ZQPlayerCardsView::showAdditionalText(ZQPlayerCardsViewGameDataSource* dataSource) {
    const engine::Value content = dataSource->getAdditionalCardsContent();
    if (content == engine::Value("")) {
        seatView->hideAdditionalText();
    } else {
        seatView->setAdditionalText(content.asString());
    }
}

// Stores the count and source first, even when nothing is drawn. It then hides the hand if there
// is no source or the source has neither a result nor game data; otherwise it fills the hand,
// shows the result if there is one, and lets the source make its own changes last.
void ZQPlayerCardsView::setGameData(ZQPlayerCardsViewGameDataSource* dataSource, bool flag, int numberOfPlayers) {
    // Keeps this seat alive to the end of the call, even if one of the calls below removes it from
    // its parent.
    engine::RefPtr<ZQPlayerCardsView> self(this);
    numberOfPlayers_ = numberOfPlayers;
    setDataSource(dataSource);
    // Once the result is up, new data is stored but not drawn, so the opened cards stay as they
    // are until the cleanup.
    if (isResultDisplayed_) {
        return;
    }
    if (!dataSource || !(dataSource->getHasResult() || dataSource->getHasGameData())) {
        hand->setVisible(false);
        return;
    }
    // A reference separate from dataSource_, so the source survives this call even if its own
    // updateView or displayResult sets another one on the seat.
    engine::RefPtr<ZQPlayerCardsViewGameDataSource> source(dataSource);
    hand->setVisible(true);
    const engine::Vector<ZQCard*>* cards = dataSource->getCards();
    // A source may return null for its cards, which is shown as a hand with no cards.
    hand->setCards(cards ? *cards : engine::Vector<ZQCard*>());
    hand->openUpCards();
    hand->setNumberOfCards(dataSource->getNumberOfCards());
    hand->setUpCardsIndex(dataSource->getUpCardsIndex());
    showAdditionalText(dataSource);
    if (dataSource->getHasResult()) {
        displayResult(dataSource, flag);
    }
    dataSource->updateView(this);
}

void ZQPlayerCardsView::displayResult(ZQPlayerCardsViewGameDataSource* dataSource, bool flag) {
    if (isResultDisplayed_) {
        return;
    }
    // Set before the calls below, so a source that calls displayResult or setGameData again from
    // inside them does not start a second display.
    isResultDisplayed_ = true;
    seatView->displayResult(dataSource, numberOfPlayers_, flag);
    hand->faceUpAllCards();
    // A null source still marks the result as shown and turns the cards up; only the extra text
    // and the source's own step are left out.
    if (dataSource) {
        showAdditionalText(dataSource);
        dataSource->displayResult(this);
    }
}

void ZQPlayerCardsView::cleanupViewAfterGame() {
    // Opens the seat for the next round: without this, setGameData would go on returning early.
    isResultDisplayed_ = false;
    hand->stopAndHideHighlight();
    hand->clearAllCards();
    hand->faceDownAllCards();
    seatView->cleanupViewAfterGame();
    if (dataSource_) {
        // The source cleans up last, after the hand and seat are reset. The local reference keeps
        // it alive if it replaces itself on the seat meanwhile.
        engine::RefPtr<ZQPlayerCardsViewGameDataSource> source(dataSource_);
        source->cleanupViewAfterGame(this);
    }
}

// --- Forwarding ---

void ZQPlayerCardsView::didPressKick(ZQPlayerView* /*seat*/) {
    if (delegate_) {
        delegate_->didPressKick(this);
    }
}

void ZQPlayerCardsView::didPressInfo(ZQPlayerView* /*seat*/) {
    if (delegate_) {
        delegate_->didPressInfo(this);
    }
}

void ZQPlayerCardsView::didUpdateTime(ZQPlayerView* /*seat*/, double seconds) {
    if (delegate_) {
        delegate_->didUpdateTime(this, seconds);
    }
}

void ZQPlayerCardsView::didUpCards(ZQHandCardsView* /*view*/, const std::vector<int>& indexes) {
    if (delegate_) {
        delegate_->didUpCards(this, indexes);
    }
}

void ZQPlayerCardsView::didSelectCards(ZQHandCardsView* /*view*/, engine::Vector<ZQCard*>* cards) {
    if (delegate_) {
        delegate_->didSelectCards(this, cards);
    }
}

// Reports the tap as handled even when there is no delegate.
bool ZQPlayerCardsView::hitEdgePressed(engine::Touch* /*touch*/, engine::Event* /*event*/, YWNode* button) {
    if (delegate_) {
        delegate_->didPressHitEdge(this, button);
    }
    return true;
}

bool ZQPlayerCardsView::coHitPressed(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    if (delegate_) {
        delegate_->didPressCoHit(this, coHitBtn);
    }
    return true;
}
