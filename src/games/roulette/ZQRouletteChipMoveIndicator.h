#pragma once

#include "games/common/ZQRouletteChipColor.h"
#include "kit/YWNode.h"

#include <cstdint>

class ZQRouletteChipView;
class ZQRouletteGame;

// The chip that follows the finger while a bet is dragged onto the zoom table, with the amount.
class ZQRouletteChipMoveIndicator : public YWNode {
public:
    static ZQRouletteChipMoveIndicator* create(const engine::Size& size, ZQRouletteChipColor color, int64_t amount,
                                               int64_t minBet, ZQRouletteGame* game);

    ZQRouletteChipView* getChip() const { return chip_; }

private:
    bool init(const engine::Size& size, ZQRouletteChipColor color, int64_t amount, int64_t minBet,
              ZQRouletteGame* game);

    ZQRouletteChipView* chip_ = nullptr;
};
