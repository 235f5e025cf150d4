/*
 * Sums the client and host time of the frames it is given and keeps only a few of them, in a list
 * sorted by falling client time. That order makes the last kept frame the threshold a newcomer has
 * to beat, and lets the summary print the list as it stands.
 */
#include "host/scenario/FrameTimes.h"

#include <algorithm>
#include <cstdio>

namespace zqhost {

bool FrameTimes::isAmongSlowest(double clientMs) const {
    // Once the list is full, a tie with the last kept frame is refused.
    return slowest_.size() < kSlowestKept || clientMs > slowest_.back().clientMs;
}

void FrameTimes::add(const Frame& frame) {
    ++count_;
    clientMs_ += frame.clientMs;
    hostMs_ += frame.hostMs;
    if (!isAmongSlowest(frame.clientMs)) return;
    // The comparison is reversed because the list falls. An equal time goes after those already
    // kept: 7 added to 9, 7, 4 gives 9, 7, 7, 4.
    const auto at = std::upper_bound(slowest_.begin(), slowest_.end(), frame.clientMs,
                                     [](double ms, const Frame& kept) { return ms > kept.clientMs; });
    slowest_.insert(at, frame);
    if (slowest_.size() > kSlowestKept) slowest_.pop_back();
}

std::string FrameTimes::describe(const Frame& frame) {
    char text[128];
    std::snprintf(text, sizeof text, "frame %ld at %.2f s: client %.2f ms, host %.2f ms", frame.number,
                  frame.simulatedSeconds, frame.clientMs, frame.hostMs);
    return std::string(text) + "; " + (frame.step.empty() ? "after the last step" : frame.step) + ", scene " +
           (frame.scene.empty() ? "none" : frame.scene);
}

std::vector<std::string> FrameTimes::summary() const {
    char text[160];
    std::snprintf(text, sizeof text, "frame times: %ld frames, client %.1f ms, host %.1f ms in all; the slowest:",
                  count_, clientMs_, hostMs_);
    std::vector<std::string> lines{text};
    for (const Frame& frame : slowest_) lines.push_back("  " + describe(frame));
    return lines;
}

double FrameTimes::msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace zqhost
