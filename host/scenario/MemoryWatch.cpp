/*
 * Compares the process's resident memory at the end of the warm-up with the latest reading since.
 * The pass number alone decides which figure a reading is stored in, so passes have to be noted in
 * rising order. Until both figures are above 0, the growth is 0 and the summary says nothing was
 * measured.
 */
#include "host/scenario/MemoryWatch.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

namespace zqhost {

namespace {

std::string megabytes(int64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

}  // namespace

// The division rounds down: 25 passes give a warm-up of 2, while 5 would give 0 and are raised to
// 1.
MemoryWatch::MemoryWatch(long passes) : passes_(passes), warmUpPasses_(std::max(1L, passes / 10)) {}

int64_t MemoryWatch::residentBytes() {
    std::ifstream statm("/proc/self/statm");
    int64_t sizePages = 0;
    int64_t residentPages = 0;
    if (!(statm >> sizePages >> residentPages)) return 0;
    // The kernel counts statm in pages, hence the scaling to bytes.
    return residentPages * static_cast<int64_t>(sysconf(_SC_PAGESIZE));
}

std::string MemoryWatch::notePass(long pass, double simulatedSeconds) {
    return notePass(pass, simulatedSeconds, residentBytes());
}

std::string MemoryWatch::notePass(long pass, double simulatedSeconds, int64_t resident) {
    if (pass == warmUpPasses_) afterWarmUp_ = resident;
    // The warm-up pass sets both figures, so growth starts at 0 %.
    if (pass >= warmUpPasses_) atEnd_ = resident;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%.0f s", simulatedSeconds);
    return "pass " + std::to_string(pass) + " of " + std::to_string(passes_) + " ended at " + clock +
           ": resident memory " + megabytes(resident) + (pass == warmUpPasses_ ? " (warm-up done)" : "");
}

double MemoryWatch::getGrowthPercent() const {
    // Also keeps the division below from a base of 0.
    if (!hasFigures()) return 0;
    return 100.0 * static_cast<double>(atEnd_ - afterWarmUp_) / static_cast<double>(afterWarmUp_);
}

std::string MemoryWatch::summary() const {
    if (!hasFigures()) return "resident memory: not measured";
    char growth[32];
    std::snprintf(growth, sizeof growth, "%+.1f %%", getGrowthPercent());
    return "resident memory: " + megabytes(afterWarmUp_) + " after the warm-up (" + std::to_string(warmUpPasses_) +
           " of " + std::to_string(passes_) + " passes), " + megabytes(atEnd_) + " at the end (" + growth + ")";
}

}  // namespace zqhost
