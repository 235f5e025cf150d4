// Reloading the inbox: the table asks the height of every one of its rows before it draws the few in
// view, and an inbox row's height is that of its wrapped description. Measured with the heights
// measured anew on every reload, then with the heights remembered per text.
#include <benchmark/benchmark.h>

#include "social/ZQInboxMessageCell.h"
#include "social/ZQTextHeightCache.h"
#include "util/ZQViewUtils.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/ui/TableView.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Fills a table with 500 made-up messages and times its reload, with the text-height cache either
// emptied before every pass or left filled, and then times the row heights by themselves.
// message() builds the rows, Inbox hands them to the table, and reloadInbox() runs both reload
// cases, told apart by one flag. The benchmarks share the cache behind
// ZQTextHeightCache::shared(), so each run empties it at its end and leaves no heights for the
// next.
constexpr int kRows = 500;

// Cycles through four kinds by i % 4, so 500 rows hold 125 of each. The result depends on i alone,
// which keeps the rows the same from run to run.
json message(int i) {
    const std::string created = "2023-11-14T22:08:20Z";
    switch (i % 4) {
        case 0:
            return {{"message_type", "trade_money"},
                    {"created_at", created},
                    {"data",
                     {{"code_trade", i % 2},
                      {"username_trade", "nguoi_choi_" + std::to_string(i)},
                      {"reason_trade", "trả tiền ván bài tối qua ở bàn Tiến Lên số " + std::to_string(i)},
                      {"added_money", 150000 + i},
                      {"money", 9000000 + i * 1000}}}};
        case 1:
            return {{"message_type", "payment_accepted"},
                    {"created_at", created},
                    {"data",
                     {{"id", 1000 + i},
                      {"card_code", "viettel_100"},
                      {"card_number", std::to_string(500000000000LL + i)},
                      {"serial_code", std::to_string(800000000LL + i)}}}};
        // The day stays within 1 to 28. As i is 2, 6, 10 and so on here, only seven days occur: i
        // = 2 and i = 30 both give 3. These texts therefore repeat between rows, while the trade
        // reasons above carry i itself and differ.
        case 2:
            return {{"message_type", "raw"},
                    {"created_at", created},
                    {"data",
                     {{"title", "Thông báo bảo trì"},
                      {"content", "Hệ thống sẽ bảo trì từ 2 giờ đến 4 giờ sáng ngày " + std::to_string(i % 28 + 1) +
                                      ". Trong thời gian này bạn không thể nạp tiền hay đổi quà. Xin cảm ơn."}}}};
        default:
            return {{"message_type", "purchase_message"},
                    {"created_at", created},
                    {"data", {{"serial_code", "S" + std::to_string(i)}, {"card_number", "C" + std::to_string(i)},
                              {"added_money", 20000}, {"money", 1000000 + i}}}};
    }
}

struct Inbox : engine::TableViewDataSource {
    std::vector<json> messages;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(messages.size()); }
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override {
        return engine::Size(table->getViewSize().width,
                            ZQInboxMessageCell::heightOfCell(messages[static_cast<std::size_t>(idx)]));
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override {
        // The cast gives null both for no spare cell and for a cell of another type; either way a
        // new one is made. Reused and new cells alike then go through updateView(), without which
        // a reused one would keep its earlier message.
        auto* cell = dynamic_cast<ZQInboxMessageCell*>(table->dequeueCell());
        if (!cell) cell = ZQInboxMessageCell::create(engine::Size(table->getViewSize().width, 0));
        cell->updateView(messages[static_cast<std::size_t>(idx)]);
        return cell;
    }
};

void reloadInbox(benchmark::State& state, bool remembered) {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    Inbox inbox;
    for (int i = 0; i < kRows; ++i) inbox.messages.push_back(message(i));
    // The table gets the address of inbox, so inbox must outlive it: the table is released below
    // while inbox is still in scope.
    engine::TableView* table = engine::TableView::create(&inbox, engine::Size(560, 500));
    table->retain();
    // An untimed reload, so that the remembered case does not pay for its first measuring inside
    // the loop.
    table->reloadData();
    for (auto _ : state) {
        // Emptying the cache is itself part of the measured time.
        if (!remembered) ZQTextHeightCache::shared().clear();
        table->reloadData();
        benchmark::DoNotOptimize(table->getCellsInUse().size());
    }
    table->release();
    engine::AutoreleasePool::getInstance()->clear();
    ZQTextHeightCache::shared().clear();
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InboxReload500RowsMeasured(benchmark::State& state) { reloadInbox(state, false); }
BENCHMARK(BM_InboxReload500RowsMeasured)->Unit(benchmark::kMicrosecond);

void BM_InboxReload500RowsRemembered(benchmark::State& state) { reloadInbox(state, true); }
BENCHMARK(BM_InboxReload500RowsRemembered)->Unit(benchmark::kMicrosecond);

// The heights alone, remembered: what is left of a reload besides drawing the rows in view.
void BM_InboxHeights500RowsRemembered(benchmark::State& state) {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    std::vector<json> messages;
    for (int i = 0; i < kRows; ++i) messages.push_back(message(i));
    for (auto _ : state) {
        float total = 0;
        // Summing the heights gives one value that depends on every call, which DoNotOptimize then
        // keeps from being dropped.
        for (const json& shown : messages) total += ZQInboxMessageCell::heightOfCell(shown);
        benchmark::DoNotOptimize(total);
    }
    ZQTextHeightCache::shared().clear();
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_InboxHeights500RowsRemembered)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
