/*
 * Runs a number label through random faces until it is given the final one. spin starts a
 * repeating action that calls changeAnimation, and endSpin stops it; both write the number through
 * show.
 */
#include "games/sicbo/ZQSicboDiceLblView.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"
#include "games/sicbo/ZQSicboDiceView.h"
#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "util/ZQViewUtils.h"

#include <cstdlib>

ZQSicboDiceLblView* ZQSicboDiceLblView::create() { return engine::createInitialised<ZQSicboDiceLblView>(); }

bool ZQSicboDiceLblView::init() {
    if (!YWNode::init()) return false;
    const float side = ZQViewUtils::sizeForMinScale(107);
    setContentSize(engine::Size(side, side));
    numberLbl_ = YWLabel::createWithTTF("6", ZQSicboLabels::kBold, ZQViewUtils::fontSizeForSize(61));
    if (!numberLbl_) return false;
    numberLbl_->setTextColor(engine::Color4B(255, 250, 192, 255));
    numberLbl_->setBackgroundImage("icon/dice_number_bg.png");
    numberLbl_->setContentSize(getContentSize());
    numberLbl_->setCenterAlignment();
    addChild(numberLbl_);
    return true;
}

void ZQSicboDiceLblView::spin() {
    // An earlier endSpin may have hidden the label.
    setVisible(true);
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::CallFunc::create([this] { changeAnimation(); }),
        engine::DelayTime::create(ZQSicboDiceView::kChangeInterval), nullptr)));
}

// The remainder is 0 to 5, so adding 1 gives a face from 1 to 6.
void ZQSicboDiceLblView::changeAnimation() { show(std::rand() % 6 + 1); }

void ZQSicboDiceLblView::endSpin(int face) {
    // Stopped first, as the next tick of the repeating action would overwrite the final number.
    stopAllActions();
    setVisible(ZQSicboDiceView::isFace(face));
    if (ZQSicboDiceView::isFace(face)) show(face);
}

void ZQSicboDiceLblView::show(int face) {
    numberLbl_->setString(std::to_string(face));
    numberLbl_->setCenterAlignment();
}
