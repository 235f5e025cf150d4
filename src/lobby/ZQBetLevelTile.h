#pragma once

#include "widgets/ZQBtn.h"

#include <cstdint>

// A tile of the quick room list: one bet level of the game; a tap joins a room of that level.
class ZQBetLevelTile : public ZQBtn {
public:
    static constexpr const char* kBackgroundFile = "icon/bet_level_bg.png";

    static ZQBetLevelTile* create(const engine::Size& size, int64_t requirement);
    bool initWithRequirement(const engine::Size& size, int64_t requirement);

    int64_t getRequirement() const { return requirement_; }

private:
    int64_t requirement_ = 0;
};
