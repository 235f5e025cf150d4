// Text measuring and table reloads: the work a lobby list or a chat panel does when its data changes.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/ui/Label.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Utf8.h"

namespace {

const char* const FONT = "fonts/Roboto-Regular.ttf";

// Repeats the phrase until the text has at least the wanted number of code points, then cuts it to
// length. The cut goes by code points because the accented letters take several bytes each, and a
// cut by bytes could split one.
std::string vietnameseText(size_t codePoints) {
    const std::string phrase = "Chúc mừng người chơi đã thắng lớn ở bàn Tiến Lên miền Nam với bộ tứ quý heo. ";
    std::string text;
    while (engine::Utf8::count(text) < codePoints) text += phrase;
    return engine::Utf8::substring(text, 0, codePoints);
}

void BM_MeasureVietnameseLabel(benchmark::State& state) {
    const std::string text = vietnameseText(200);
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::Label::measureText(text, FONT, 24, 400));
    }
}
BENCHMARK(BM_MeasureVietnameseLabel);

void BM_CreateVietnameseLabel(benchmark::State& state) {
    const std::string text = vietnameseText(200);
    for (auto _ : state) {
        engine::Label* label = engine::Label::createWithTTF(text, FONT, 24, engine::Size(400, 0));
        benchmark::DoNotOptimize(label->getContentSize());
        // Clearing the pool in each pass keeps finished labels from piling up over the run; the
        // time therefore includes freeing the label as well as making it.
        engine::AutoreleasePool::getInstance()->clear();
    }
}
BENCHMARK(BM_CreateVietnameseLabel);

// Rows of uneven height, so positions cannot come from one fixed row size. Heights repeat every
// seven rows from 60 to 132, 672 in all, which makes the 1000 rows 95964 high.
struct VariableRows : engine::TableViewDataSource {
    ssize_t count = 1000;
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t idx) override {
        return engine::Size(600, 60 + static_cast<float>(idx % 7) * 12);
    }
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return count; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t) override {
        // Takes a cell the table has set aside before creating one, so repeated reloads can reuse
        // cells.
        engine::TableViewCell* cell = table->dequeueCell();
        return cell ? cell : engine::TableViewCell::create();
    }
};

void BM_TableReloadThousandRows(benchmark::State& state) {
    VariableRows rows;
    engine::TableView* table = engine::TableView::create(&rows, engine::Size(600, 500));
    table->retain();
    table->reloadData();
    // The first reload must come before this, since the offset range depends on the rows' total
    // height. Half the minimum offset puts the view mid-list, so the timed reloads work away from
    // either end.
    table->setContentOffset(engine::Vec2(0, table->minContainerOffset().y / 2));
    for (auto _ : state) {
        table->reloadData();
        benchmark::DoNotOptimize(table->getCellsInUse().size());
    }
    table->release();
    // The table holds a pointer to the local rows, so it is let go before they go out of scope.
    engine::AutoreleasePool::getInstance()->clear();
}
BENCHMARK(BM_TableReloadThousandRows);

}  // namespace

BENCHMARK_MAIN();
