#pragma once

#include <cstddef>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace zqhost {

// The readable trace of a run: every engine log line (bridge traffic both ways, already masked by
// the peer; the client's own diagnostics; errors shown to the player) and the runner's own lines,
// each stamped with the simulated time. Quiet keeps only the reports (failures and the summary).
// Log lines may come from any thread.
class ScenarioTrace {
public:
    // `keptLines`: how many of the latest lines getLines gives (0: none; a long run then holds no
    // text beyond the line being written).
    ScenarioTrace(std::FILE* out, bool quiet, std::size_t keptLines = kKeptLines);
    ~ScenarioTrace();
    ScenarioTrace(const ScenarioTrace&) = delete;
    ScenarioTrace& operator=(const ScenarioTrace&) = delete;

    // Becomes (stops being) the engine's log capture.
    void install();
    void uninstall();

    void setClock(double seconds);
    // A trace line (left out when quiet).
    void line(const std::string& text);
    // Always printed.
    void report(const std::string& text);

    // Whether a line is printed or kept at all; when not, nothing need build one.
    bool takesLines() const { return keptLines_ > 0 || (out_ && !quiet_); }

    // The latest lines, printed or not (tests).
    std::vector<std::string> getLines() const;

    static constexpr std::size_t kKeptLines = 10000;

private:
    void write(const std::string& text, bool always);
    std::string stamp(const std::string& text) const;

    std::FILE* out_;
    bool quiet_;
    std::size_t keptLines_;
    bool installed_ = false;
    double clock_ = 0;
    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
};

}  // namespace zqhost
