/*
 * Draws a line of text centred on a fixed background picture and centres it again whenever the
 * multiplier changes.
 */
#include "games/slots/ZQPokerSlotMultipleView.h"

#include "engine/scene/Creation.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

ZQPokerSlotMultipleView* ZQPokerSlotMultipleView::create() {
    return engine::createInitialised<ZQPokerSlotMultipleView>();
}

bool ZQPokerSlotMultipleView::init() {
    if (!YWNode::init()) return false;
    // Both sides use the width ratio, so the badge keeps its 188 to 54 shape.
    const engine::Size size(ZQViewUtils::sizeForXSize(188), ZQViewUtils::sizeForXSize(54));
    setContentSize(size);
    YWSprite* background = ZQSlotPictures::sprite("icon/poker_slot/poker_slot_multiple_lbl.png", size);
    label_ = YWLabel::createWithTTF("THẮNG", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(32));
    if (!background || !label_) return false;
    addChild(background);
    label_->setTextColor(engine::Color4B(255, 236, 0, 255));
    addChild(label_);
    label_->sizeToFit();
    ZQUtils::setHCenter(this, label_);
    ZQUtils::setVCenter(this, label_);
    return true;
}

// The number is printed as given, 1 included; nothing here hides the badge.
void ZQPokerSlotMultipleView::updateView(int64_t multiple) {
    label_->setString("THẮNG x" + std::to_string(multiple));
    // Going from x2 to x10 widens the text, so it is measured again before centring; otherwise the
    // old size would set its place.
    label_->sizeToFit();
    ZQUtils::setHCenter(this, label_);
    ZQUtils::setVCenter(this, label_);
}
