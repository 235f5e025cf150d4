#pragma once

#include "model/ZQEvent.h"
#include "model/ZQPlayerManagerObserver.h"
#include "widgets/YWRefreshControlDelegate.h"
#include "widgets/ZQModalView.h"

#include "engine/base/Vector.h"
#include "engine/ui/TableView.h"

class YWRefreshControl;


// "SỰ KIỆN": the promotion events in a table with pull-to-refresh. Opening it asks the server for the
// event list and clears the events counter for good. The panel keeps its own retained copies of the
// player manager's list (which the manager rebuilds in place): the list shown, and the list that
// arrived during a refresh, shown when the refresh ends.
class ZQEventsView : public ZQModalView,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public YWRefreshControlDelegate,
                     public ZQPlayerManagerObserver {
public:
    static ZQEventsView* create(const engine::Size& size);

    void onEnter() override;
    void onExit() override;

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void didStartRefreshing(YWRefreshControl* control) override;
    void didEndRefreshing(YWRefreshControl* control) override;
    void playerManagerEventListChange(engine::Vector<ZQEvent*>* list) override;
    void playerManagerEventListEnd() override;

    engine::TableView* getTableView() const { return tableView_; }
    YWRefreshControl* getRefreshControl() const { return refreshControl_; }
    const engine::Vector<ZQEvent*>& getShownEvents() const { return shown_; }

private:
    bool initWithViewSize(const engine::Size& size);
    bool replacePanelPicture();
    void showPending();

    engine::TableView* tableView_ = nullptr;
    YWRefreshControl* refreshControl_ = nullptr;
    engine::Vector<ZQEvent*> shown_;
    engine::Vector<ZQEvent*> pending_;
};
