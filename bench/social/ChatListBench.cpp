// Reloading the room chat's list: the table asks the height of every message before it draws the few
// in view, and then the list comes down to its newest rows. Measured at 100, 1 000 and 10 000 messages,
// with every height measured anew (a list that has shown nothing yet) and with the heights remembered. A room keeps its newest
// ZQRoom::kKeptLines messages; the larger sizes show what an unbounded room would cost.
#include <benchmark/benchmark.h>

#include "social/ZQMessageCell.h"
#include "social/ZQTextHeightCache.h"
#include "social/chat/ZQMessageView.h"

#include "model/ZQMessage.h"
#include "model/ZQPlayer.h"
#include "model/ZQRoom.h"
#include "util/ZQViewUtils.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

#include <string>
#include <vector>

namespace {

const char* const kTexts[] = {
    "chào cả bàn",
    "vào ván đi, đang chờ mỗi bạn thôi",
    "Bó tay!",
    "hôm qua thắng đậm ở bàn Xóc Đĩa, hôm nay chắc phải giữ tay một chút rồi mọi người ơi",
    "Haha",
    "ai cầm cái ván này vậy, đặt chẵn hay lẻ đây",
};

struct ChatRoom {
    std::vector<engine::RefPtr<ZQPlayer>> senders;
    engine::RefPtr<ZQRoom> room;

    explicit ChatRoom(int lines) : room(ZQRoom::create(nullptr)) {
        room->setKeptLines(static_cast<std::size_t>(lines));
        for (int i = 0; i < 9; ++i) {
            senders.emplace_back(ZQPlayer::create());
            senders.back()->setUsername(engine::Value("nguoi_choi_" + std::to_string(i)));
        }
        for (int i = 0; i < lines; ++i) {
            engine::RefPtr<ZQMessage> message(ZQMessage::create());
            message->setPlayer(senders[static_cast<std::size_t>(i) % senders.size()].get());
            // Numbered, so that the texts are as many as the lines (as in a long evening's chat).
            message->setMessage(engine::Value(std::string(kTexts[i % 6]) + " #" + std::to_string(i)));
            room->addMessage(message.get());
        }
    }
};

void reloadChat(benchmark::State& state, bool remembered) {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    const int lines = static_cast<int>(state.range(0));
    ChatRoom chat(lines);
    engine::RefPtr<ZQMessageView> list(ZQMessageView::create(engine::Size(524, 450)));
    list->updateData(chat.room.get());
    for (auto _ : state) {
        if (!remembered) {
            // A list of its own, which has shown nothing yet, and no text measured before.
            state.PauseTiming();
            ZQTextHeightCache::shared().clear();
            list.reset(ZQMessageView::create(engine::Size(524, 450)));
            state.ResumeTiming();
            list->updateData(chat.room.get());
        } else {
            list->reloadData();
        }
        benchmark::DoNotOptimize(list->getTableView()->getContentOffset());
    }
    list.reset();
    engine::AutoreleasePool::getInstance()->clear();
    ZQTextHeightCache::shared().clear();
    state.SetItemsProcessed(state.iterations() * lines);
}

void BM_ChatListReloadMeasured(benchmark::State& state) { reloadChat(state, false); }
BENCHMARK(BM_ChatListReloadMeasured)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ChatListReloadRemembered(benchmark::State& state) { reloadChat(state, true); }
BENCHMARK(BM_ChatListReloadRemembered)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One chat row whose sender's name is as long as the argument in letters (Vietnamese ones, two bytes
// each), shown anew on every iteration: the row lays the line out and colours the name.
void BM_ChatRowLongSenderName(benchmark::State& state) {
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    const int letters = static_cast<int>(state.range(0));
    std::string name;
    for (int i = 0; i < letters; ++i) name += i % 2 ? "ư" : "Đ";
    engine::RefPtr<ZQPlayer> sender(ZQPlayer::create());
    sender->setUsername(engine::Value(name));
    std::vector<engine::RefPtr<ZQMessage>> messages;
    for (const char* text : {"chào cả bàn", "Haha"}) {
        messages.emplace_back(ZQMessage::create());
        messages.back()->setPlayer(sender.get());
        messages.back()->setMessage(engine::Value(text));
    }
    engine::RefPtr<ZQMessageCell> cell(ZQMessageCell::create(engine::Size(478, 60)));
    std::size_t shown = 0;
    for (auto _ : state) {
        cell->updateView(messages[++shown % messages.size()].get());
        benchmark::DoNotOptimize(cell->getContentSize());
        engine::AutoreleasePool::getInstance()->clear();
    }
    cell.reset();
    engine::AutoreleasePool::getInstance()->clear();
    state.SetItemsProcessed(state.iterations() * letters);
}
BENCHMARK(BM_ChatRowLongSenderName)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
