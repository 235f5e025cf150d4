// What the bridge costs on top of the JSON work the client has to do anyway: a large socket answer
// from the platform thread's entry to the request callback, against a bare parse of the same text;
// and pushes fanned out to many observers, against a bare parse of the same pushes.
#include "bench/support/AllocationCounter.h"
#include "bridge/NDKHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "net/ZQSocketClient.h"
#include "net/ZQSocketClientObserver.h"
#include "util/ZQJson.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <malloc.h>
#include <string>
#include <vector>

using json = nlohmann::json;

namespace {

using Clock = std::chrono::steady_clock;

void prepare() {
    static const bool prepared = [] {
        engine::setLogCapture([](const std::string&) {});
        NDKHelper::setPlatformSink([](const std::string&) {});
        ZQSocketClient::getInstance();
        return true;
    }();
    (void)prepared;
}

std::string dump(const json& value) {
    return ZQJson::dump(value);
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A parse of the text and the freeing of its value: the least any client does with a message.
void bareParse(const std::string& text) {
    json value = json::parse(text);
    benchmark::DoNotOptimize(value);
}

// A room list of about 100 KB, the largest answers the server sends; `copies` of its rooms in one list.
std::string largeAnswerText(int copies = 1) {
    json rooms = json::array();
    for (int i = 0; dump(rooms).size() < 100 * 1024; ++i) {
        rooms.push_back({{"room_id", i},
                         {"requirement", 1000 * (i % 50)},
                         {"owner", {{"id", 100000 + i}, {"username", "player_" + std::to_string(i)}, {"money", 123456789}}},
                         {"players", {{{"id", i}, {"seat", 1}}, {{"id", i + 1}, {"seat", 2}}}},
                         {"has_password", i % 3 == 0},
                         {"name", "Phòng chơi số " + std::to_string(i)}});
    }
    json all = json::array();
    for (int copy = 0; copy < copies; ++copy) {
        for (const json& room : rooms) all.push_back(room);
    }
    return ZQJson::dump(json{{"rooms", all}});
}

void enter(const std::string& envelope) {
    Java_com_gameclient_bridge_AndroidNDKHelper_CPPNativeCallHandler(nullptr, nullptr, envelope.c_str());
}

// Observers that take every answer and push the way the client's managers and game objects do
// (the signed-in client registers 32 of them) and look at none.
class IdleObservers {
public:
    explicit IdleObservers(std::size_t count) : observers_(count) {
        for (ZQSocketClientObserver& o : observers_) ZQSocketClient::getInstance()->addObserver(&o);
    }
    ~IdleObservers() {
        for (ZQSocketClientObserver& o : observers_) ZQSocketClient::getInstance()->removeObserver(&o);
    }

private:
    std::vector<ZQSocketClientObserver> observers_;
};

// Arg: the socket observers registered besides the request's own callback.
void BM_LargeAnswerThroughTheBridgeVersusBareParse(benchmark::State& state) {
    prepare();
    const std::string answer = largeAnswerText();
    const std::string envelope =
        dump(json{{"calling_method_name", "responseReceiveResponseSocket"},
                  {"calling_method_params", {{"requestId", "bench_request"}, {"response", answer}}}});
    IdleObservers observers(static_cast<std::size_t>(state.range(0)));
    ZQSocketClient* client = ZQSocketClient::getInstance();
    engine::Director* director = engine::Director::getInstance();
    std::size_t rooms = 0;
    double bridgeSeconds = 0;
    double parseSeconds = 0;
    uint64_t bridgeAllocations = 0;
    uint64_t parseAllocations = 0;
    for (auto _ : state) {
        client->addCallback(engine::Value("bench_request"), nullptr,
                            [&](ZQJsonResponse* r) { rooms = ZQJson::getArray(r->getResponse(), "rooms").size(); });
        uint64_t allocations = allocationCount();
        auto start = Clock::now();
        enter(envelope);
        director->mainLoop(1.0f / 60);
        bridgeSeconds += secondsSince(start);
        bridgeAllocations += allocationCount() - allocations;
        allocations = allocationCount();
        start = Clock::now();
        bareParse(answer);
        parseSeconds += secondsSince(start);
        parseAllocations += allocationCount() - allocations;
    }
    if (rooms == 0) state.SkipWithError("the callback never ran");
    const double n = static_cast<double>(state.iterations());
    state.counters["answer_kb"] = static_cast<double>(answer.size()) / 1024;
    state.counters["bridge_us"] = bridgeSeconds / n * 1e6;
    state.counters["bare_parse_us"] = parseSeconds / n * 1e6;
    state.counters["ratio"] = parseSeconds > 0 ? bridgeSeconds / parseSeconds : 0;
    state.counters["bridge_allocs"] = static_cast<double>(bridgeAllocations) / n;
    state.counters["bare_parse_allocs"] = static_cast<double>(parseAllocations) / n;
}
BENCHMARK(BM_LargeAnswerThroughTheBridgeVersusBareParse)->Arg(0)->Arg(32)->Unit(benchmark::kMillisecond);

int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t sizePages = 0;
    int64_t residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return 0;
    return residentPages * 4096;
}

// What one answer of 10 MB leaves behind once the client is done with it: the resident memory after
// it, against the memory after a normal answer (the freed heap handed back to the system first, so
// that what stays is what the client keeps).
void BM_ResidentMemoryAfterATenMegabyteAnswer(benchmark::State& state) {
    prepare();
    const auto answerOf = [](const std::string& response) {
        return dump(json{{"calling_method_name", "responseReceiveResponseSocket"},
                          {"calling_method_params", {{"requestId", "bench_request"}, {"response", response}}}});
    };
    ZQSocketClient* client = ZQSocketClient::getInstance();
    engine::Director* director = engine::Director::getInstance();
    const auto send = [&](const std::string& envelope) {
        client->addCallback(engine::Value("bench_request"), nullptr, [](ZQJsonResponse*) {});
        enter(envelope);
        director->mainLoop(1.0f / 60);
    };
    double grownMb = 0;
    double answerMb = 0;
    for (auto _ : state) {
        send(answerOf(largeAnswerText()));
        malloc_trim(0);
        const int64_t before = residentBytes();
        {
            const std::string large = answerOf(largeAnswerText(100));
            answerMb = static_cast<double>(large.size()) / (1024 * 1024);
            send(large);
        }
        send(answerOf(largeAnswerText()));
        malloc_trim(0);
        grownMb = static_cast<double>(residentBytes() - before) / (1024 * 1024);
    }
    state.counters["answer_mb"] = answerMb;
    state.counters["resident_mb_kept"] = grownMb;
}
BENCHMARK(BM_ResidentMemoryAfterATenMegabyteAnswer)->Iterations(1)->Unit(benchmark::kMillisecond);

// Picks its push the way the game objects do: the method read in place, against a name built once.
class CountingObserver : public ZQSocketClientObserver {
public:
    void socketClientDidReceiveRequest(const json& message) override {
        if (ZQJson::getStringRef(message, "method") == pushName_) ++count;
    }
    long count = 0;

private:
    const std::string pushName_ = "jackpot_change";
};

void BM_PushesFannedOutToObservers(benchmark::State& state) {
    prepare();
    constexpr int kPushes = 10000;
    constexpr int kObservers = 40;
    std::vector<CountingObserver> observers(kObservers);
    ZQSocketClient* client = ZQSocketClient::getInstance();
    for (CountingObserver& o : observers) client->addObserver(&o);
    const std::string message = ZQJson::dump(
        json{{"method", "jackpot_change"}, {"data", {{"game_code", "sicbo"}, {"currency_type", "money"}, {"value", 123456789}}}});
    const std::string push = ZQJson::dump(json{{"calling_method_name", "responseReceiveResponseSocketDidReceiveMessage"},
                                               {"calling_method_params", {{"message", message}}}});
    engine::Director* director = engine::Director::getInstance();
    double bridgeSeconds = 0;
    double parseSeconds = 0;
    uint64_t bridgeAllocations = 0;
    uint64_t parseAllocations = 0;
    for (auto _ : state) {
        uint64_t allocations = allocationCount();
        auto start = Clock::now();
        for (int i = 0; i < kPushes; ++i) enter(push);
        director->mainLoop(1.0f / 60);
        bridgeSeconds += secondsSince(start);
        bridgeAllocations += allocationCount() - allocations;
        allocations = allocationCount();
        start = Clock::now();
        for (int i = 0; i < kPushes; ++i) bareParse(message);
        parseSeconds += secondsSince(start);
        parseAllocations += allocationCount() - allocations;
    }
    for (CountingObserver& o : observers) client->removeObserver(&o);
    if (observers.front().count != static_cast<long>(state.iterations()) * kPushes) state.SkipWithError("pushes lost");
    const double n = static_cast<double>(state.iterations());
    state.counters["bridge_ms"] = bridgeSeconds / n * 1e3;
    state.counters["bare_parse_ms"] = parseSeconds / n * 1e3;
    state.counters["ratio"] = parseSeconds > 0 ? bridgeSeconds / parseSeconds : 0;
    state.counters["observer_calls"] = benchmark::Counter(n * kPushes * kObservers, benchmark::Counter::kIsRate);
    state.counters["bridge_allocs_per_push"] = static_cast<double>(bridgeAllocations) / (n * kPushes);
    state.counters["bare_parse_allocs_per_push"] = static_cast<double>(parseAllocations) / (n * kPushes);
}
BENCHMARK(BM_PushesFannedOutToObservers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
