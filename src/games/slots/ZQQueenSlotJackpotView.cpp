/*
 * Shows the jackpot of the game's tier as one animated money label. updateData() starts the
 * animation, and each position callback from the label runs placeLabel() again, so the text stays
 * in place as its width changes.
 */
#include "games/slots/ZQQueenSlotJackpotView.h"

#include "engine/scene/Creation.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQMoneyLabel.h"

namespace {

// The top bar's width ratio, as the bar itself takes.
float s(float value) { return ZQViewUtils::sizeForXSize(value); }

}  // namespace

ZQQueenSlotJackpotView* ZQQueenSlotJackpotView::create() {
    return engine::createInitialised<ZQQueenSlotJackpotView>();
}

bool ZQQueenSlotJackpotView::init() {
    if (!YWNode::init()) return false;
    setContentSize(engine::Size(s(259), s(81)));
    moneyLbl_ = ZQMoneyLabel::createWithBMFont("0", "fonts/goldenfont.fnt");
    if (!moneyLbl_) return false;
    // The view is the label's delegate, which is how didChangePosition() reaches it.
    moneyLbl_->setDelegate(this);
    moneyLbl_->setScale(ZQViewUtils::fontSizeForSize(60) / 72);
    addChild(moneyLbl_);
    placeLabel();
    return true;
}

// A null game leaves the amount already shown.
void ZQQueenSlotJackpotView::updateData(ZQSlotGame* game) {
    if (!game) return;
    moneyLbl_->runAnimation(tierOf(game).amount, "JACKPOT");
}

// Fits the label to its present text before placing it. The negative x puts its start 120 design
// units left of this view's own edge.
void ZQQueenSlotJackpotView::placeLabel() {
    moneyLbl_->sizeToFit();
    ZQUtils::setPaddingTop(this, moneyLbl_, s(60));
    ZQUtils::setX(moneyLbl_, s(-120));
}

void ZQQueenSlotJackpotView::didChangePosition(ZQMoneyLabel*) {
    placeLabel();
}
