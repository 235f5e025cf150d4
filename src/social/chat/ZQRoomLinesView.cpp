/*
 * Answers the table's questions about row count, height and cell from the held room, and leaves
 * what a line is to lineCount, lineText and lineCell in the subclass. initLines must run before
 * addTable, because rows are measured at the text width it stores. A reload carries over the
 * heights of unchanged texts and ends at the newest row.
 */
#include "social/chat/ZQRoomLinesView.h"

#include "social/ZQTextHeightCache.h"

#include "model/ZQRoom.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

// The table may be retained elsewhere, so it must not keep pointers to this view.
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
    // The last heights are set aside, and heightOfLine moves back those still needed while the
    // table reloads. With 50 different lines and one new, 49 are moved and one is looked up. What
    // is left over belongs to lines no longer shown and is dropped.
    earlierHeights_.swap(heights_);
    heights_.clear();
    table_->reloadData();
    earlierHeights_.clear();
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
    // An index outside the room's lines gets a row of height 0.
    if (!hasLine(idx)) return engine::Size(textWidth_, 0);
    return engine::Size(textWidth_, heightOfLine(lineText(*room_, static_cast<std::size_t>(idx))));
}

float ZQRoomLinesView::heightOfLine(const std::string& text) {
    const float fontSize = ZQViewUtils::fontSizeForSize(kFontSize);
    // Heights are stored by text alone, so they hold for one font size only and are dropped when
    // it changes.
    if (fontSize != heightsFontSize_) {
        heights_.clear();
        earlierHeights_.clear();
        heightsFontSize_ = fontSize;
    }
    auto found = heights_.find(text);
    if (found != heights_.end()) return found->second;
    auto earlier = earlierHeights_.extract(text);
    if (earlier) return heights_.insert(std::move(earlier)).position->second;
    const float height = ZQTextHeightCache::shared().heightOf(text, textWidth_, kFont, fontSize);
    heights_.emplace(text, height);
    return height;
}

engine::TableViewCell* ZQRoomLinesView::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* recycled = table->dequeueCell();
    if (!hasLine(idx)) return recycled;
    const engine::Size size = tableCellSizeForIndex(table, idx);
    engine::TableViewCell* cell = lineCell(*room_, static_cast<std::size_t>(idx), recycled, size);
    if (cell) cell->setContentSize(size);
    return cell;
}
