/*
 * Draws one event row and keeps its countdown running. updateView stores the event and fills the
 * row, while a timer that lives from onEnter to onExit has updateTimer rewrite the time left. The
 * layout runs from right to left: the countdown box is placed against the button, and the
 * description wraps in the space between the icon and whichever of the two is its neighbour. A
 * change in the box's width therefore leads back to placeDescription.
 */
#include "social/ZQEventCell.h"

#include "social/ZQSocialLooks.h"
#include "social/ZQSocialTexts.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQEvent.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/ui/CreateWith.h"

#include <algorithm>

namespace {

float h(float value) { return ZQViewUtils::sizeForXSize(value); }
float v(float value) { return ZQViewUtils::sizeForYSize(value); }

constexpr const char* kIconHolder = "icon/event_icon_holder.png";
constexpr const char* kTimerKey = "event_countdown";
constexpr std::size_t kMaxIconUrlLength = 2048;

}  // namespace

ZQEventCell* ZQEventCell::create(const engine::Size& size) {
    return engine::createWith<ZQEventCell>([&](ZQEventCell* cell) { return cell->initWithSize(size); });
}

bool ZQEventCell::isLoadableIconUrl(const std::string& url) {
    return url.size() <= kMaxIconUrlLength && (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0);
}

void ZQEventCell::setEvent(ZQEvent* event) {
    if (event_.get() != event) event_.reset(event);
}

bool ZQEventCell::initWithSize(const engine::Size& size) {
    if (!TableViewCell::init()) return false;
    setContentSize(size);
    icon_ = YWCircleSprite::create(engine::Size(h(97), h(97)), kIconHolder);
    titleLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kRegularFont, ZQSocialLooks::kFontSize, ZQSocialLooks::kNameColor);
    descLbl_ = ZQSocialLooks::label("", ZQSocialLooks::kRegularFont, ZQSocialLooks::kFontSize);
    button_ = ZQBtn::create(engine::Size(h(115), v(50)), "", "icon/yellow_btn.png");
    // The sample text gives placeCountdown something to measure before an event is set.
    countdownLbl_ = ZQSocialLooks::label("88:88:88", ZQSocialLooks::kFont, 32);
    countdownCaption_ = ZQSocialLooks::label("Thời gian còn:", ZQSocialLooks::kFont, ZQSocialLooks::kFontSize,
                                             ZQSocialLooks::kCaptionColor);
    separator_ = ZQSocialLooks::separator(engine::Size(h(905), h(46)));
    if (!icon_ || !titleLbl_ || !descLbl_ || !button_ || !countdownLbl_ || !countdownCaption_ || !separator_) {
        return false;
    }
    ZQUtils::setX(icon_, 0);
    ZQUtils::setPaddingTop(this, icon_, h(18));
    descLbl_->setMaxLineWidth(h(480));
    descLbl_->setHAlignment(engine::TextHAlignment::LEFT);
    descLbl_->setVAlignment(engine::TextVAlignment::CENTER);
    button_->getLabel()->setTextColor(engine::Color4B(0, 0, 0, 255));
    ZQUtils::setPaddingRight(this, button_, h(10));
    ZQUtils::setY(button_, h(35));
    countdownLbl_->set9SpriteBackgroundImage("icon/dark_cyan_round_corner.png");
    // Must follow the placing of the button, from which the countdown takes its height and its
    // right edge.
    placeCountdown();
    ZQUtils::setHCenter(this, separator_);
    ZQUtils::setY(separator_, 0);
    for (engine::Node* node : std::initializer_list<engine::Node*>{separator_, icon_, titleLbl_, descLbl_, button_,
                                                                    countdownLbl_, countdownCaption_}) {
        addChild(node);
    }
    return true;
}

