#pragma once

#include "games/roulette/ZQRouletteBettingTable.h"

// The betting table that stays on the Roulette scene for the whole stay in a room: every seated
// player's chips lie on it in the player's colour. Bets are placed on the zoom table, which a touch
// on this table opens.
class ZQRouletteTableView : public ZQRouletteBettingTable {
public:
    static ZQRouletteTableView* create(const engine::Size& size, int64_t requirement, ZQRouletteGame* game);

protected:
    // Rectangles come in the table's parent's coordinates.
    engine::Vec2 gridOrigin() const override { return getPosition(); }

private:
    bool init(const engine::Size& size, int64_t requirement, ZQRouletteGame* game);
};
