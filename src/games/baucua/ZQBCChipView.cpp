/*
 * Makes its chips with the base's createChip, a friend that reaches the private constructor.
 */
#include "games/baucua/ZQBCChipView.h"

#include "games/baucua/ZQBauCuaGame.h"

ZQBCChipView* ZQBCChipView::create(const engine::Size& size, ZQRouletteChipColor color, ZQBauCuaGame* game) {
    return createChip<ZQBCChipView>(size, color, game);
}
