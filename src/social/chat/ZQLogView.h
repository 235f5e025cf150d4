#pragma once

#include "social/chat/ZQRoomLinesView.h"

// The log list of the room chat: the lines the games write about the room (cards turned, results,
// the end of each game), oldest at the top, in a narrower column than the chat.
class ZQLogView : public ZQRoomLinesView {
public:
    // Design units (horizontal ratio) of the view's width not given to the text.
    static constexpr float kMargins = 206;

    static ZQLogView* create(const engine::Size& size);

protected:
    std::size_t lineCount(const ZQRoom& room) const override;
    std::string lineText(const ZQRoom& room, std::size_t index) const override;
    engine::TableViewCell* lineCell(const ZQRoom& room, std::size_t index, engine::TableViewCell* recycled,
                                    const engine::Size& size) override;

private:
    bool initWithSize(const engine::Size& size);
};
