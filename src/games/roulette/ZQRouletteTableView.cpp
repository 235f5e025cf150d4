/*
 * Sets up the table by passing one fixed set of measures to the shared initTable, then has
 * buildGrid lay the fields straight on this node, with no content node between.
 */
#include "games/roulette/ZQRouletteTableView.h"

#include "engine/ui/CreateWith.h"

ZQRouletteTableView* ZQRouletteTableView::create(const engine::Size& size, int64_t requirement,
                                                 ZQRouletteGame* game) {
    return engine::createWith<ZQRouletteTableView>(
        [&](ZQRouletteTableView* table) { return table->init(size, requirement, game); });
}

bool ZQRouletteTableView::init(const engine::Size& size, int64_t requirement, ZQRouletteGame* game) {
    static const Metrics metrics{50, {36, 40, 36, 30, 30}, 30, true, false};
    return initTable(size, requirement, game, metrics) && buildGrid(this);
}
