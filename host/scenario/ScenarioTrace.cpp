/*
 * Stamps each line with the simulated time and, under one mutex, puts it in a bounded list and on
 * the output stream. Engine log lines come in through the capture that install sets, the runner's
 * own through line and report, and both ways end in write. The capture holds this object's
 * address, so it has to be taken down before the object goes, which the destructor sees to.
 */
#include "host/scenario/ScenarioTrace.h"

#include "engine/base/Log.h"

namespace zqhost {

namespace {

// The client reports what it shows the player through its error display; the trace marks it.
const char* const kShownErrorPrefix = "displayError";

}  // namespace

ScenarioTrace::ScenarioTrace(std::FILE* out, bool quiet, std::size_t keptLines)
    : out_(out), quiet_(quiet), keptLines_(keptLines) {}

ScenarioTrace::~ScenarioTrace() {
    uninstall();
}

void ScenarioTrace::install() {
    installed_ = true;
    engine::setLogCapture([this](const std::string& text) {
        line(text.compare(0, std::char_traits<char>::length(kShownErrorPrefix), kShownErrorPrefix) == 0
                 ? "shown to the player: " + text
                 : text);
    });
}

void ScenarioTrace::uninstall() {
    // A trace that was not installed must leave alone a capture that someone else has set.
    if (!installed_) return;
    installed_ = false;
    engine::setLogCapture(nullptr);
}

void ScenarioTrace::setClock(double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    clock_ = seconds;
}

void ScenarioTrace::line(const std::string& text) {
    write(text, false);
}

void ScenarioTrace::report(const std::string& text) {
    write(text, true);
}

std::vector<std::string> ScenarioTrace::getLines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<std::string>(lines_.begin(), lines_.end());
}

// Reads clock_ without locking, because write already holds mutex_, which cannot be locked twice.
// A clock of 1.5 gives "[   1.500] ".
std::string ScenarioTrace::stamp(const std::string& text) const {
    char time[32];
    std::snprintf(time, sizeof time, "[%8.3f] ", clock_);
    return time + text;
}

void ScenarioTrace::write(const std::string& text, bool always) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string stamped = stamp(text);
    if (keptLines_ > 0) {
        lines_.push_back(stamped);
        // The oldest line goes first: with keptLines_ at 3, the fourth line pushes out the first.
        if (lines_.size() > keptLines_) lines_.pop_front();
    }
    if (out_ && (always || !quiet_)) {
        std::fputs(stamped.c_str(), out_);
        std::fputc('\n', out_);
        std::fflush(out_);
    }
}

}  // namespace zqhost
