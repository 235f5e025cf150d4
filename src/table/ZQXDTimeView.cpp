#include "table/ZQXDTimeView.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Actions.h"
#include "engine/scene/Creation.h"

#include <cmath>

namespace {

constexpr const char* kTickKey = "ZQXDTimeView.tick";
constexpr const char* kBackgroundFile = "icon/xocdia_time_bg.png";
constexpr const char* kRingFile = "icon/xocdia_time_progress.png";
constexpr const char* kFont = "fonts/MyriadPro-Semibold.otf";
constexpr float kBadgeSide = 50;

// The whole number nearest to the seconds, halves to even, as the badge has always shown them.
std::string wholeSeconds(float seconds) {
    return std::to_string(static_cast<long long>(std::nearbyint(seconds)));
}

}  // namespace

ZQXDTimeView* ZQXDTimeView::create() {
    return engine::createInitialised<ZQXDTimeView>();
}

bool ZQXDTimeView::init() {
    if (!YWNode::init()) return false;
    const float side = ZQViewUtils::sizeForMinScale(kBadgeSide);
    const engine::Size badge(side, side);
    setContentSize(badge);

    YWSprite* background = ZQWidgetPictures::spriteOf(kBackgroundFile, badge);
    YWNode* holder = YWNode::create();
    YWSprite* ring = ZQWidgetPictures::spriteOf(kRingFile, badge);
    secondsLbl_ = YWLabel::createWithTTF("15", kFont, ZQViewUtils::fontSizeForSize(24));
    if (!background || !holder || !ring || !secondsLbl_) return false;
    addChild(background);

    holder->setContentSize(badge);
    ZQUtils::setHCenter(this, holder);
    ZQUtils::setVCenter(this, holder);
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    holder->addChild(ring);
    addChild(holder);
    ringHolder_ = holder;

    secondsLbl_->sizeToFit();
    ZQUtils::setHCenter(this, secondsLbl_);
    ZQUtils::setVCenter(this, secondsLbl_);
    addChild(secondsLbl_);

    ringHolder_->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360)));
    schedule([this](float elapsed) { timerTick(elapsed); }, kTickInterval, kTickKey);
    return true;
}

void ZQXDTimeView::initTimerLbl(float seconds) {
    secondsLbl_->setString(wholeSeconds(seconds));
}

void ZQXDTimeView::updateTimer(float seconds) {
    pause();
    remainingSeconds_ = seconds;
    resume();
}

void ZQXDTimeView::timerTick(float elapsed) {
    if (remainingSeconds_ <= 0) return;
    remainingSeconds_ -= elapsed;
    if (remainingSeconds_ <= 0) {
        remainingSeconds_ = 0;
    }
    const std::string text = wholeSeconds(remainingSeconds_);
    if (text == lastShownText_) return;
    lastShownText_ = text;
    showSeconds(text);
}

void ZQXDTimeView::showSeconds(const std::string& text) {
    secondsLbl_->setString(text);
    secondsLbl_->sizeToFit();
    ZQUtils::setHCenter(this, secondsLbl_);
    ZQUtils::setVCenter(this, secondsLbl_);
}
