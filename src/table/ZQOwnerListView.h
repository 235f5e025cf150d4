#pragma once

#include "widgets/YWRefreshControlDelegate.h"
#include "widgets/ZQModalView.h"

#include "engine/base/Vector.h"
#include "engine/ui/TableView.h"

class ZQBtn;
class ZQOwnerListViewDelegate;
class ZQPlayer;

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The modal list of the banker queue: the current banker first, then the waiting players, and the
// buttons to join or leave the queue. The table scene sends the requests and hands the new queue
// back through updateView (or stops the spinners after a failure).
class ZQOwnerListView : public ZQModalView,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate,
                        public YWRefreshControlDelegate {
public:
    static ZQOwnerListView* create(ZQPlayer* banker, const engine::Vector<ZQPlayer*>& queue, bool stopsAfterRound);
    ~ZQOwnerListView() override;

    virtual ZQOwnerListViewDelegate* getDelegate() const { return delegate_; }
    // Not retained: the table on whose scene the list is shown.
    virtual void setDelegate(ZQOwnerListViewDelegate* delegate) { delegate_ = delegate; }

    void updateView(ZQPlayer* banker, const engine::Vector<ZQPlayer*>& queue, bool stopsAfterRound);
    void endLoadingAnimationBtns();

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;

    bool registerPressed(engine::Touch* touch, engine::Event* event);
    bool unregisterPressed(engine::Touch* touch, engine::Event* event);

    engine::TableView* getTableView() const { return tableView_; }
    ZQBtn* getRegisterBtn() const { return registerBtn_; }
    ZQBtn* getUnregisterBtn() const { return unregisterBtn_; }

private:
    bool initWithQueue(ZQPlayer* banker, const engine::Vector<ZQPlayer*>& queue, bool stopsAfterRound);
    bool buildTitles();
    ZQBtn* addButton(const std::string& text, const char* picture, bool registering);

    engine::TableView* tableView_ = nullptr;
    ZQOwnerListViewDelegate* delegate_ = nullptr;
    ZQBtn* registerBtn_ = nullptr;
    ZQBtn* unregisterBtn_ = nullptr;
    engine::Vector<ZQPlayer*>* queue_ = nullptr;
    ZQPlayer* banker_ = nullptr;
    int rowCount_ = 0;
    bool stopsAfterRound_ = false;
};
