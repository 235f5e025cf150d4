/*
 * Builds the co-hit button on top of the side-bet base, adding a caption and a spinner, and maps
 * the table's state numbers to the looks shared with the base. The overrides call the base first
 * and then adjust their own part. init must have succeeded before the other methods run, since
 * they use the labels it creates.
 */
#include "games/bacay/ZQBaCayCoHitBtn.h"

#include "kit/YWActivityIndicatorView.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"

#include <array>

ZQBaCayCoHitBtn* ZQBaCayCoHitBtn::create() { return engine::createInitialised<ZQBaCayCoHitBtn>(); }

bool ZQBaCayCoHitBtn::init() {
    // Comes first because the amount label used below belongs to the base.
    if (!initWithColourDisc("icon/pink_circle.png")) return false;
    captionLbl_ = YWLabel::createWithTTF("Ké:", "fonts/MyriadPro-BoldCondIt.otf", ZQViewUtils::fontSizeForSize(18));
    const float spinnerSide = ZQViewUtils::sizeForMinScale(80);
    indicator_ = YWActivityIndicatorView::create(engine::Size(spinnerSide, spinnerSide));
    if (!captionLbl_ || !indicator_) return false;
    // Sized before it is placed, so that centring works with the label's final width.
    captionLbl_->sizeToFit();
    ZQUtils::setHCenter(this, captionLbl_);
    ZQUtils::setPaddingTop(this, captionLbl_, 0);
    addChild(captionLbl_);
    // The amount, which the base added first, is drawn over the caption, the spinner over both.
    amountLbl_->setLocalZOrder(1);
    ZQUtils::setHCenter(this, indicator_);
    ZQUtils::setVCenter(this, indicator_);
    addChild(indicator_, 2);
    indicator_->startAnimation();
    // The centre anchor makes the spinner turn about its own middle; the action below gives one
    // full turn a second.
    indicator_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    indicator_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
    return true;
}

void ZQBaCayCoHitBtn::updateBet(int64_t bet) {
    ZQBaCaySideBetBtn::updateBet(bet);
    // The shift starts from wherever the base call has left the label, so the order of the two
    // lines matters.
    ZQUtils::setY(amountLbl_, ZQUtils::getY(amountLbl_) - ZQViewUtils::sizeForMinScale(5));
}

void ZQBaCayCoHitBtn::setTextColour(bool black) {
    ZQBaCaySideBetBtn::setTextColour(black);
    const uint8_t level = black ? 0 : 255;
    captionLbl_->setTextColor(engine::Color4B(level, level, level, 255));
}

void ZQBaCayCoHitBtn::updateState(int state) {
    // Indexed by ZQBaCayCoHitBtnState, so the order must follow the enum: state 3 picks WON. Built
    // once, on the first call.
    static const std::array<Look, 5> looks = {
        sharedLook(SharedLook::OPEN), sharedLook(SharedLook::TAKEN), sharedLook(SharedLook::HIDDEN),
        sharedLook(SharedLook::WON),  sharedLook(SharedLook::LOST),
    };
    if (applyLookOfState(looks, state)) indicator_->setVisible(false);
}
