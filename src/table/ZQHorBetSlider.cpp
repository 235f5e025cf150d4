/*
 * Maps the place of a knob on a bar to one bet of a fixed list. The bets and their stop positions
 * are parallel lists, filled once at creation and matched by index. A touch on the knob is turned
 * into a candidate bet by ZQBetCap; if one is granted it is stored, the knob snaps to its stop and
 * the delegate is told. A bet set from code moves the knob too, but the delegate does not hear of
 * it.
 */
#include "table/ZQHorBetSlider.h"

#include "table/ZQBetCap.h"
#include "table/ZQHorBetSliderDelegate.h"

#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Touch.h"
#include "engine/ui/CreateWith.h"

#include <algorithm>

ZQHorBetSlider* ZQHorBetSlider::create(const engine::Size& size, const std::string& barFile,
                                       const std::string& knobFile, const std::vector<int64_t>& bets) {
    return engine::createWith<ZQHorBetSlider>(
        [&](ZQHorBetSlider* slider) { return slider->initWithBets(size, barFile, knobFile, bets); });
}

bool ZQHorBetSlider::initWithBets(const engine::Size& size, const std::string& barFile, const std::string& knobFile,
                                  const std::vector<int64_t>& bets) {
    // An empty list is refused because the first bet is selected below and updateView needs at
    // least one stop.
    if (bets.empty() || !YWNode::init()) {
        return false;
    }
    setContentSize(size);
    YWSprite* packaged = YWSprite::create(barFile);
    const float barHeight = packaged ? packaged->getContentSize().height : size.height;
    bar_ = packaged ? packaged : ZQWidgetPictures::spriteOf(barFile, size);
    knob_ = ZQWidgetPictures::spriteOf(knobFile, engine::Size(size.height, size.height));
    if (!bar_ || !knob_) {
        return false;
    }
    bar_->setContentSize(engine::Size(size.width, barHeight));
    ZQUtils::setVCenter(this, bar_);
    addChild(bar_);
    ZQUtils::setHCenter(this, knob_);
    ZQUtils::setVCenter(this, knob_);
    addChild(knob_);
    bets_ = bets;
    selectedBet_ = bets_.front();
    // The stops span the full width, ends included: four bets on a width of 300 give a step of 100
    // and stops at 0, 100, 200 and 300. A single bet would divide by zero, so it gets step 0 and
    // one stop at 0.
    const float step = bets.size() > 1 ? size.width / static_cast<float>(bets.size() - 1) : 0;
    for (std::size_t i = 0; i < bets.size(); ++i) {
        stopPositions_.push_back(static_cast<float>(i) * step);
    }

    ZQBetCap::attachKnobListener(knob_, [this](engine::Touch* touch) { knobMoved(touch); });
    updateView();
    return true;
}

void ZQHorBetSlider::setMinMax(int64_t moneyLimit, ZQGame* game) {
    moneyLimit_ = moneyLimit;
    game_ = game;
}

void ZQHorBetSlider::setBet(int64_t bet) {
    selectedBet_ = bet;
    updateView();
}

int64_t ZQHorBetSlider::getNextPossibleBet() const {
    const auto found = std::find(bets_.begin(), bets_.end(), selectedBet_);
    // A selected bet that is not in the list has no neighbour, so it is returned unchanged, as the
    // last one is.
    if (found == bets_.end() || found + 1 == bets_.end()) {
        return selectedBet_;
    }
    return *(found + 1);
}

void ZQHorBetSlider::updateView() {
    const std::vector<int64_t> bets(bets_.begin(), bets_.end());
    const int index = ZQUtils::getClosestPossibleBetIndex(selectedBet_, bets);
    ZQUtils::setXCenter(knob_, stopPositions_[static_cast<std::size_t>(index)]);
}

void ZQHorBetSlider::knobMoved(engine::Touch* touch) {
    // A touch past the right end counts as the right edge.
    const float position = std::min(convertToNodeSpace(touch->getLocation()).x, getContentSize().width);
    int64_t candidate = 0;
    if (!ZQBetCap::chooseBet(stopPositions_, bets_, position, getNextPossibleBet(), moneyLimit_, game_, &candidate)) {
        return;
    }
    // Stored before updateView, which places the knob from selectedBet_.
    selectedBet_ = candidate;
    updateView();
    if (delegate_) {
        delegate_->sliderDidChange(this, selectedBet_);
    }
}