// Call it after the label's text is set, because the box is sized from the label's width. In
// design units, a width of 90 gives max(112, 102) = 112, and one of 130 gives 142.
void ZQEventCell::placeCountdown() {
    // Hours are not wrapped at 24: a far end date gives a text wider than the box, which then grows
    // to the left rather than let the text run out of it.
    const float width = std::max(h(112), ZQUtils::getWidth(countdownLbl_) + h(12));
    countdownLbl_->setContentSize(engine::Size(width, v(48)));
    countdownLbl_->setCenterAlignment();
    ZQUtils::setY(countdownLbl_, ZQUtils::getY(button_));
    // The box needs its final width before it is placed left of the button, and the caption takes
    // its position from the box, so it comes last.
    ZQUtils::setNodeToTheLeftOfNode(button_, countdownLbl_, h(32));
    ZQUtils::setX(countdownCaption_, ZQUtils::getX(countdownLbl_));
    ZQUtils::setNodeAboveNode(countdownLbl_, countdownCaption_, v(10));
}

void ZQEventCell::updateView(ZQEvent* event) {
    setEvent(event);
    // Null releases the stored event but leaves the row's contents alone; the timer step and
    // placeDescription then return early.
    if (!event) return;
    const std::string url = event->getIconUrl().asString();
    if (!url.empty() && isLoadableIconUrl(url)) {
        icon_->setImageUrl(url);
    } else {
        // A reused row may still be loading the previous event's icon, which could otherwise
        // arrive later and cover the placeholder.
        icon_->cancelImageLoading();
        ZQUtils::setImage(icon_->getSprite(), kIconHolder);
    }
    // Titles and descriptions are the server's texts: shown, not logged.
    ZQSocialLooks::showText(titleLbl_, event->getDisplayTitle());
    ZQUtils::setNodeToTheRightOfNode(icon_, titleLbl_, h(20));
    ZQUtils::setPaddingTop(this, titleLbl_, v(18));
    button_->setText(event->getBtnText());
    ZQSocialLooks::fitCaption(button_, ZQSocialLooks::kFont, ZQSocialLooks::kFontSize);
    // Set before placeDescription, which picks its right-hand neighbour by this visibility. The
    // time itself is written by the next timer step.
    countdownLbl_->setVisible(event->getHasEndDate());
    countdownCaption_->setVisible(event->getHasEndDate());
    placeDescription();
}

void ZQEventCell::onEnter() {
    TableViewCell::onEnter();
    // The callback captures this row, so onExit removes it again under the same key.
    schedule([this](float elapsed) { updateTimer(elapsed); }, kTimerInterval, kTimerKey);
}

void ZQEventCell::onExit() {
    unschedule(kTimerKey);
    TableViewCell::onExit();
}

void ZQEventCell::placeDescription() {
    if (!event_) return;
    // Wrapped at 480, or short of the countdown or the button when these come closer.
    const float left = ZQUtils::getMaxX(icon_) + h(20);
    engine::Node* beside = countdownLbl_->isVisible() ? static_cast<engine::Node*>(countdownLbl_) : button_;
    // Example in design units: an icon ending at 97 gives left = 117. A neighbour at x 430 leaves
    // 430 - 117 - 10 = 303, which is used; one at 800 leaves 673, cut to 480; one at 200 leaves
    // 73, raised to 100.
    descLbl_->setMaxLineWidth(std::max(h(100), std::min(h(480), ZQUtils::getX(beside) - left - h(10))));
    ZQSocialLooks::showText(descLbl_, event_->getDisplayDescription());  // left-aligned over its wrapping width
    ZQUtils::setX(descLbl_, left);
    ZQUtils::setNodeUnderNode(titleLbl_, descLbl_, 0);
}

void ZQEventCell::updateTimer(float) {
    if (!event_ || !event_->getHasEndDate()) return;
    const std::string text = ZQSocialTexts::countdownText(event_->getEndDate());
    // The timer steps about 20 times a second, so an unchanged text leaves before any label or
    // layout work.
    if (text == lastCountdownText_) return;
    lastCountdownText_ = text;
    const float width = ZQUtils::getWidth(countdownLbl_);
    ZQSocialLooks::showText(countdownLbl_, text);
    placeCountdown();
    // Rewrapping the description is needed only when the box has become wider or narrower, since
    // its left edge limits the wrapping width.
    if (ZQUtils::getWidth(countdownLbl_) != width) placeDescription();
}
