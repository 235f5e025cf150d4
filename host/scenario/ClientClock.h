#pragma once

#include <functional>
#include <utility>

namespace zqhost {

// Counts the wall-clock time of the client's own work on the engine thread: the director's loop and
// what the host plays into the client after it (a touch, typed text, a panel opened), waits included
// (the disk, a lock, a sleep), as a phone's frame holds them. The host's own work that falls inside
// on the same thread (the peer taking the client's envelopes, the stand-in pictures it draws, the
// trace writing the client's log lines) is left out: the function given says how much of it there
// has been so far, in the same clock.
class ClientClock {
public:
    using HostWorkMs = std::function<double()>;

    void setHostWork(HostWorkMs hostWorkMs) { hostWorkMs_ = std::move(hostWorkMs); }

    // Runs the work and counts the client's share of it.
    template <class Work>
    void run(Work&& work) {
        const double start = clientMs();
        work();
        countedMs_ += clientMs() - start;
    }

    // The client's time counted since the last take, in milliseconds.
    double takeMs();

    // The clock the client's time is read on (the steady clock), in milliseconds.
    static double nowMs();

private:
    double clientMs() const;

    HostWorkMs hostWorkMs_;
    double countedMs_ = 0;
};

}  // namespace zqhost
