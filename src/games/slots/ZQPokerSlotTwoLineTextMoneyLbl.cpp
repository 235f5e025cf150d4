/*
 * Lays out the two-line caption: init() supplies the size and the background to the base class,
 * and the layoutLabels() override stacks the text over the amount.
 */
#include "games/slots/ZQPokerSlotTwoLineTextMoneyLbl.h"

#include "engine/scene/Creation.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQMoneyLabel.h"

namespace {

// The bottom bar's ratio: the screen's width, heights included.
float s(float value) { return ZQViewUtils::sizeForXSize(value); }

}  // namespace

ZQPokerSlotTwoLineTextMoneyLbl* ZQPokerSlotTwoLineTextMoneyLbl::create() {
    return engine::createInitialised<ZQPokerSlotTwoLineTextMoneyLbl>();
}

bool ZQPokerSlotTwoLineTextMoneyLbl::init() {
    return initWithLayout(engine::Size(s(180), s(80)), "icon/poker_slot/gold_double_line_text_bg.png");
}

// Each label is fitted before it is centred, since centring depends on its width. Running it again
// after a text change is harmless because every position is computed afresh.
void ZQPokerSlotTwoLineTextMoneyLbl::layoutLabels() {
    textLbl_->sizeToFit();
    ZQUtils::setHCenter(this, textLbl_);
    ZQUtils::setPaddingTop(this, textLbl_, s(8));
    moneyLbl_->sizeToFit();
    ZQUtils::setHCenter(this, moneyLbl_);
    ZQUtils::setY(moneyLbl_, 0);
}
