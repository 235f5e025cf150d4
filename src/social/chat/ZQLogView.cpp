/*
 * Feeds a room's logs to the shared line view, which asks for the number of lines, the text of a
 * line and its cell. The logs are read from the room on each call and no copy is kept here.
 */
#include "social/chat/ZQLogView.h"

#include "social/ZQLogCell.h"

#include "model/ZQLog.h"
#include "model/ZQRoom.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

#include <algorithm>

ZQLogView* ZQLogView::create(const engine::Size& size) {
    return engine::createWith<ZQLogView>([&](ZQLogView* view) { return view->initWithSize(size); });
}

bool ZQLogView::initWithSize(const engine::Size& size) {
    // At a ratio of 1, a view 1000 wide leaves 1000 - 206 = 794 for the text; a view narrower than
    // the margins gets 0.
    const float textWidth = std::max(size.width - ZQViewUtils::sizeForXSize(kMargins), 0.f);
    if (!initLines(size, textWidth)) return false;
    const float tableHeight = std::max(size.height - ZQViewUtils::sizeForYSize(20), 0.f);
    return addTable(engine::Size(textWidth, tableHeight), engine::Vec2(ZQViewUtils::sizeForXSize(20), 0));
}

std::size_t ZQLogView::lineCount(const ZQRoom& room) const { return room.getLogs().size(); }

std::string ZQLogView::lineText(const ZQRoom& room, std::size_t index) const {
    ZQLog* log = room.getLogs().at(index);
    // A null log counts as an empty line, so indexes still match the room's logs.
    return log ? log->getLog().asString() : std::string();
}

engine::TableViewCell* ZQLogView::lineCell(const ZQRoom& room, std::size_t index, engine::TableViewCell* recycled,
                                           const engine::Size& size) {
    // The cast gives null both for no recycled cell and for one of another type, and either way a
    // new cell is made. New or reused, it is then filled with the log at this index.
    auto* cell = dynamic_cast<ZQLogCell*>(recycled);
    if (!cell) cell = ZQLogCell::create(engine::Size(size.width, ZQViewUtils::sizeForYSize(500)));
    if (cell) cell->updateView(room.getLogs().at(index));
    return cell;
}
