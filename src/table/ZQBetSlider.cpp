/*
 * Lets a knob be dragged between stops, each standing for a bet. bets_ and stopPositions_ are
 * filled together, from the top stop down, and share their indexes. A drag goes from knobMoved
 * through ZQBetCap::chooseBet to moveKnobToStop and then the delegate; setBet goes through
 * updateView, without the cap check and without telling the delegate.
 */
#include "table/ZQBetSlider.h"

#include "table/ZQBetCap.h"
#include "table/ZQBetSliderDelegate.h"
#include "table/ZQBetTipView.h"
#include "table/ZQTablePictures.h"

#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/base/Log.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Touch.h"
#include "engine/ui/CreateWith.h"

#include <algorithm>

namespace {

float v(float value) {
    return ZQViewUtils::sizeForYSize(value);
}

}  // namespace

ZQBetSlider* ZQBetSlider::create(const std::vector<int64_t>& bets, const std::string& currencyType) {
    return engine::createWith<ZQBetSlider>(
        [&](ZQBetSlider* slider) { return slider->initWithBets(bets, currencyType); });
}

bool ZQBetSlider::initWithBets(const std::vector<int64_t>& bets, const std::string& currencyType) {
    if (bets.empty() || !YWNode::init()) {
        return false;
    }
    currencyType_ = currencyType;
    const float length = v(428);
    setContentSize(engine::Size(v(57), length));
    bar_ = ZQWidgetPictures::spriteOf("icon/bet_line.png", engine::Size(v(57), length));
    highlightLine_ = ZQTablePictures::scale9Of("icon/select_bet_line_sprite.png", engine::Size(v(55), 0));
    knob_ = YWNode::create();
    YWSprite* knobPicture = ZQWidgetPictures::spriteOf("icon/bet_slider_icon.png", engine::Size(v(56), v(110)));
    tip_ = ZQBetTipView::create(currencyType);
    if (!bar_ || !highlightLine_ || !knob_ || !knobPicture || !tip_) {
        return false;
    }
    ZQUtils::setHCenter(this, bar_);
    ZQUtils::setVCenter(this, bar_);
    addChild(bar_);
    ZQUtils::setHCenter(this, highlightLine_);
    ZQUtils::setY(highlightLine_, 0);
    addChild(highlightLine_);

    const float margin = v(24);
    // Five bets at a length of 428 give (428 - 48) / 4 = 95, so the stops lie at 404, 309, 214,
    // 119 and 24. A single bet gets step 0, which avoids a division by zero, and its stop at 404.
    const float step = bets.size() > 1 ? (length - 2 * margin) / static_cast<float>(bets.size() - 1) : 0;
    float position = length - margin;
    for (auto bet = bets.rbegin(); bet != bets.rend(); ++bet) {
        bets_.push_back(*bet);
        stopPositions_.push_back(position);
        position -= step;
    }
    selectedBet_ = bets_.front();

    knob_->setContentSize(engine::Size(v(56), v(110)));
    ZQUtils::setHCenter(this, knob_);
    ZQUtils::setVCenter(this, knob_);
    addChild(knob_);
    knob_->addChild(knobPicture);
    ZQUtils::setNodeToTheLeftOfNode(knob_, tip_, v(30));
    ZQUtils::setVCenterSameWithNode(knob_, tip_);
    addChild(tip_);

    ZQBetCap::attachKnobListener(knob_, [this](engine::Touch* touch) { knobMoved(touch); });
    updateView();
    return true;
}

void ZQBetSlider::setMaxMin(int64_t moneyLimit, ZQGame* game) {
    // Until this is called, limit 0 and no game let each bet pass; a new limit does not recheck
    // the selected bet.
    moneyLimit_ = moneyLimit;
    game_ = game;
}

void ZQBetSlider::setBet(int64_t bet) {
    selectedBet_ = bet;
    updateView();
}

int64_t ZQBetSlider::getNextPossibleBet() const {
    const auto found = std::find(bets_.begin(), bets_.end(), selectedBet_);
    if (found == bets_.end()) {
        return bets_.back();
    }
    return found == bets_.begin() ? selectedBet_ : *(found - 1);
}

void ZQBetSlider::moveKnobToStop(int index) {
    const float stop = stopPositions_[static_cast<std::size_t>(index)];
    ZQUtils::setYCenter(knob_, stop);
    ZQUtils::setHeight(highlightLine_, stop);
    ZQUtils::setVCenterSameWithNode(knob_, tip_);
    tip_->updateView(selectedBet_);
}

void ZQBetSlider::updateView() {
    const std::vector<int64_t> bets(bets_.begin(), bets_.end());
    // A bet that is no stop puts the knob at the closest stop, while the tip is still given the
    // bet itself.
    moveKnobToStop(ZQUtils::getClosestPossibleBetIndex(selectedBet_, bets));
    engine::log("updatebet %ld", static_cast<long>(selectedBet_));
}

void ZQBetSlider::knobMoved(engine::Touch* touch) {
    // Only the top is clamped; a position below 0 is still nearest to the lowest stop.
    const float position = std::min(convertToNodeSpace(touch->getLocation()).y, getContentSize().height);
    int64_t candidate = 0;
    // getNextPossibleBet still works from the old selection here. With 500 selected among 100,
    // 500, 1000 and 5000, a drag to a refused 5000 falls back to 1000; if that is refused too,
    // knob and bet stay.
    if (!ZQBetCap::chooseBet(stopPositions_, bets_, position, getNextPossibleBet(), moneyLimit_, game_, &candidate)) {
        return;
    }
    selectedBet_ = candidate;
    // The candidate is in bets_ in every case: it is a stop's own bet or one that
    // getNextPossibleBet took from the list.
    const auto index = std::find(bets_.begin(), bets_.end(), candidate) - bets_.begin();
    moveKnobToStop(static_cast<int>(index));
    if (delegate_) {
        delegate_->sliderDidChange(this, selectedBet_);
    }
}
