/*
 * Builds a stepper from two equal halves and reports their taps. init() makes the buttons and
 * binds them, the two mode methods go through setActive(), and presses are passed to the delegate,
 * which decides what the step changes; no value is held here.
 */
#include "games/slots/ZQPokerSlotVolumeBtn.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "games/slots/ZQPokerSlotVolumeBtnDelegate.h"
#include "games/slots/ZQSlotPictures.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

namespace {

// The bottom bar's ratio: the screen's width, heights included.
float s(float value) { return ZQViewUtils::sizeForXSize(value); }

constexpr const char* kMinus = "icon/poker_slot/gold_minus_btn.png";
constexpr const char* kPlus = "icon/poker_slot/gold_plus_btn.png";

}  // namespace

ZQPokerSlotVolumeBtn* ZQPokerSlotVolumeBtn::create() {
    return engine::createInitialised<ZQPokerSlotVolumeBtn>();
}

// Both halves are checked before either is added. The minus button keeps its default position and
// the plus button is pushed to the right edge, so 85 + 85 fills the width of 170.
bool ZQPokerSlotVolumeBtn::init() {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(s(170), s(40)));
    const engine::Size half(s(85), s(40));
    downBtn_ = ZQSlotPictures::button(half, kMinus);
    upBtn_ = ZQSlotPictures::button(half, kPlus);
    if (!downBtn_ || !upBtn_) return false;
    addChild(downBtn_);
    addChild(upBtn_);
    ZQUtils::setPaddingRight(this, upBtn_, 0);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    ZQUtils::addTapForNode(downBtn_, dispatcher,
                           [this](engine::Touch* touch, engine::Event* event) { return downPressed(touch, event); });
    ZQUtils::addTapForNode(upBtn_, dispatcher,
                           [this](engine::Touch* touch, engine::Event* event) { return upPressed(touch, event); });
    return true;
}

// Changes picture and enabled state together so that a half never looks active while it ignores
// taps. It uses both buttons unchecked and therefore needs a successful init().
void ZQPokerSlotVolumeBtn::setActive(bool active) {
    ZQSlotPictures::setButtonPicture(downBtn_, active ? kMinus : ZQSlotPictures::inactive(kMinus));
    ZQSlotPictures::setButtonPicture(upBtn_, active ? kPlus : ZQSlotPictures::inactive(kPlus));
    downBtn_->setIsEnable(active);
    upBtn_->setIsEnable(active);
}

void ZQPokerSlotVolumeBtn::updateToActiveMode() {
    setActive(true);
}

void ZQPokerSlotVolumeBtn::updateToInactiveMode() {
    setActive(false);
}

// The tap counts as handled even when no delegate is set; upPressed() does the same.
bool ZQPokerSlotVolumeBtn::downPressed(engine::Touch*, engine::Event*) {
    if (delegate_) delegate_->didPressDown(this);
    return true;
}

bool ZQPokerSlotVolumeBtn::upPressed(engine::Touch*, engine::Event*) {
    if (delegate_) delegate_->didPressUp(this);
    return true;
}
