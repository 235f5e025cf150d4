#pragma once

#include <cstddef>

namespace engine {
class Node;
}  // namespace engine

namespace zqhost {

// Tells when the screen has settled: for kQuietSeconds no shown node moved, scaled, faded or changed
// its text (a slide, a fade or a count-up ended). Turning, blinking and progress do not count, nor
// moves inside a clipping node (a ticker scrolls through its window for as long as the screen is up).
class ScreenSettling {
public:
    static constexpr double kQuietSeconds = 0.25;

    // Forgets what was seen; the next observe starts the quiet time.
    void restart() { observed_ = false; }
    // Looks at the screen at time `now` (seconds); true once it has not changed for kQuietSeconds.
    bool observe(const engine::Node& scene, double now);

private:
    static std::size_t fingerprintOf(const engine::Node& scene);

    bool observed_ = false;
    std::size_t fingerprint_ = 0;
    double changedAt_ = 0;
};

}  // namespace zqhost
