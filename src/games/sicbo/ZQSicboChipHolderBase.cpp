/*
 * Builds a row of chip views and keeps one amount selected. initChips copies the model's chip
 * values, makes the views and gives the row to the derived class's window before the first
 * selection, because selecting calls didSelect, which may scroll that window. Taps and the money
 * rule both end in chipPressed, the one place that moves the ring and changes the amount.
 */
#include "games/sicbo/ZQSicboChipHolderBase.h"

#include "engine/scene/Director.h"
#include "games/sicbo/ZQSicboGame.h"
#include "kit/YWSprite.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "table/ZQRouletteBigChipView.h"
#include "util/ZQUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include <algorithm>

bool ZQSicboChipHolderBase::initChips(ZQSicboGame* game, size_t shown, const Geometry& geometry,
                                      const std::function<void(YWNode* row)>& attachRow) {
    game_ = game;
    if (game) chipValues_ = game->getChipValues();
    const size_t count = std::min(shown, chipValues_.size());
    // With three chips 66 wide, margin 10 and gap 14 the row is 20 + 198 + 28 = 246. The test for
    // zero matters because count is unsigned and count - 1 would wrap.
    const float rowWidth =
        2 * geometry.margin + count * geometry.chip.width + (count > 0 ? (count - 1) * geometry.gap : 0.f);
    chipRow_ = YWNode::create();
    marker_ = YWNode::create();
    YWSprite* ring = ZQWidgetPictures::spriteOf("icon/xd_chip_outline.png",
                                                engine::Size(geometry.markerSide, geometry.markerSide));
    if (!chipRow_ || !marker_ || !ring) return false;
    chipRow_->setContentSize(engine::Size(rowWidth, geometry.rowHeight));
    marker_->setContentSize(ring->getContentSize());
    marker_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    marker_->addChild(ring);
    // Added before the chips so that it is drawn beneath them.
    chipRow_->addChild(marker_);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (size_t i = 0; i < count; ++i) {
        const int64_t amount = chipValues_[i];
        ZQRouletteBigChipView* chip =
            ZQRouletteBigChipView::create(geometry.chip, amount, game->getChipFileNameFromBetAmount(amount));
        if (!chip) return false;
        chip->setName("chip_" + std::to_string(amount));
        chipRow_->addChild(chip);
        ZQUtils::setX(chip, geometry.margin + i * (geometry.chip.width + geometry.gap));
        ZQUtils::setVCenter(chipRow_, chip);
        ZQUtils::addTapForNodeInScrollView(chip, dispatcher,
                                           [this, chip, amount](engine::Touch* touch, engine::Event* event) {
                                               return acceptsTap(touch) && chipPressed(touch, event, chip, amount);
                                           });
        chipViews_.emplace(amount, chip);
    }
    attachRow(chipRow_);
    // Without chips firstSelection gives 0, chipOf finds nothing and the amount stays 0.
    if (ZQRouletteBigChipView* first = chipOf(firstSelection())) chipPressed(nullptr, nullptr, first, first->getAmount());
    setSelectedChipFromMoney();
    return true;
}

int64_t ZQSicboChipHolderBase::firstSelection() const { return chipValues_.empty() ? 0 : chipValues_.front(); }

ZQRouletteBigChipView* ZQSicboChipHolderBase::chipOf(int64_t amount) const {
    const auto chip = chipViews_.find(amount);
    return chip == chipViews_.end() ? nullptr : chip->second;
}

bool ZQSicboChipHolderBase::chipPressed(engine::Touch*, engine::Event*, ZQRouletteBigChipView* chipView,
                                        int64_t amount) {
    if (!chipView) return false;
    ZQUtils::setHCenterSameWithNode(chipView, marker_);
    ZQUtils::setVCenterSameWithNode(chipView, marker_);
    currentChipAmount_ = amount;
    didSelect();
    return true;
}

// A balance equal to a chip covers it; below every chip the first one stays the choice.
int64_t ZQSicboChipHolderBase::moneyCandidate(int64_t balance) const {
    // Relies on ascending chip values, as the loop stops at the first one above the balance. With
    // chips 100, 500 and 1000, a balance of 700 gives 500, and 50 gives 100.
    int64_t candidate = 0;
    for (int64_t chip : chipValues_) {
        if (chip > balance) break;
        candidate = chip;
    }
    if (candidate == 0 && !chipValues_.empty()) candidate = chipValues_.front();
    return candidate;
}

void ZQSicboChipHolderBase::setSelectedChipFromMoney() {
    ZQPlayer* player = ZQPlayerManager::getInstance()->getPlayer();
    // Without a player or a game the balance counts as 0, which leads to the lowest choice.
    const int64_t balance = player && game_ ? player->getMoney(game_->getCurrencyType()) : 0;
    const int64_t candidate = moneyCandidate(balance);
    if (candidate < currentChipAmount_) {
        // A candidate that has no view in the row leaves the selection unchanged.
        if (ZQRouletteBigChipView* chip = chipOf(candidate)) chipPressed(nullptr, nullptr, chip, candidate);
    }
    refreshSelectionPosition();
}
