#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace zqhost {

// The cost of the frames of a run, the client's own apart from the host's, and where the slowest of
// them were. The client's time is the wall-clock time of its work on the engine thread in the frame
// (the director's loop and the touches, typing and panels the steps play in it), so that a frame
// that waits (on the disk, a lock, a sleep) shows its wait, and on a loaded machine the time the
// thread is preempted lands in it too. The host's share, also in wall-clock time, is what the desktop
// layer does for the client: the answers the peer gives on the engine thread inside a frame (the
// platform sink, the stand-in pictures), the trace's writing of the client's log lines, the steps'
// search for the nodes they name, and the peer's work between frames, none of which a phone would
// spend in the client's frame.
class FrameTimes {
public:
    struct Frame {
        long number = 0;
        double simulatedSeconds = 0;
        double clientMs = 0;
        double hostMs = 0;
        // The step that was running and the scene on screen.
        std::string step;
        std::string scene;
    };

    static constexpr std::size_t kSlowestKept = 5;

    // Keeps the frame when it is among the slowest by client time.
    void add(const Frame& frame);
    // Whether a frame of that client time would be kept (so that its place need be written only then).
    bool isAmongSlowest(double clientMs) const;

    // Slowest first.
    const std::vector<Frame>& getSlowest() const { return slowest_; }
    long getCount() const { return count_; }
    double getClientMs() const { return clientMs_; }
    double getHostMs() const { return hostMs_; }

    // "frame 12 at 0.20 s: client 3.10 ms, host 0.52 ms; step 2 (tap "x"), scene ZQScene/LobbyScene"
    static std::string describe(const Frame& frame);
    // The run's totals and its slowest frames, a line each.
    std::vector<std::string> summary() const;

    // Milliseconds since `start` on the steady clock.
    static double msSince(std::chrono::steady_clock::time_point start);

private:
    std::vector<Frame> slowest_;
    long count_ = 0;
    double clientMs_ = 0;
    double hostMs_ = 0;
};

}  // namespace zqhost
