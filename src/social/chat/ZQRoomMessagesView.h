#pragma once

#include "social/chat/ZQRoomLinesView.h"

// A room's chat messages on the room lines table, a row each (the sender's name, then the text);
// it reloads on the newest messages each time it comes on screen. The table chat and the Tài Xỉu
// chat are built on it.
class ZQRoomMessagesView : public ZQRoomLinesView {
public:
    void onEnter() override;

protected:
    std::size_t lineCount(const ZQRoom& room) const override;
    std::string lineText(const ZQRoom& room, std::size_t index) const override;
    engine::TableViewCell* lineCell(const ZQRoom& room, std::size_t index, engine::TableViewCell* recycled,
                                    const engine::Size& size) override;
};
