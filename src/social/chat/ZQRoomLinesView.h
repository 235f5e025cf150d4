#pragma once

#include "kit/YWNode.h"

#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

#include <cstddef>
#include <string>
#include <unordered_map>

class ZQRoom;

// A room's lines in a table, oldest at the top, each row as high as its text wrapped at the text
// width: the base of the chat list and the log list. The view holds the room whose lines it shows,
// so the lines stay valid for as long as they are on screen; without a room it shows no row.
class ZQRoomLinesView : public YWNode, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kFont = "fonts/MyriadPro-Cond.otf";
    static constexpr float kFontSize = 26;

    ~ZQRoomLinesView() override;

    // Holds the room (null lets go of it) and reloads.
    void updateData(ZQRoom* room);
    ZQRoom* getRoom() const { return room_.get(); }
    // Reloads the table and brings the newest rows into view.
    void reloadData();
    // When the rows are taller than the table, the last row comes to its bottom edge.
    void scrollToBottom();

    engine::TableView* getTableView() const { return table_; }
    float getTextWidth() const { return textWidth_; }

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

protected:
    bool initLines(const engine::Size& size, float textWidth);
    // The table of that size at that place; the view is its data source and delegate.
    bool addTable(const engine::Size& size, const engine::Vec2& origin);

    virtual std::size_t lineCount(const ZQRoom& room) const = 0;
    virtual std::string lineText(const ZQRoom& room, std::size_t index) const = 0;
    // The row for the line: `recycled` (may be null) is what the table hands back.
    virtual engine::TableViewCell* lineCell(const ZQRoom& room, std::size_t index, engine::TableViewCell* recycled,
                                            const engine::Size& size) = 0;

private:
    bool hasLine(ssize_t idx) const;
    // The line's height: from the heights of the last reload when its text is still shown, else
    // from the shared cache of measured texts.
    float heightOfLine(const std::string& text);

    engine::RefPtr<ZQRoom> room_;
    engine::TableView* table_ = nullptr;
    float textWidth_ = 0;
    // The heights of the lines this view shows and of those it showed at the last reload, by text:
    // a reload asks every line's height, and a list longer than the shared cache would otherwise
    // be measured anew on every reload. Both hold one list's lines only.
    std::unordered_map<std::string, float> heights_;
    std::unordered_map<std::string, float> earlierHeights_;
    float heightsFontSize_ = 0;
};
