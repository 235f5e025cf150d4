// The Roulette table's touch input: a touch picks a chip value on the chip bar, opens the zoom table
// from the small table, or bets on the zoom table's fields under the finger, by a tap there or by a
// chip dragged from the bar and let go there.

#include "games/roulette/ZQRouletteGameScene.h"

#include "games/roulette/ZQRouletteChipMoveIndicator.h"
#include "games/roulette/ZQRouletteChipView.h"
#include "games/roulette/ZQRouletteGame.h"
#include "games/roulette/ZQRouletteTableView.h"
#include "games/roulette/ZQRouletteZoomTableView.h"
#include "model/ZQRoom.h"
#include "net/ZQJsonResponse.h"
#include "table/ZQPlayerView.h"
#include "table/ZQRouletteBigChipView.h"
#include "util/ZQEventListenerTouchOneByOne.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Touch.h"

#include <nlohmann/json.hpp>

using engine::Vec2;

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

// The cells under a point are those under a square of 40 units centred on it.
engine::Rect pickSquare(const Vec2& point) { return engine::Rect(point.x - s(20), point.y - s(20), s(40), s(40)); }

}  // namespace

// The callbacks work on the scene through a bare this, so the scene has to outlive the listener.
// The listener is kept because its touch data carries the chip picked in touchBegan on to the move
// and end handlers.
void ZQRouletteGameScene::setupTouchForView(engine::Node* node) {
    touchListener_ = ZQEventListenerTouchOneByOne::create();
    if (!touchListener_) return;
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) { return touchBegan(touch); };
    touchListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { touchMoved(touch); };
    touchListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { touchEnded(touch); };
    // A touch the system takes away (a call) bets where it was last reported, as if the finger lifted.
    touchListener_->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) { touchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, node);
}

// Asked again on began, moved and ended, since the scene can be hidden or the game can stop while
// a finger is down. A touch that began well may therefore end as a dropped drag.
bool ZQRouletteGameScene::passesGate() const { return isVisible() && getIsPlaying(); }

// Returning true claims the touch and brings its moves and end here. A touch beside the small
// table is claimed too, but while the zoom table stays hidden its moves are ignored and its end
// only cleans up.
bool ZQRouletteGameScene::touchBegan(engine::Touch* touch) {
    if (!passesGate()) return false;
    const Vec2 location = convertToNodeSpace(touch->getLocation());
    ZQTouchData* data = touchListener_->getTouchData();
    // A chip left over from the touch before would make touchMoved take this one for a drag from
    // the bar.
    data->target = nullptr;
    data->startLocation = touch->getLocation();
    // The chips are tested before the tables, so where both lie under the finger the chip wins and
    // no field is lit.
    for (ZQRouletteBigChipView* chip : bigChipViews_) {
        if (!chip->isVisible() || !ZQUtils::getRect(chip).containsPoint(location)) continue;
        selectChip(chip);
        data->target = chip;
        return true;
    }
    if (!zoomTableView_->isVisible()) {
        if (!ZQUtils::getRect(tableView_).containsPoint(location)) return true;
        // The same touch carries on over the zoom table just shown and bets where it lifts.
        showZoomTable();
    }
    highlightAt(location);
    // A tap may lift without a single move, and handleChipMoveEnd stakes this amount, so it has to
    // be set already here.
    movingChipAmount_ = selectedChipAmount_;
    return true;
}

void ZQRouletteGameScene::touchMoved(engine::Touch* touch) {
    if (!passesGate() || !zoomTableView_->isVisible()) return;
    engine::Node* target = touchListener_->getTouchData()->target;
    const Vec2 location = convertToNodeSpace(touch->getLocation());
    // There are two kinds of drag. One from the bar carries that chip's value and lights the
    // fields under the floating chip; one begun elsewhere carries the selected value and lights
    // those under the finger itself.
    if (auto* chip = dynamic_cast<ZQRouletteBigChipView*>(target)) {
        // Made on the first move and not on touch down: its presence is how touchEnded tells a
        // drag from a mere pick.
        if (!moveIndicator_) makeMoveIndicator(chip->getAmount());
        movingChipAmount_ = chip->getAmount();
        floatIndicatorAbove(location);
        if (moveIndicator_) highlightAt(ZQUtils::getCenter(moveIndicator_));
        return;
    }
    highlightAt(location);
    if (!moveIndicator_) makeMoveIndicator(selectedChipAmount_);
    movingChipAmount_ = selectedChipAmount_;
    if (moveIndicator_) {
        ZQUtils::setYCenter(moveIndicator_, location.y);
        ZQUtils::setXCenter(moveIndicator_, location.x);
    }
}

