/*
 * Builds a column of number labels and turns a tap or the release of a held press into one
 * delegate call with the count. A tap carries its count in the closure made by init, while a
 * release looks for the label under the point and reads the count from its text.
 */
#include "games/slots/ZQPokerSlotAutoSpinSelectView.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"
#include "games/slots/ZQPokerSlotAutoSpinSelectViewDelegate.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

namespace {

// The bottom bar's ratio: the screen's width, heights included.
float s(float value) { return ZQViewUtils::sizeForXSize(value); }

// With a step of 40 + 18 = 58 the labels start at 18, 76, 134, 192 and 250, and the last ends at
// 290 of the 310 high view. A sixth count would need a taller view.
constexpr float kFirstY = 18;
constexpr float kLabelHeight = 40;
constexpr float kGap = 18;

}  // namespace

const std::vector<int32_t>& ZQPokerSlotAutoSpinSelectView::counts() {
    static const std::vector<int32_t> values = {5, 25, 50, 100, 500};
    return values;
}

ZQPokerSlotAutoSpinSelectView* ZQPokerSlotAutoSpinSelectView::create() {
    return engine::createInitialised<ZQPokerSlotAutoSpinSelectView>();
}

bool ZQPokerSlotAutoSpinSelectView::init() {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(s(180), s(310)));
    YWSprite* background = ZQSlotPictures::sprite("icon/poker_slot/auto_spin_select_bg.png", getContentSize());
    if (!background) return false;
    addChild(background);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    float y = s(kFirstY);
    for (int32_t count : counts()) {
        YWLabel* label =
            YWLabel::createWithTTF(std::to_string(count), "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(40));
        if (!label) return false;
        label->setContentSize(engine::Size(s(145), s(kLabelHeight)));
        label->setCenterAlignment();
        ZQUtils::setHCenter(this, label);
        ZQUtils::setY(label, y);
        y += s(kLabelHeight + kGap);
        // The count is captured by value, as the loop variable is gone when the tap comes.
        ZQUtils::addTapForNode(label, dispatcher, [this, count](engine::Touch* touch, engine::Event* event) {
            return didPressNumber(touch, event, count);
        });
        addChild(label);
        numberLbls_.pushBack(label);
    }
    return true;
}

bool ZQPokerSlotAutoSpinSelectView::didPressNumber(engine::Touch*, engine::Event*, int32_t count) {
    // While the picker is not marked as showing, a tap is still consumed but tells the delegate
    // nothing.
    if (isShowing_ && delegate_) delegate_->didPressNumber(this, count);
    return true;
}

void ZQPokerSlotAutoSpinSelectView::didReleaseHoldAt(const engine::Vec2& point) {
    // The labels' rectangles are in the picker's own coordinates, so the scene point is converted
    // before the test.
    const engine::Vec2 local = convertToNodeSpace(point);
    for (YWLabel* label : numberLbls_) {
        if (!ZQUtils::getRect(label).containsPoint(local)) continue;
        // The text must start with the number: "x25" would be read as 0.
        const int32_t count = static_cast<int32_t>(std::strtol(label->getString().c_str(), nullptr, 10));
        if (delegate_) delegate_->didPressNumber(this, count);
        return;
    }
}
