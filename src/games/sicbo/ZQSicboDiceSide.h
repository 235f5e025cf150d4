#pragma once

// Where a die stands on the Sic Bo dice table; chooses its size and its set of pictures.
enum ZQSicboDiceSide {
    ZQSicboDiceSideLeft = 0,    // 122 x 122, "left"
    ZQSicboDiceSideRight = 1,   // 120 x 120, "right"
    ZQSicboDiceSideMiddle = 2,  // 108 x 120, "mid"
};
