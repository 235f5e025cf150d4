#pragma once

#include <cstdint>
#include <string>

namespace zqhost {

// The process's resident memory over a run of many passes: read at the end of each pass. The pass
// that ends the warm-up (the first tenth of the passes, at least the first) gives the base that
// the end of the run is compared with, so that caches filled once do not count as growth.
class MemoryWatch {
public:
    explicit MemoryWatch(long passes);

    // The resident memory of this process in bytes; 0 where it cannot be read.
    static int64_t residentBytes();

    // Records the memory at the end of that pass (counted from 1); returns a line that says it.
    std::string notePass(long pass, double simulatedSeconds);
    // With `resident` instead of reading it (tests).
    std::string notePass(long pass, double simulatedSeconds, int64_t resident);

    long getWarmUpPasses() const { return warmUpPasses_; }
    int64_t getAfterWarmUp() const { return afterWarmUp_; }
    int64_t getAtEnd() const { return atEnd_; }
    // How much the end is above the base, in percent of the base (0 before the warm-up ended).
    double getGrowthPercent() const;
    bool hasFigures() const { return afterWarmUp_ > 0 && atEnd_ > 0; }
    std::string summary() const;

private:
    long passes_;
    long warmUpPasses_;
    int64_t afterWarmUp_ = 0;
    int64_t atEnd_ = 0;
};

}  // namespace zqhost
