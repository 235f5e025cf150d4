/*
 * Plays a spin by running engine actions on three nodes: the wheel, a carrier node that swings the
 * ball round, and the ball itself. runAnimation first puts them back to their starting pose, then
 * starts them together; the carrier's sequence ends by calling runFinishAnimation, which shows the
 * number and starts the pause that leads to callCallback. Among the moving parts the rolled number
 * changes just the turn of the carrier, so the wheel and the ball do the same in each spin. The
 * nodes are made once in init and used again for later spins.
 */
#include "games/roulette/ZQRouletteSpinView.h"

#include "games/roulette/ZQRouletteLogic.h"
#include "games/roulette/ZQRouletteSpinViewDelegate.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Actions.h"
#include "engine/ui/CreateWith.h"

#include <cstdlib>

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

constexpr float kTurnSeconds = 5;  // one full turn of the wheel: 72 degrees a second
// In degrees, so two full turns that come before the offset to the pocket.
constexpr float kSpinTurns = 720;
constexpr float kCarrierShrink = 0.65f;
// The ball grows as its carrier shrinks, so that it keeps its size on the screen.
constexpr float kBallGrowth = 1.5384616f;
// The pause before the delegate is told; the scene moves the view itself with actions of its own.
constexpr int kCallbackTag = 0x5e1;

// Gives the wheel and, after the spin, the ball carrier the same speed, which keeps the ball in
// its pocket while both turn.
engine::Action* turningForever() { return engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360)); }

}  // namespace

ZQRouletteSpinView* ZQRouletteSpinView::create(const engine::Size& size) {
    return engine::createWith<ZQRouletteSpinView>([&](ZQRouletteSpinView* view) { return view->init(size); });
}

YWNode* ZQRouletteSpinView::addCentredNode(float side) {
    YWNode* node = YWNode::create();
    if (!node) return nullptr;
    node->setContentSize(engine::Size(side, side));
    // Rotation and scaling work about the anchor, so the middle anchor keeps the node in place
    // while it turns or shrinks.
    node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    ZQUtils::setHCenter(this, node);
    ZQUtils::setVCenter(this, node);
    addChild(node);
    return node;
}

bool ZQRouletteSpinView::init(const engine::Size& size) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    YWSprite* outer = ZQWidgetPictures::spriteOf("icon/roulette_outer.png", size);
    if (!outer) return false;
    ZQUtils::setHCenter(this, outer);
    ZQUtils::setVCenter(this, outer);
    addChild(outer);

    wheel_ = addCentredNode(s(384));
    ballCarrier_ = addCentredNode(s(440));
    if (!wheel_ || !ballCarrier_) return false;
    YWSprite* inner = ZQWidgetPictures::spriteOf("icon/roulette_inner.png", wheel_->getContentSize());
    ball_ = ZQWidgetPictures::spriteOf("icon/roulette_ball.png", engine::Size(s(26), s(26)));
    if (!inner || !ball_) return false;
    wheel_->addChild(inner);
    // The ball grows about its lower-left corner while its carrier shrinks, which puts its centre
    // where the pockets of the wheel picture lie.
    ball_->setAnchorPoint(engine::Vec2(0, 0));
    ball_->setPosition(engine::Vec2(ballCarrier_->getContentSize().width / 2, 0));
    // The picture's own scale, kept because ScaleBy multiplies the current scale and runAnimation
    // must return to this value.
    ballScale_ = ball_->getScale();
    ballCarrier_->addChild(ball_);

    centre_ = addCentredNode(s(145));
    if (!centre_) return false;
    centre_->setVisible(false);
    YWSprite* disc = ZQWidgetPictures::spriteOf("icon/black_semi_circle.png", centre_->getContentSize());
    numberLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(90));
    if (!disc || !numberLbl_) return false;
    ZQUtils::setHCenter(centre_, disc);
    ZQUtils::setVCenter(centre_, disc);
    centre_->addChild(disc);
    centre_->addChild(numberLbl_);
    return true;
}

float ZQRouletteSpinView::rotateOffsetForNumber(const engine::Value& from, const engine::Value& to) {
    const int start = ZQRouletteLogic::indexOfNumber(from.asString());
    const int end = ZQRouletteLogic::indexOfNumber(to.asString());
    const int pockets = static_cast<int>(ZQRouletteLogic::numberOrder().size());
    // Going past the end of the order wraps round: in an order of 37 pockets, from index 30 to
    // index 2 is 37 - 30 + 2 = 9 steps, or 92.435 degrees with the half pocket. The same index
    // gives 0 steps, so the result is then just 4.865 degrees.
    const int steps = end >= start ? end - start : pockets - start + end;
    return static_cast<float>(steps * kPocketAngle + kPocketAngle / 2);
}

void ZQRouletteSpinView::runAnimation(const engine::Value& number) {
    wheel_->stopAllActions();
    ballCarrier_->stopAllActions();
    ball_->stopAllActions();
    stopActionByTag(kCallbackTag);
    wheel_->setRotation(0);
    ballCarrier_->setScale(1);
    ballCarrier_->setRotation(0);
    ball_->setScale(ballScale_);
    centre_->setVisible(false);

    const float offset = rotateOffsetForNumber(engine::Value(kStartNumber), number);
    // In 6 s at 72 degrees a second the wheel turns 432 degrees, and kStartNumber depends on that:
    // another spin time or wheel speed would bring a different pocket under the ball.
    wheel_->runAction(turningForever());
    const auto shrink = engine::Sequence::create(engine::DelayTime::create(kSpinSeconds / 2),
                                                 engine::ScaleBy::create(kSpinSeconds / 2, kCarrierShrink));
    const auto run = engine::EaseCubicActionInOut::create(engine::RotateBy::create(kSpinSeconds, -kSpinTurns - offset));
    const auto rest = engine::CallFunc::create([this, number] { runFinishAnimation(number); });
    ballCarrier_->runAction(engine::Sequence::create(engine::Spawn::create(run, shrink), rest));
    // Timed like the carrier's shrink: 0.65 * 1.5384616 is about 1, so the ball ends at the size
    // it began with.
    ball_->runAction(engine::Sequence::create(engine::DelayTime::create(kSpinSeconds / 2),
                                              engine::ScaleBy::create(kSpinSeconds / 2, kBallGrowth)));
}

void ZQRouletteSpinView::runFinishAnimation(const engine::Value& number) {
    setToNumber(number);
    ballCarrier_->runAction(turningForever());
    centre_->setVisible(true);
    numberLbl_->setString(number.asString());
    numberLbl_->sizeToFit();
    numberLbl_->setCenterAlignment();
    // Centred afresh for each number, because placeNumberLabel shifts the label from where it
    // stands.
    ZQUtils::setHCenter(centre_, numberLbl_);
    ZQUtils::setVCenter(centre_, numberLbl_);
    placeNumberLabel(std::atoi(number.asString().c_str()));
    engine::Action* wait = engine::Sequence::create(engine::DelayTime::create(kRestSeconds),
                                                    engine::CallFunc::create([this] { callCallback(); }));
    wait->setTag(kCallbackTag);
    runAction(wait);
}

// Narrow ones (1 and the teens) look centred a little to the left.
void ZQRouletteSpinView::placeNumberLabel(int number) {
    if (number == 1 || (number >= 10 && number <= 19)) ZQUtils::setX(numberLbl_, ZQUtils::getX(numberLbl_) - s(6));
}

void ZQRouletteSpinView::callCallback() {
    if (delegate_) delegate_->didFinishSpinning(this);
}
