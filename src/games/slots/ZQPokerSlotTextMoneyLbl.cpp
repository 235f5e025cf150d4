/*
 * Shows a caption at the left and an amount at the right of a background picture. Both updateView
 * and the money label's position callback end in layoutLabels, which measures the two labels
 * afresh and places them within the content size.
 */
#include "games/slots/ZQPokerSlotTextMoneyLbl.h"

#include "engine/scene/Creation.h"
#include "games/slots/ZQSlotLayout.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQMoneyLabel.h"

namespace {

// The bottom bar's ratio: the screen's width, heights included.
float s(float value) { return ZQViewUtils::sizeForXSize(value); }

}  // namespace

ZQPokerSlotTextMoneyLbl* ZQPokerSlotTextMoneyLbl::create() {
    return engine::createInitialised<ZQPokerSlotTextMoneyLbl>();
}

bool ZQPokerSlotTextMoneyLbl::init() {
    return initWithLayout(engine::Size(s(180), s(48)), "icon/poker_slot/gold_text_bg.png");
}

// The labels are laid out from the given size, so a caption of another width needs no other code.
bool ZQPokerSlotTextMoneyLbl::initWithLayout(const engine::Size& size, const char* background) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    YWSprite* picture = ZQSlotPictures::sprite(background, size);
    textLbl_ = YWLabel::createWithTTF("", "fonts/MyriadPro-Cond.otf", ZQViewUtils::fontSizeForSize(25));
    moneyLbl_ = ZQMoneyLabel::createWithTTF("0", "fonts/MyriadPro-BoldCond.otf", ZQViewUtils::fontSizeForSize(30));
    if (!picture || !textLbl_ || !moneyLbl_) return false;
    addChild(picture);
    textLbl_->setTextColor(engine::Color4B(251, 217, 93, 255));
    addChild(textLbl_);
    // Set only once both labels exist, because the callback lays out both.
    moneyLbl_->setDelegate(this);
    addChild(moneyLbl_);
    layoutLabels();
    return true;
}

void ZQPokerSlotTextMoneyLbl::updateView(const std::string& text, int64_t amount) {
    textLbl_->setString(text);
    moneyLbl_->setMoney(amount);
    layoutLabels();
}

void ZQPokerSlotTextMoneyLbl::didChangePosition(ZQMoneyLabel*) {
    layoutLabels();
}

// A text and an amount wider than the caption share its width rather than overlap, and keep a
// space's width apart so that they read as a caption and its amount.
void ZQPokerSlotTextMoneyLbl::layoutLabels() {
    // Both labels are measured at their natural size first; the share below is computed from these
    // widths.
    textLbl_->sizeToFit();
    moneyLbl_->sizeToFit();
    // What remains after the left margin of 8, the right margin of 10 and the gap.
    const float room = getContentSize().width - s(8 + 10 + kGap);
    const float textWidth = textLbl_->getContentSize().width;
    const float moneyWidth = moneyLbl_->getContentSize().width;
    // With room 100 and widths 50 and 75 the share is 100 / 125 = 0.8, giving 40 and 60. Labels
    // that fit keep a share of 1.
    const float share = textWidth + moneyWidth > room ? room / (textWidth + moneyWidth) : 1.f;
    ZQSlotLayout::fitWidth(textLbl_, textWidth * share);
    const float shownMoney = ZQSlotLayout::fitWidth(moneyLbl_, moneyWidth * share);
    ZQUtils::setX(textLbl_, s(8));
    ZQUtils::setY(textLbl_, (getContentSize().height - textLbl_->getContentSize().height * share) / 2);
    // Placed by the width actually shown, so the amount ends at the right margin even when
    // narrowed.
    ZQUtils::setX(moneyLbl_, getContentSize().width - s(10) - shownMoney);
    ZQUtils::setY(moneyLbl_, (getContentSize().height - moneyLbl_->getContentSize().height * share) / 2);
}
