/*
 * Draws a chat bubble that takes its size from its text and removes itself after a delay.
 * initWithSize builds the background, tail and label, and updateData then fits them to each
 * message and restarts the countdown. The size given at creation matters beyond the first layout,
 * since it fixes the width at which later texts wrap.
 */
#include "social/chat/ZQMessageBubbleView.h"

#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "model/ZQMessage.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Log.h"
#include "engine/scene/ActionInstant.h"
#include "engine/scene/ActionInterval.h"
#include "engine/ui/CreateWith.h"

namespace {

float s(float value) { return ZQViewUtils::sizeForMinScale(value); }

constexpr float kMargin = 10;
constexpr float kTextInset = 15;
constexpr float kPointerOverlap = 8;
constexpr const char* kFont = "fonts/MyriadPro-Cond.otf";
constexpr float kFontSize = 26;

}  // namespace

ZQMessageBubbleView* ZQMessageBubbleView::create(const engine::Size& size) {
    return engine::createWith<ZQMessageBubbleView>(
        [&](ZQMessageBubbleView* bubble) { return bubble->initWithSize(size); });
}

bool ZQMessageBubbleView::initWithSize(const engine::Size& size) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    // A missing picture leaves an empty sprite of the size, so the bubble keeps its layout.
    background_ = YWScale9Sprite::create(kBackgroundFile);
    if (!background_) background_ = ZQWidgetPictures::spriteOf("", size);
    pointer_ = ZQWidgetPictures::spriteOf(kPointerFile, engine::Size(s(12), s(19)));
    label_ = YWLabel::createClipToBoundWithTTF("", kFont, ZQViewUtils::fontSizeForSize(kFontSize));
    if (!background_ || !pointer_ || !label_) return false;
    background_->setContentSize(size);
    label_->setTextColor(engine::Color4B(0, 0, 0, 255));
    label_->setCenterAlignment();
    // The wrapping inset is 15 a side while updateData pads by only 10. At a scale of 1, a bubble
    // created 200 wide wraps at 170, and a full line then makes it 190.
    label_->setMaxLineWidth(size.width - 2 * s(kTextInset));
    label_->sizeToFitForMultilineText();
    addChild(background_);
    addChild(pointer_);
    addChild(label_);
    return true;
}

void ZQMessageBubbleView::setMessage(ZQMessage* message) {
    // Only keeps the message. updateData shows the one it is given and does not read this one, so
    // a caller that wants both has to call both.
    if (message_.get() != message) message_.reset(message);
}

void ZQMessageBubbleView::updateData(ZQMessage* message) {
    if (!message) return;
    const float margin = s(kMargin);
    label_->setString(ZQUtils::cutLongString(message->getMessage().asString(), kShownBytes));
    label_->sizeToFitForMultilineText();
    const engine::Size text = label_->getContentSize();
    // At a scale of 1, a text of 100 x 30 gives a bubble of 120 x 50.
    const engine::Size bubble(text.width + 2 * margin, text.height + 2 * margin);
    setContentSize(bubble);
    background_->setContentSize(bubble);
    background_->setPosition(engine::Vec2::ZERO);
    // Centring uses the bubble's own size, so it has to come after setContentSize above.
    ZQUtils::setHCenter(this, label_);
    ZQUtils::setVCenter(this, label_);
    label_->setCenterAlignment();
    // At a scale of 1 with the background at 0, a tail 19 high gets y = 0 + 8 - 19 = -11: it
    // overlaps the bubble by 8 and hangs 11 below it.
    ZQUtils::setY(pointer_, ZQUtils::getY(background_) + s(kPointerOverlap) - ZQUtils::getHeight(pointer_));
    // The tail is measured from the right edge, so it has to move with each new width: at a scale
    // of 1, a bubble 120 wide puts it at x 90.
    ZQUtils::setX(pointer_, bubble.width - 3 * margin);
    // Ends the countdown of the message before; otherwise it would still run out and take the new
    // text away early.
    stopAllActions();
    engine::log("delayClenaup");
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds),
                                       engine::CallFunc::create([this] { hideMessageBubbleAfterATime(); }), nullptr));
}

void ZQMessageBubbleView::hideMessageBubbleAfterATime() {
    engine::log("cleanup");
    // Only detaches the bubble from its parent; whoever still retains it can add it again.
    removeFromParent();
}
