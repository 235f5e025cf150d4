#pragma once

#include "social/chat/ZQRoomMessagesView.h"

// The chat lines of the Tài Xỉu room: oldest at the top, each row as high as its wrapped text, the
// newest brought into view at the bottom, a band under the table left for the panel's text button.
// It holds the room whose lines it shows.
class ZQMessageTaixiuView : public ZQRoomMessagesView {
public:
    static constexpr float kRowWidth = 478;  // design units, width ratio

    static ZQMessageTaixiuView* create(const engine::Size& size);
    bool init(const engine::Size& size);
};
