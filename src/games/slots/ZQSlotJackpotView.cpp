/*
 * Maps the current bet to a jackpot tier by its place among the chip values, then reads that
 * tier's pool.
 */
#include "games/slots/ZQSlotJackpotView.h"

#include "games/slots/ZQSlotGame.h"

ZQSlotJackpotView::Tier ZQSlotJackpotView::tierOf(const ZQSlotGame* game) {
    Tier tier;
    tier.name = "rapid";
    if (!game) return tier;
    if (game->isTestMode) {
        tier.name = "mega";
        tier.amount = game->testJackpotValue;
        tier.matched = true;
        return tier;
    }
    // No break on a match: chips 100, 500, 100 with bet 100 end on i = 2, "mega".
    for (size_t i = 0; i < game->chipValues.size(); ++i) {
        if (game->chipValues[i] != game->bet) continue;
        tier.name = i == 0 ? "rapid" : i == 1 ? "major" : "mega";
        tier.matched = true;
    }
    // An unmatched bet still reads the "rapid" pool; an absent pool counts as 0.
    auto pool = game->jackpotData.find(tier.name);
    tier.amount = pool == game->jackpotData.end() ? 0 : pool->second;
    return tier;
}
