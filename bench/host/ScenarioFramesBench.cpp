// The slowest frame of every scenario: each is played by the zqclient program (a process of its own,
// as the engine's singletons are the process's) and its report of its slowest frames is read. The
// client's own time is what a phone would spend in that frame, the taps and typing played in it
// included; the host's (the scripted peer, its stand-in pictures and the search for the nodes a step
// names) is reported beside it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace {

struct SlowestFrame {
    bool found = false;
    double clientMs = 0;
    double hostMs = 0;
    std::string where;
};

// The program built with this benchmark, or another build's named by the environment's ZQCLIENT (to
// compare two builds in one run).
std::string zqclient() {
    const char* given = std::getenv("ZQCLIENT");
    return given && *given ? given : ZQCLIENT;
}

// The first frame the run's summary lists is its slowest.
SlowestFrame playScenario(const std::string& scenario) {
    const std::string command = "\"" + zqclient() + "\" --quiet --scenario \"" + scenario + "\" 2>&1";
    SlowestFrame slowest;
    std::FILE* run = popen(command.c_str(), "r");
    if (!run) return slowest;
    static const std::regex frame(R"(^\[[ 0-9.]+\]   frame \d+ at ([0-9.]+) s: client ([0-9.]+) ms, host ([0-9.]+) ms; (.*)$)");
    char line[1024];
    while (std::fgets(line, sizeof line, run)) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        std::smatch match;
        if (slowest.found || !std::regex_match(text, match, frame)) continue;
        slowest.found = true;
        slowest.clientMs = std::stod(match[2].str());
        slowest.hostMs = std::stod(match[3].str());
        slowest.where = "at " + match[1].str() + " s, " + match[4].str();
    }
    pclose(run);
    return slowest;
}

void BM_SlowestClientFrame(benchmark::State& state, const std::string& scenario) {
    SlowestFrame slowest;
    for (auto _ : state) slowest = playScenario(scenario);
    if (!slowest.found) {
        state.SkipWithError("zqclient reported no frame times");
        return;
    }
    state.counters["client_ms"] = slowest.clientMs;
    state.counters["host_ms"] = slowest.hostMs;
    state.SetLabel(slowest.where);
}

std::vector<std::string> scenarioFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZQ_SOURCE_DIR) + "/scenarios")) {
        if (entry.path().extension() == ".json") files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    for (const std::string& file : scenarioFiles()) {
        const std::string name = "BM_SlowestClientFrame/" + std::filesystem::path(file).stem().string();
        benchmark::RegisterBenchmark(name.c_str(), BM_SlowestClientFrame, file)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
