#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <string>

// One chip of a player on a Xóc Đĩa (or Bầu Cua) bet cell. The bet cell marks it shown once a chip
// view stands for it and keeps the view's place in it.
class ZQXocdiaChip : public engine::Ref {
public:
    static ZQXocdiaChip* create();
    ~ZQXocdiaChip() override = default;

    // 0 for the players whom the session does not list one by one.
    int32_t playerId = 0;
    int64_t amount = 0;
    std::string betCode;
    bool isShown = false;
    engine::Vec2 position;

protected:
    ZQXocdiaChip() = default;
    bool init();
};
