#include "social/chat/ZQRoomLinesView.h"

#include "social/ZQTextHeightCache.h"

#include "model/ZQRoom.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

ZQRoomLinesView::~ZQRoomLinesView() {
    if (table_) {
        table_->setDataSource(nullptr);
        table_->setDelegate(nullptr);
    }
}

bool ZQRoomLinesView::initLines(const engine::Size& size, float textWidth) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    textWidth_ = textWidth;
    return true;
}

bool ZQRoomLinesView::addTable(const engine::Size& size, const engine::Vec2& origin) {
    table_ = engine::TableView::create(this, size);
    if (!table_) return false;
    table_->setDirection(engine::ScrollView::Direction::VERTICAL);
    table_->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table_->setDelegate(this);
    table_->setPosition(origin);
    addChild(table_);
    table_->reloadData();
    return true;
}

void ZQRoomLinesView::updateData(ZQRoom* room) {
    if (room_.get() != room) room_.reset(room);
    reloadData();
}

void ZQRoomLinesView::reloadData() {
    if (!table_) return;
    table_->reloadData();
    scrollToBottom();
}

void ZQRoomLinesView::scrollToBottom() {
    if (!table_ || table_->getContentSize().height <= table_->getViewSize().height) return;
    table_->setContentOffset(table_->maxContainerOffset());
}

bool ZQRoomLinesView::hasLine(ssize_t idx) const {
    return room_ && idx >= 0 && static_cast<std::size_t>(idx) < lineCount(*room_);
}

ssize_t ZQRoomLinesView::numberOfCellsInTableView(engine::TableView*) {
    return room_ ? static_cast<ssize_t>(lineCount(*room_)) : 0;
}

engine::Size ZQRoomLinesView::tableCellSizeForIndex(engine::TableView*, ssize_t idx) {
    if (!hasLine(idx)) return engine::Size(textWidth_, 0);
    const float height = ZQTextHeightCache::shared().heightOf(lineText(*room_, static_cast<std::size_t>(idx)),
                                                              textWidth_, kFont, ZQViewUtils::fontSizeForSize(kFontSize));
    return engine::Size(textWidth_, height);
}

engine::TableViewCell* ZQRoomLinesView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* recycled = table->dequeueCell();
    if (!hasLine(idx)) return recycled;
    const engine::Size size = tableCellSizeForIndex(table, idx);
    engine::TableViewCell* cell = lineCell(*room_, static_cast<std::size_t>(idx), recycled, size);
    if (cell) cell->setContentSize(size);
    return cell;
}
