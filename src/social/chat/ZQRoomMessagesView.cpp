/*
 * Supplies the line hooks from the room's message list, measuring a row by the message content and
 * filling a reused or new cell with the same message.
 */
#include "social/chat/ZQRoomMessagesView.h"

#include "social/ZQMessageCell.h"

#include "model/ZQMessage.h"
#include "model/ZQRoom.h"
#include "util/ZQViewUtils.h"

void ZQRoomMessagesView::onEnter() {
    ZQRoomLinesView::onEnter();
    reloadData();
}

std::size_t ZQRoomMessagesView::lineCount(const ZQRoom& room) const { return room.getMessages().size(); }

std::string ZQRoomMessagesView::lineText(const ZQRoom& room, std::size_t index) const {
    ZQMessage* message = room.getMessages().at(index);
    // A null entry still counts as a line and is measured as an empty text.
    return message ? message->getContent() : std::string();
}

engine::TableViewCell* ZQRoomMessagesView::lineCell(const ZQRoom& room, std::size_t index,
                                                    engine::TableViewCell* recycled, const engine::Size& size) {
    auto* cell = dynamic_cast<ZQMessageCell*>(recycled);
    // The height of 500 is provisional: tableCellAtIndex sets the row's real size afterwards.
    if (!cell) cell = ZQMessageCell::create(engine::Size(size.width, ZQViewUtils::sizeForYSize(500)));
    if (cell) cell->updateView(room.getMessages().at(index));
    return cell;
}
