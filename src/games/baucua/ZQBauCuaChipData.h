#pragma once

#include "games/common/ZQXocdiaChipData.h"

// The chips that one player has on the Bầu Cua animal cells, kept as on the Xóc Đĩa table.
class ZQBauCuaChipData : public ZQXocdiaChipData {
public:
    static ZQBauCuaChipData* create();

protected:
    ZQBauCuaChipData() = default;
    ZQXocdiaChip* createChip() const override;
};
