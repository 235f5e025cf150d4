#pragma once

#include <string>

class ZQGamePopoverView;

// The menu's options: "leave", "owner" (table form), "result" and "leaderboard" (minigame form).
class ZQGamePopoverViewDelegate {
public:
    virtual ~ZQGamePopoverViewDelegate() = default;
    virtual void didPressOption(ZQGamePopoverView* /*popover*/, std::string /*option*/) {}
};
