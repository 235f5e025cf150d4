/*
 * Builds a countdown badge and runs its count. After build, the badge's timer calls tick, which
 * lowers the remaining seconds and rewrites the label when the text changes. build must succeed
 * before the other methods run, as they use the badge and label it stores.
 */
#include "table/ZQRoundCountdown.h"

#include "kit/YWLabel.h"
#include "kit/YWNode.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Actions.h"

namespace {

constexpr const char* kBackgroundFile = "icon/xocdia_time_bg.png";
constexpr const char* kRingFile = "icon/xocdia_time_progress.png";
constexpr const char* kFont = "fonts/MyriadPro-Semibold.otf";
constexpr float kBadgeSide = 50;

}  // namespace

bool ZQRoundCountdown::build(YWNode* badge, const std::string& tickKey) {
    badge_ = badge;
    const float side = ZQViewUtils::sizeForMinScale(kBadgeSide);
    const engine::Size size(side, side);
    badge->setContentSize(size);

    YWSprite* background = ZQWidgetPictures::spriteOf(kBackgroundFile, size);
    YWNode* holder = YWNode::create();
    YWSprite* ring = ZQWidgetPictures::spriteOf(kRingFile, size);
    secondsLbl_ = YWLabel::createWithTTF("15", kFont, ZQViewUtils::fontSizeForSize(24));
    if (!background || !holder || !ring || !secondsLbl_) return false;
    badge->addChild(background);

    holder->setContentSize(size);
    ZQUtils::setHCenter(badge, holder);
    ZQUtils::setVCenter(badge, holder);
    // The holder turns about its middle, carrying the ring round the badge's centre.
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    holder->addChild(ring);
    badge->addChild(holder);
    ringHolder_ = holder;

    secondsLbl_->sizeToFit();
    ZQUtils::setHCenter(badge, secondsLbl_);
    ZQUtils::setVCenter(badge, secondsLbl_);
    badge->addChild(secondsLbl_);

    ringHolder_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
    // The callback holds a bare `this`, so this object must stay at its address as long as the
    // badge's timer runs.
    badge->schedule([this](float elapsed) { tick(elapsed); }, kTickInterval, tickKey);
    return true;
}

void ZQRoundCountdown::writeSeconds(float seconds) {
    secondsLbl_->setString(ZQUtils::formatWholeNumber(seconds));
}

void ZQRoundCountdown::restart(float seconds) {
    // The resume below also wakes a badge that was already paused before this call.
    badge_->pause();
    remainingSeconds_ = seconds;
    badge_->resume();
}

void ZQRoundCountdown::tick(float elapsed) {
    if (remainingSeconds_ <= 0) return;
    remainingSeconds_ -= elapsed;
    // The count stops at exactly 0: 0.02 left and a tick of 0.03 give 0, not -0.01.
    if (remainingSeconds_ <= 0) {
        remainingSeconds_ = 0;
    }
    const std::string text = ZQUtils::formatWholeNumber(remainingSeconds_);
    // Ticks come about 30 times a second; the label is refitted only when its text differs.
    if (text == lastShownText_) return;
    lastShownText_ = text;
    showSeconds(text);
}

void ZQRoundCountdown::showSeconds(const std::string& text) {
    secondsLbl_->setString(text);
    secondsLbl_->sizeToFit();
    ZQUtils::setHCenter(badge_, secondsLbl_);
    ZQUtils::setVCenter(badge_, secondsLbl_);
}
