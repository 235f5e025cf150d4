#pragma once

#include "kit/YWNode.h"
#include "widgets/YWRefreshControlDelegate.h"

#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class YWRefreshControl;

// A list of server rows in a table under a pull-to-refresh control, shared by the panels that page
// through the server's lists. It keeps the rows on screen and the rows of the latest first-page
// answer: a first page that arrives during a refresh waits for the refresh to end, one that arrives
// outside a refresh is shown at once. Further pages ask with offset = the rows shown and are appended,
// keeping the rows in view in place. Every request carries a ticket and only the answer to the latest
// one of its kind is taken: a new first page makes every outstanding answer stale, so a page asked
// before a refresh is never appended to refreshed rows. The list refreshes each time it comes on
// screen. A failed page changes no row shown. Rows are JSON values owned by the list, read by the
// owner's cell maker.
class ZQRefreshableList : public YWNode,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public YWRefreshControlDelegate {
public:
    using json = nlohmann::json;
    static constexpr float kEmptyRowHeight = 145.f;  // design units, vertical ratio

    // One request that the owner sends; its answer comes back through takeAnswer (or takeRows and
    // takeError) with the same page.
    struct Page {
        int32_t limit = 0;
        int32_t offset = 0;
        bool further = false;
        uint32_t ticket = 0;
    };
    using PageSender = std::function<void(const Page& page)>;
    // Screen points.
    using RowHeight = std::function<float(const json& row, ssize_t idx)>;
    // A cell for the row: `recycled` (may be null or of another class) is what the table hands back.
    using CellMaker = std::function<engine::TableViewCell*(engine::TableViewCell* recycled, const engine::Size& size,
                                                           const json& row, ssize_t idx)>;
    using RowTouched = std::function<void(const json& row, ssize_t idx)>;

    // A table of that size (screen points) wrapped in its refresh control.
    static ZQRefreshableList* create(const engine::Size& size);
    bool init(const engine::Size& size);
    using YWNode::init;
    ~ZQRefreshableList() override;

    // --- Set-up by the owner ---
    void setPageSender(PageSender sender) { pageSender_ = std::move(sender); }
    // Rows asked for by each request; also the limit of the first page.
    void setPageSize(int32_t pageSize) { pageSize_ = pageSize; }
    int32_t getPageSize() const { return pageSize_; }
    // Whether pulling past the end asks for further pages (while fewer rows than the total are shown).
    void setLoadsFurtherPages(bool loads) { loadsFurtherPages_ = loads; }
    // The member of a success answer that holds the rows ("results" by default).
    void setRowsKey(const std::string& key) { rowsKey_ = key; }
    // Without rows the table shows one transparent row with this text; without an empty text, nothing.
    void setEmptyText(const std::string& text);
    // The empty row's height in design units (vertical ratio); kEmptyRowHeight unless set.
    void setEmptyRowHeight(float designHeight) { emptyRowHeight_ = designHeight; }
    void setRowHeight(RowHeight rowHeight) { rowHeight_ = std::move(rowHeight); }
    void setFixedRowHeight(float height);
    void setCellMaker(CellMaker maker) { cellMaker_ = std::move(maker); }
    void setRowTouched(RowTouched touched) { rowTouched_ = std::move(touched); }
    // A panel that takes the refresh control's reports itself and passes each on to the list (not
    // retained: the panel holds the list as a child); null gives them back to the list.
    void reportRefreshTo(YWRefreshControlDelegate* owner);
    // Whether coming on screen starts a refresh (on by default).
    void setRefreshesOnEnter(bool refreshes) { refreshesOnEnter_ = refreshes; }
    // Whether the empty row stands in the table before any answer has been shown (on by default); off,
    // the table has no row until the first successful first page.
    void setShowsEmptyRowBeforeAnswer(bool shows);

    // The cell of class Cell that the table handed back, or a new one of the size (and the further
    // arguments of the cell's create).
    template <typename Cell, typename... Args>
    static Cell* reuseOrCreate(engine::TableViewCell* recycled, const engine::Size& size, Args&&... args) {
        if (auto* cell = dynamic_cast<Cell*>(recycled)) return cell;
        return Cell::create(size, std::forward<Args>(args)...);
    }

    // The callback of a page's request: the answer goes to the owner's `first` for a first page and
    // to its `further` for a further one. The callback retains the owner until it is dropped.
    template <typename Owner, typename Answer>
    static std::function<void(Answer*)> answerTo(const Page& page, Owner* owner,
                                                 void (Owner::*first)(const Page&, Answer*),
                                                 void (Owner::*further)(const Page&, Answer*)) {
        return [page, kept = engine::RefPtr<Owner>(owner), first, further](Answer* answer) {
            (kept.get()->*(page.further ? further : first))(page, answer);
        };
    }

    // --- Requests and answers ---
    // Asks for the first page again: through the control's refresh when none runs, otherwise at once
    // (the answer to the earlier request is then dropped).
    void refresh();
    void takeAnswer(const Page& page, const json& response, const json& error);
    void takeRows(const Page& page, const json& rows, int32_t total);
    void takeError(const Page& page, const json& error);
    // Rows that came without a request of the list (a push, another panel's answer): taken as a first
    // page, so they wait for a running refresh to end.
    void replaceRows(const json& rows, int32_t total);
    // Whether an answer to the page would still be taken.
    bool isLatest(const Page& page) const;

    // Changes rows in place (shown and pending); the table reloads when a shown row changed.
    void updateRows(const std::function<bool(json& row)>& change);

    const std::vector<json>& getShownRows() const { return shownRows_; }
    const std::vector<json>& getPendingRows() const { return pendingRows_; }
    int32_t getTotal() const { return total_; }
    engine::TableView* getTableView() const { return tableView_; }
    YWRefreshControl* getRefreshControl() const { return refreshControl_; }

    // A list that comes back while the refresh it began when it left still runs asks for the first page
    // again: the answer may have come while it was away, through an observer it was not on.
    void onEnter() override;
    void onExit() override;

    // Table and refresh control
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void didStartRefreshing(YWRefreshControl* control) override;
    void didEndRefreshing(YWRefreshControl* control) override;
    void didReachBottom(YWRefreshControl* control) override;

private:
    void sendFirstPage();
    void takeFirstPage(const json& rows, int32_t total);
    void takeFurtherPage(const json& rows, int32_t total);
    void showPendingRows();
    void updateFurtherLoading();
    bool hasRowAt(ssize_t idx) const;

    engine::TableView* tableView_ = nullptr;
    YWRefreshControl* refreshControl_ = nullptr;
    PageSender pageSender_;
    RowHeight rowHeight_;
    CellMaker cellMaker_;
    RowTouched rowTouched_;
    std::string rowsKey_ = "results";
    std::string emptyText_;
    bool hasEmptyRow_ = false;
    float emptyRowHeight_ = kEmptyRowHeight;
    bool loadsFurtherPages_ = false;
    bool refreshesOnEnter_ = true;
    bool showsEmptyRowBeforeAnswer_ = true;
    bool pendingIsAnswer_ = false;
    bool shownIsAnswer_ = false;
    bool leftDuringRefresh_ = false;
    int32_t pageSize_ = 0;
    std::vector<json> shownRows_;
    std::vector<json> pendingRows_;
    int32_t total_ = 0;
    uint32_t lastTicket_ = 0;
    uint32_t firstPageTicket_ = 0;
    uint32_t furtherPageTicket_ = 0;
};