void ZQRouletteGameScene::touchEnded(engine::Touch* touch) {
    if (!passesGate() || !zoomTableView_->isVisible()) {
        dropDrag();
        return;
    }
    engine::Node* target = touchListener_->getTouchData()->target;
    const Vec2 location = convertToNodeSpace(touch->getLocation());
    if (dynamic_cast<ZQRouletteBigChipView*>(target)) {
        // A chip picked without moving only chose the value.
        if (!moveIndicator_) return;
        floatIndicatorAbove(location);
        const Vec2 centre = ZQUtils::getCenter(moveIndicator_);
        // The finger may lift elsewhere than its last reported move. handleChipMoveEnd bets on
        // whatever is lit, so the light must be brought to the final place first.
        highlightAt(centre);
        handleChipMoveEnd(centre);
        return;
    }
    highlightAt(location);
    if (moveIndicator_) {
        ZQUtils::setYCenter(moveIndicator_, location.y);
        ZQUtils::setXCenter(moveIndicator_, location.x);
    }
    handleChipMoveEnd(location);
}

void ZQRouletteGameScene::dropDrag() {
    removeMoveIndicator();
    zoomTableView_->handleChipEndMoving();
    zoomTableView_->resetAllHighlight();
}

void ZQRouletteGameScene::highlightAt(const Vec2& point) { zoomTableView_->highlightByRect(pickSquare(point)); }

void ZQRouletteGameScene::makeMoveIndicator(int64_t amount) {
    moveIndicator_ = ZQRouletteChipMoveIndicator::create(engine::Size(s(100), s(100)), ZQRouletteChipColor::Blue,
                                                         amount, getRoom()->getRequirement(), game_);
    if (moveIndicator_) addChild(moveIndicator_);
}

// The dragged chip floats above the finger, so that the finger does not hide where it lands.
void ZQRouletteGameScene::floatIndicatorAbove(const Vec2& point) {
    if (!moveIndicator_) return;
    ZQUtils::setXCenter(moveIndicator_, point.x);
    ZQUtils::setY(moveIndicator_, point.y);
}

void ZQRouletteGameScene::removeMoveIndicator() {
    if (!moveIndicator_) return;
    moveIndicator_->removeFromParent();
    moveIndicator_ = nullptr;
}

// The lit fields decide what is bet; the point only places the temporary chip. With nothing lit no
// bet is sent, but the drag is still closed.
void ZQRouletteGameScene::handleChipMoveEnd(const Vec2& point) {
    removeMoveIndicator();
    const std::set<std::string> numbers = zoomTableView_->getHighlightNumbers();
    if (!numbers.empty()) {
        // The callback captures this reference, so the chip view stays alive until the answer even
        // if the table drops it meanwhile.
        const engine::RefPtr<ZQRouletteChipView> pending(
            zoomTableView_->createTempChip(ZQRouletteChipColor::Red, point));
        const engine::Value sent =
            game_->addBet(numbers, movingChipAmount_, zoomTableView_->addType, this,
                          [this, pending](ZQJsonResponse* response) { addBetCallback(response, pending.get()); });
        if (sent.isNull() && pending) pending->removeFromParent();
    }
    zoomTableView_->handleChipEndMoving();
}

void ZQRouletteGameScene::addBetCallback(ZQJsonResponse* response, ZQRouletteChipView* pendingChip) {
    // Without a response the error is an empty object: no message appears, but the cleanup below
    // still runs.
    const nlohmann::json& error = response ? response->getError() : nlohmann::json::object();
    if (!error.is_null() && !error.empty()) {
        engine::log("test here %s", ZQJson::dump(error).c_str());
        ZQUtils::displayError(error);
    }
    // From here on accepted and refused bets are treated alike. The parent check covers a chip
    // that has already been taken off the table.
    if (pendingChip && pendingChip->getParent()) pendingChip->removeFromParent();
    tableView_->resetAllHighlight();
    zoomTableView_->resetAllHighlight();
    updateCurrentPlayerMoney();
}

// Showing the table and switching the seats off go together, as do their opposites in
// hideZoomTable; changing the visibility alone would leave the seats in the wrong state.
void ZQRouletteGameScene::showZoomTable() {
    zoomTableView_->setVisible(true);
    disableTouchForPlayerView();
}

void ZQRouletteGameScene::hideZoomTable() {
    zoomTableView_->setVisible(false);
    enableTouchForPlayerView();
}

void ZQRouletteGameScene::enableTouchForPlayerView() {
    for (ZQPlayerView* seat : playerViews_) seat->setIsEnable(true);
}

void ZQRouletteGameScene::disableTouchForPlayerView() {
    for (ZQPlayerView* seat : playerViews_) seat->setIsEnable(false);
}
