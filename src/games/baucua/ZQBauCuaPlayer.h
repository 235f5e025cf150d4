#pragma once

#include "games/common/ZQXocdiaPlayer.h"

// One player's record of the running Bầu Cua round, with Bầu Cua chip data.
class ZQBauCuaPlayer : public ZQXocdiaPlayer {
public:
    static ZQBauCuaPlayer* create();

protected:
    ZQBauCuaPlayer() = default;
    ZQXocdiaChipData* createChipData() const override;
};
