/*
 * Counts down a number of seconds on a label centred on a plate. init schedules tick, which lowers
 * the remaining time and rewrites the label when its text changes. updateTimer replaces the
 * remaining time from outside, and the next tick carries on from there.
 */
#include "games/taixiu/ZQTXTimerView.h"

#include "games/taixiu/ZQTaixiuViewParts.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"

#include "engine/scene/Creation.h"

#include <algorithm>

namespace {

constexpr const char* kTickKey = "ZQTXTimerView.tick";
constexpr const char* kBackgroundFile = "taixiu/tai_xiu_open_time_back.png";
constexpr const char* kFont = "fonts/MyriadPro-Semibold.otf";
const engine::Size kSize(75, 42);

}  // namespace

ZQTXTimerView* ZQTXTimerView::create() { return engine::createInitialised<ZQTXTimerView>(); }

bool ZQTXTimerView::init() {
    if (!YWNode::init()) return false;
    setContentSize(kSize);
    YWSprite* background = ZQTaixiuViewParts::sprite(kBackgroundFile);
    label_ = YWLabel::createWithTTF("15", kFont, 24);
    if (!background || !label_) return false;
    background->setContentSize(kSize);
    addChild(background);
    label_->sizeToFit();
    ZQUtils::setHCenter(this, label_);
    ZQUtils::setVCenter(this, label_);
    addChild(label_);
    schedule([this](float elapsed) { tick(elapsed); }, kTickInterval, kTickKey);
    return true;
}

void ZQTXTimerView::updateTimer(float seconds) {
    pause();
    remainingSeconds_ = seconds;
    resume();
}

void ZQTXTimerView::tick(float elapsed) {
    if (remainingSeconds_ <= 0) return;
    remainingSeconds_ = std::max(0.f, remainingSeconds_ - elapsed);
    const std::string text = ZQUtils::formatWholeNumber(remainingSeconds_);
    // The tick runs 30 times a second while the whole number changes about once, so an unchanged
    // text skips the setting and centring.
    if (text == lastShownText_) return;
    lastShownText_ = text;
    label_->setString(text);
    // The new text may differ in width, so the label is resized before it is centred again.
    label_->sizeToFit();
    ZQUtils::setHCenter(this, label_);
    ZQUtils::setVCenter(this, label_);
}
