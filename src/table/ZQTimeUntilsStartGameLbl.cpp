/*
 * Shows a banner whose number falls in tenths of a second and is written rounded. It starts
 * hidden; updateTime with a nonzero time shows it and starts the timer, and each tick then lowers
 * the count and puts it into the format. Only updateTime with zero hides it and stops the timer.
 */
#include "table/ZQTimeUntilsStartGameLbl.h"

#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

#include <string>

namespace {

constexpr const char* kTickKey = "ZQTimeUntilsStartGameLbl.tick";

// Replaces the first integer conversion ("%d" or "%i") by the number's text; the format is never
// handed to printf.
std::string applyFormat(const std::string& format, const std::string& number) {
    // Testing i + 1 against the size keeps the look at the next character in range and skips an
    // empty format. "Start in %d s" with "5" becomes "Start in 5 s"; a format without a conversion
    // comes back unchanged.
    for (size_t i = 0; i + 1 < format.size(); ++i) {
        if (format[i] == '%' && (format[i + 1] == 'd' || format[i + 1] == 'i')) {
            return format.substr(0, i) + number + format.substr(i + 2);
        }
    }
    return format;
}

}  // namespace

ZQTimeUntilsStartGameLbl* ZQTimeUntilsStartGameLbl::create(const std::string& format) {
    return engine::createWith<ZQTimeUntilsStartGameLbl>(
        [&](ZQTimeUntilsStartGameLbl* banner) { return banner->initWithFormat(format); });
}

bool ZQTimeUntilsStartGameLbl::initWithFormat(const std::string& format) {
    if (!YWNode::init()) return false;
    format_ = format;
    setContentSize(engine::Size(ZQViewUtils::sizeForMaxScale(1015), ZQViewUtils::sizeForMaxScale(90)));
    label_ = YWLabel::createWithTTF(applyFormat(format_, "5"), "fonts/MyriadPro-BoldCond.otf",
                                    ZQViewUtils::fontSizeForSize(40));
    if (!label_) return false;
    label_->setBackgroundImage("icon/black_semi_bg.png");
    label_->setContentSize(getContentSize());
    label_->setHAlignment(engine::TextHAlignment::CENTER);
    label_->setCenterAlignment();
    ZQUtils::setHCenter(this, label_);
    ZQUtils::setVCenter(this, label_);
    addChild(label_);
    setVisible(false);
    return true;
}

std::string ZQTimeUntilsStartGameLbl::textFor(float seconds) const {
    return applyFormat(format_, ZQUtils::formatRoundedHalfAwayFromZero(seconds));
}

void ZQTimeUntilsStartGameLbl::updateTime(float seconds) {
    // remaining_ is left as it was here, so getRemaining does not turn to zero.
    if (seconds == 0) {
        setVisible(false);
        unschedule(kTickKey);
        return;
    }
    // The old timer goes first, so the new count begins with a full interval. The label keeps its
    // earlier text until the first tick: 12 becomes 11.9 and is written as "12".
    unschedule(kTickKey);
    setVisible(true);
    remaining_ = seconds;
    schedule([this](float dt) { tick(dt); }, 0.1f, kTickKey);
}

void ZQTimeUntilsStartGameLbl::tick(float dt) {
    remaining_ -= dt;
    label_->setString(textFor(remaining_));
}

void ZQTimeUntilsStartGameLbl::setTransparentBg(bool transparent) {
    label_->setBgImageTransparent(transparent);
    label_->setTextColor(engine::Color4B(255, 127, 0, 255));
}
