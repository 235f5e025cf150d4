#pragma once

// The colour of a player's chips on the Roulette, Xóc Đĩa and Bầu Cua tables; the chip views pick
// their pictures by it. Values outside the named ones occur (the Roulette banker's chips are 9).
enum class ZQRouletteChipColor : int {
    Red = 0,
    Blue = 1,
    Green = 2,
    Pink = 3,
    Purple = 4,
    Yellow = 5,
    DarkBlue = 6,
    Brown = 7,
    Orange = 8,
};
