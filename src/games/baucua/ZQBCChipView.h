#pragma once

#include "games/common/ZQXDChipView.h"

class ZQBauCuaGame;

// One chip lying on a bet cell of the Bầu Cua table: the Xóc Đĩa chip, made for a Bầu Cua game.
class ZQBCChipView : public ZQXDChipView {
public:
    static ZQBCChipView* create(const engine::Size& size, ZQRouletteChipColor color, ZQBauCuaGame* game);

private:
    friend class ZQXDChipView;
    ZQBCChipView() = default;
};
