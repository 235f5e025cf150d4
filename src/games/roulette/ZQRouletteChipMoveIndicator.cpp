/*
 * Wraps one chip view in a node of the requested size and centres it there, so that moving the
 * node moves the chip and its amount together. The chip is a child of the node.
 */
#include "games/roulette/ZQRouletteChipMoveIndicator.h"

#include "games/roulette/ZQRouletteChipView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

ZQRouletteChipMoveIndicator* ZQRouletteChipMoveIndicator::create(const engine::Size& size, ZQRouletteChipColor color,
                                                                 int64_t amount, int64_t minBet,
                                                                 ZQRouletteGame* game) {
    return engine::createWith<ZQRouletteChipMoveIndicator>(
        [&](ZQRouletteChipMoveIndicator* indicator) { return indicator->init(size, color, amount, minBet, game); });
}

bool ZQRouletteChipMoveIndicator::init(const engine::Size& size, ZQRouletteChipColor color, int64_t amount,
                                       int64_t minBet, ZQRouletteGame* game) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const float side = ZQViewUtils::sizeForXSize(40);
    chip_ = ZQRouletteChipView::create(engine::Size(side, side), color, game);
    if (!chip_) return false;
    // The empty set is enough because showTip does not read the numbers. A blue chip writes the
    // amount on itself; a chip of another colour only stores it.
    chip_->showTip(amount, {}, minBet);
    ZQUtils::setHCenter(this, chip_);
    ZQUtils::setVCenter(this, chip_);
    addChild(chip_);
    return true;
}
