#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/TableViewCell.h"

class YWLabel;
class ZQLog;

// One line of a room's log in white, wrapped at the row's width. The row retains the log line it
// shows; its height is the list's to give.
class ZQLogCell : public engine::TableViewCell {
public:
    static ZQLogCell* create(const engine::Size& size);

    virtual ZQLog* getLog() const { return log_.get(); }
    // Retained until replaced or the cell goes; the same line again changes nothing.
    virtual void setLog(ZQLog* log);

    // Skipped for the line already shown.
    void updateView(ZQLog* log);

    YWLabel* getLabel() const { return label_; }

    // The one-label look of the chat and log rows: wrapped at the width, at the row's origin.
    static YWLabel* createLineLabel(float width);

private:
    bool initWithSize(const engine::Size& size);

    engine::RefPtr<ZQLog> log_;
    YWLabel* label_ = nullptr;
};
