/*
 * Shows either a countdown to the free bonus or the invitation to claim it. A bonus arrives
 * through playerManagerTimeBonusDidChange, which restarts the count from its timeLeft; a scheduled
 * tick then adds the elapsed time in updateView. Both paths end in redraw, which asks the bonus
 * whether it can be received and shows the matching group. Ticks that come before the first bonus
 * do nothing.
 */
#include "shop/rewards/ZQTimeBonusBtn.h"

#include "shop/ZQShopViews.h"

#include "kit/YWLabel.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQTimeBonus.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Creation.h"
#include "engine/scene/actions/CallFunc.h"
#include "engine/scene/actions/DelayTime.h"
#include "engine/scene/actions/Sequence.h"

#include <cstdint>
#include <limits>

using engine::Size;

namespace {

constexpr const char* kTickKey = "time_bonus_tick";

float x(float design) { return ZQViewUtils::sizeForXSize(design); }

// Pads 7 to "07" and leaves longer numbers whole, so 123 hours stay "123".
std::string twoDigits(int64_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

ZQTimeBonusBtn* ZQTimeBonusBtn::create() {
    return engine::createInitialised<ZQTimeBonusBtn>();
}

bool ZQTimeBonusBtn::init() {
    if (!YWNode::init()) return false;
    const Size size(x(245), x(44));
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Color4B yellow(255, 255, 0, 255);
    countdownGroup_ = YWNode::create();
    claimGroup_ = YWNode::create();
    YWLabel* free = ZQShopViews::createLabel("FREE", ZQShopViews::kButtonFont, 36, yellow);
    YWLabel* bonus = ZQShopViews::createLabel("BONUS", ZQShopViews::kButtonFont, 36);
    countdownLabel_ = ZQShopViews::createLabel("00:00:00", ZQShopViews::kButtonFont, 30, yellow);
    YWLabel* claim = ZQShopViews::createLabel("Nhận FREE BONUS", ZQShopViews::kButtonFont, 36,
                                              engine::Color4B(0, 255, 0, 255));
    if (!countdownGroup_ || !claimGroup_ || !free || !bonus || !countdownLabel_ || !claim) return false;
    // Both groups cover the whole button and lie over each other; redraw keeps exactly one of them
    // visible.
    for (YWNode* group : {countdownGroup_, claimGroup_}) {
        group->setContentSize(size);
        addChild(group);
    }
    countdownGroup_->addChild(free);
    ZQUtils::setNodeToTheRightOfNode(free, bonus, x(5));
    ZQUtils::setY(bonus, 0);
    countdownGroup_->addChild(bonus);
    ZQUtils::setX(countdownLabel_, x(110));
    // Starts 5 design units below the top of "BONUS", which sets the two lines close together.
    ZQUtils::setY(countdownLabel_, ZQUtils::getMaxY(bonus) - x(5));
    countdownGroup_->addChild(countdownLabel_);
    ZQUtils::setX(claim, 0);
    ZQUtils::setVCenter(claimGroup_, claim);
    claimGroup_->addChild(claim);
    claimGroup_->setVisible(false);
    schedule([this](float dt) { updateView(dt); }, kTickSeconds, kTickKey);
    return true;
}

void ZQTimeBonusBtn::onEnter() {
    YWNode::onEnter();
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    players->addObserver(this);
    // Applies the bonus the manager already has, since a change made while the button was off
    // screen wasn't heard. A null one is ignored and leaves the button as it is.
    playerManagerTimeBonusDidChange(players->getTimeBonus());
}

void ZQTimeBonusBtn::onExit() {
    ZQPlayerManager::forgetObserver(this);
    YWNode::onExit();
}

void ZQTimeBonusBtn::playerManagerTimeBonusDidChange(ZQTimeBonus* timeBonus) {
    if (!timeBonus) return;
    setVisible(true);
    setTimeBonus(timeBonus);
    // The start value and the elapsed time are reset together. When the same object is announced
    // again, its timeLeft has already been lowered by updateView: 90 seconds after 30 counted
    // gives 60, and the count goes on from there.
    countFrom_ = timeBonus->timeLeft;
    counted_ = 0;
    redraw();
}

void ZQTimeBonusBtn::updateView(float dt) {
    if (!timeBonus_) return;
    counted_ += dt;
    // Lowering the float itself by dt loses a little at every tick once the count is large.
    timeBonus_->timeLeft = static_cast<float>(countFrom_ - counted_);
    redraw();
}

// Needs timeBonus_ to be set; both callers make sure of it.
void ZQTimeBonusBtn::redraw() {
    const bool receivable = timeBonus_->isReceivable();
    countdownGroup_->setVisible(!receivable);
    claimGroup_->setVisible(receivable);
    if (receivable) return;
    const std::string text = countdownText(countFrom_ - counted_);
    // The label is touched only when its text differs, so ticks within the same second cost no new
    // layout.
    if (text != countdownLabel_->getString()) ZQShopViews::setLabelText(countdownLabel_, text);
}

// Fractions are cut off, not rounded. 3725.9 seconds give 1 hour, then 125.9 / 60 gives 2 minutes,
// and the 5.9 left give 5 seconds: "(01:02:05)".
std::string ZQTimeBonusBtn::countdownText(double secondsLeft) {
    // From 2^63 hours on (about 3.3e22 seconds, and an infinity) the hours no longer fit the count:
    // the text stays at the greatest it can write.
    if (secondsLeft / 3600 >= 9223372036854775808.0) {
        return "(" + std::to_string(std::numeric_limits<int64_t>::max()) + ":59:59)";
    }
    // Converting a double too large for int64_t is undefined in C++, so the check above has to
    // come before this cast.
    const int64_t hours = static_cast<int64_t>(secondsLeft / 3600);
    const int64_t minutes = static_cast<int64_t>((secondsLeft - static_cast<double>(hours) * 3600) / 60);
    const int64_t seconds =
        static_cast<int64_t>(secondsLeft - static_cast<double>(hours) * 3600 - static_cast<double>(minutes) * 60);
    return "(" + twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds) + ")";
}

void ZQTimeBonusBtn::runTapAnimation() {
    // Cleans up 0.2 seconds after the tap. The closing nullptr marks the end of the action list
    // and must stay last.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.2f),
                                       engine::CallFunc::create([this] { cleanupTapAnimation(); }), nullptr));
}

ZQTimeBonusBtn::~ZQTimeBonusBtn() = default;
