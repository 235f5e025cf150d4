/*
 * Shows either a countdown or an opening time on a small strip. updateAvailableUntil turns the
 * server's date into remainingSeconds_, and a keyed one-second schedule calls tick, which lowers
 * it and redraws through updateView. updateAvailableAt stops that schedule and swaps the labels.
 * Neither update makes the strip itself visible; that is left to showTimer.
 */
#include "games/bacay/ZQJackpotTimerView.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"

#include <algorithm>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }

constexpr const char* kStripFile = "icon/red_round_rect.png";
constexpr const char* kFont = "fonts/MyriadPro-Semibold.otf";
constexpr const char* kTickKey = "jackpot_countdown";
const engine::Color4B kTextColour(248, 231, 28, 255);

// Pads to at least two digits and cuts nothing: 7 gives "07", 100 stays "100".
std::string twoDigits(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

YWLabel* stripLabel(const std::string& text) {
    YWLabel* label = YWLabel::createWithTTF(text, kFont, ZQViewUtils::fontSizeForSize(16));
    if (label) label->setTextColor(kTextColour);
    return label;
}

}  // namespace

ZQJackpotTimerView* ZQJackpotTimerView::create() { return engine::createInitialised<ZQJackpotTimerView>(); }

bool ZQJackpotTimerView::init() {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(h(80), h(17)));
    background_ = ZQWidgetPictures::spriteOf(kStripFile, getContentSize());
    countdownLbl_ = stripLabel("00:00:00");
    openingLbl_ = stripLabel("Mở lúc: 00:00:00");
    if (!background_ || !countdownLbl_ || !openingLbl_) return false;
    addChild(background_);
    countdownLbl_->sizeToFit();
    ZQUtils::setHCenter(this, countdownLbl_);
    ZQUtils::setVCenter(this, countdownLbl_);
    ZQUtils::setY(countdownLbl_, ZQUtils::getY(countdownLbl_) + h(2));
    addChild(countdownLbl_);
    // This label carries its own strip picture, which widens with its text, while background_
    // keeps the fixed width.
    openingLbl_->setBackgroundImage(kStripFile);
    placeOpeningLbl();
    openingLbl_->setVisible(false);
    addChild(openingLbl_);
    return true;
}

void ZQJackpotTimerView::placeOpeningLbl() {
    // The fit comes first, since the strip's width is the fitted text plus 4 units. Run again for
    // each new text.
    openingLbl_->sizeToFit();
    openingLbl_->setContentSize(engine::Size(ZQUtils::getWidth(openingLbl_) + h(4), h(17)));
    openingLbl_->setCenterAlignment();
    ZQUtils::setHCenter(this, openingLbl_);
    ZQUtils::setVCenter(this, openingLbl_);
    ZQUtils::setY(openingLbl_, ZQUtils::getY(openingLbl_) + h(2));
}

bool ZQJackpotTimerView::getIsTicking() const { return isScheduled(kTickKey); }

void ZQJackpotTimerView::stopTick() { unschedule(kTickKey); }

void ZQJackpotTimerView::hideTimer() {
    setVisible(false);
    stopTick();
}

void ZQJackpotTimerView::showTimer() { setVisible(true); }

void ZQJackpotTimerView::updateAvailableUntil(const std::string& availableUntil) {
    if (availableUntil.empty()) return;
    const std::tm closing = ZQUtils::timeFromUTCDateStringFromServer(availableUntil);
    // A closing time already past counts as 0, which shows 00:00:00 and starts no schedule.
    remainingSeconds_ = std::max<int64_t>(0, ZQUtils::secondsUntilStringToTime(closing));
    updateView();
    // The old schedule goes first, so that a new time of 0 leaves none running and a later one
    // starts a full second from now.
    stopTick();
    if (remainingSeconds_ > 0) {
        schedule([this](float dt) { tick(dt); }, 1.0f, kTickKey);
    }
}

// Counts calls, not elapsed time: dt is ignored, and the clock is read again only by the next
// updateAvailableUntil.
void ZQJackpotTimerView::tick(float) {
    remainingSeconds_ = std::max<int64_t>(0, remainingSeconds_ - 1);
    updateView();
    if (remainingSeconds_ == 0) stopTick();
}

void ZQJackpotTimerView::updateView() {
    openingLbl_->setVisible(false);
    countdownLbl_->setVisible(true);
    // For 90061 seconds: 25 hours, then 61 left over makes 1 minute, then 1 second, shown as
    // 25:01:01.
    const int64_t hours = remainingSeconds_ / 3600;
    const int64_t minutes = (remainingSeconds_ - 3600 * hours) / 60;
    const int64_t seconds = remainingSeconds_ - 3600 * hours - 60 * minutes;
    countdownLbl_->setString(twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds));
}

void ZQJackpotTimerView::updateAvailableAt(const std::string& availableAt) {
    if (availableAt.empty()) return;
    openingLbl_->setVisible(true);
    countdownLbl_->setVisible(false);
    // A tick still running would call updateView, which hides the opening label and brings the
    // countdown back.
    stopTick();
    openingLbl_->setString("Mở lúc: " + availableAt);
    placeOpeningLbl();
}
