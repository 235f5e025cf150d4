#pragma once

// The side of the table where a seat sits; the bottom seat is the signed-in player's.
enum ZQPlayerViewSide {
    ZQPlayerViewSideLeft = 0,
    ZQPlayerViewSideTop = 1,
    ZQPlayerViewSideRight = 2,
    ZQPlayerViewSideBottom = 3,
};
