/*
 * Stacks three concentric rings under a fixed selection window and turns them so that the given
 * dice stop at the top. A press of the middle button only goes out to the delegate; the rings move
 * when runSpinAnimation is called with the dice. That call hides the highlight, starts one
 * rotation per ring and a timer of the same length, and the timer's end shows the highlight and
 * tells the delegate. Each rotation is worked out from the ring's angle at that moment, so the
 * rings must be at rest when a spin starts.
 */
#include "games/sicbo/ZQSicboWheelView.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "games/sicbo/ZQSicboWheelViewDelegate.h"
#include "kit/YWSprite.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

namespace {

// Width of the whole wheel in the units of the ring sizes given to addRing: a ring of 343 takes
// 343/419 of the view's width.
constexpr float kOuterPicture = 419;
// Three full turns. It must stay a multiple of 360, or the rings would stop off the face's angle.
constexpr float kTurns = 1080;

float w(float value) { return ZQViewUtils::sizeForXSize(value); }

}  // namespace

ZQSicboWheelView* ZQSicboWheelView::create(const engine::Size& size) {
    return engine::createInitialised<ZQSicboWheelView>(size);
}

bool ZQSicboWheelView::init(const engine::Size& size) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    const float width = size.width;
    YWSprite* frame = ZQWidgetPictures::spriteOf("icon/sicbo_outer_wheel.png", engine::Size(width, width));
    if (!frame) return false;
    addChild(frame);
    ZQUtils::setX(frame, 0);
    ZQUtils::setPaddingTop(this, frame, 0);
    outerRingNode_ = addRing("icon/sicbo_wheel3.png", 343);
    middleRingNode_ = addRing("icon/sicbo_wheel2.png", 259);
    innerRingNode_ = addRing("icon/sicbo_wheel1.png", 175);
    YWSprite* window = ZQWidgetPictures::spriteOf("icon/sicbo_select_rect.png", engine::Size(w(123), w(205)));
    selectOverlaySprite_ =
        ZQWidgetPictures::spriteOf("icon/sicbo_overlay_select_rect.png", engine::Size(w(111), w(194)));
    const bool abroad = ZQSoundUtils::getInstance()->isGeoTarget();
    spinBtn_ = ZQBtn::createWithSprite(engine::Size(w(74), w(74)), "", abroad ? "icon/spin_btn_1.png" : "icon/spin_btn.png");
    // The rings have added themselves by now; the other pieces are checked here before any of them
    // is used.
    if (!outerRingNode_ || !middleRingNode_ || !innerRingNode_ || !window || !selectOverlaySprite_ || !spinBtn_) {
        return false;
    }
    addChild(window);
    ZQUtils::setHCenter(this, window);
    ZQUtils::setYCenter(window, width * 3 / 4);
    addChild(selectOverlaySprite_);
    // The highlight copies the window's centre, so the window has to be placed first.
    ZQUtils::setHCenterSameWithNode(window, selectOverlaySprite_);
    ZQUtils::setVCenterSameWithNode(window, selectOverlaySprite_);
    selectOverlaySprite_->setVisible(false);
    spinBtn_->setName("spin");
    spinBtn_->setBtnType(ZQBtnTypeShrinkMore);
    addChild(spinBtn_);
    ZQUtils::setHCenter(this, spinBtn_);
    ZQUtils::setVCenter(this, spinBtn_);
    ZQUtils::addTapForNode(spinBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return spinPressed(touch, event); });
    return true;
}

YWNode* ZQSicboWheelView::addRing(const char* picture, float share) {
    const float side = getContentSize().width * share / kOuterPicture;
    YWNode* ring = YWNode::create();
    YWSprite* face = ZQWidgetPictures::spriteOf(picture, engine::Size(side, side));
    if (!ring || !face) return nullptr;
    ring->setContentSize(engine::Size(side, side));
    ring->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ring->addChild(face);
    addChild(ring);
    ZQUtils::setHCenter(this, ring);
    ZQUtils::setVCenter(this, ring);
    return ring;
}

// Clockwise distance of a face from the top, in steps of 60 degrees; turn subtracts it to bring
// the face back up.
float ZQSicboWheelView::offsetToRotate(int value) {
    switch (value) {
        case 5: return 60;
        case 3: return 120;
        case 6: return 180;
        case 2: return 240;
        case 4: return 300;
        default: return 0;
    }
}

// Three turns in the ring's direction, ending at the face's rest angle whatever the ring's history.
void ZQSicboWheelView::turn(YWNode* ring, int value, float direction) {
    // The remainder keeps the sign of the angle, so this works for the middle ring's negative
    // angles too. From 0, a 3 turns the inner ring by 1080 - 120 = 960; a 6 after that has rest
    // 240 and turns by 1080 - 180 - 240 = 660, ending at 1620, which is 180 past whole turns.
    const int wholeDegrees = static_cast<int>(ring->getRotation());
    const float rest = static_cast<float>(wholeDegrees % 360);
    const float by = direction - offsetToRotate(value) - rest;
    ring->runAction(engine::EaseCubicActionInOut::create(engine::RotateBy::create(kSpinSeconds, by)));
}

void ZQSicboWheelView::runSpinAnimation(std::vector<int> values) {
    selectOverlaySprite_->setVisible(false);
    // Missing dice count as 1 and extra ones are dropped, so the three reads below stay in range.
    values.resize(3, 1);
    turn(innerRingNode_, values[0], kTurns);
    turn(middleRingNode_, values[1], -kTurns);
    turn(outerRingNode_, values[2], kTurns);
    // The timer runs on the wheel itself, giving one end call for all three rings.
    runAction(engine::Sequence::create(engine::DelayTime::create(kSpinSeconds),
                                       engine::CallFunc::create([this] { handleEndSpinAnimation(); }), nullptr));
}

void ZQSicboWheelView::handleEndSpinAnimation() {
    // Shown before the delegate is told, so a deselectRect call from the callback has the last
    // word.
    selectOverlaySprite_->setVisible(true);
    if (delegate_) delegate_->didEndSpinAnimation(this);
}

void ZQSicboWheelView::deselectRect() { selectOverlaySprite_->setVisible(false); }

bool ZQSicboWheelView::spinPressed(engine::Touch*, engine::Event*) {
    if (delegate_) delegate_->didPressSpin(this);
    return true;
}
