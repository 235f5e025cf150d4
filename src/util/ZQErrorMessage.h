#pragma once

#include <string>

// What the player is shown for a server error: one line (title), or a title over a subtitle; a
// dialog instead of the top banner when the player must acknowledge it.
struct ZQErrorMessage {
    std::string title;
    std::string subtitle;
    bool asDialog = false;
};
