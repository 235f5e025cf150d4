#pragma once

#include "games/common/ZQXocdiaChip.h"

// One chip of a player on a Bầu Cua bet cell; the same record as on the Xóc Đĩa table.
class ZQBauCuaChip : public ZQXocdiaChip {
public:
    static ZQBauCuaChip* create();

protected:
    ZQBauCuaChip() = default;
};
