/*
 * Reduces the shown part of a scene tree to one hash and measures how long that hash has stayed
 * the same. observe starts the quiet time again whenever fingerprintOf gives a new value, so it
 * has to be called repeatedly, with times that do not run backwards.
 */
#include "host/scenario/ScreenSettling.h"

#include "engine/scene/Node.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/Label.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zqhost {

namespace {

// The result depends on the order of the values, so two nodes that trade positions also change the
// hash.
void mix(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

void mixFloat(std::size_t& seed, float value) {
    mix(seed, std::hash<float>()(value));
}

}  // namespace

bool ScreenSettling::observe(const engine::Node& scene, double now) {
    const std::size_t fingerprint = fingerprintOf(scene);
    if (!observed_ || fingerprint != fingerprint_) {
        observed_ = true;
        fingerprint_ = fingerprint;
        changedAt_ = now;
    }
    // The small tolerance lets a time summed from frame steps count although rounding left it at
    // 0.2499999.
    return now - changedAt_ >= kQuietSeconds - 1e-6;
}

std::size_t ScreenSettling::fingerprintOf(const engine::Node& scene) {
    std::size_t seed = 0;
    // Shown nodes in drawing order, each with whether a clipping node holds it.
    std::vector<std::pair<const engine::Node*, bool>> pending = {{&scene, false}};
    while (!pending.empty()) {
        const auto [node, clipped] = pending.back();
        pending.pop_back();
        // Skipping a hidden node skips its whole subtree, since its children are not pushed.
        if (!node->isVisible()) continue;
        mix(seed, reinterpret_cast<std::size_t>(node));
        mix(seed, node->getDisplayedOpacity());
        if (!clipped) {
            mixFloat(seed, node->getPositionX());
            mixFloat(seed, node->getPositionY());
            mixFloat(seed, node->getScaleX());
            mixFloat(seed, node->getScaleY());
        }
        if (const auto* label = dynamic_cast<const engine::Label*>(node)) {
            // Text counts inside a clipping node too; what is left out there is position and
            // scale.
            mix(seed, std::hash<std::string>()(label->getString()));
        }
        const bool clipsChildren = clipped || dynamic_cast<const engine::ClippingNode*>(node) != nullptr;
        for (const engine::Node* child : node->getChildren()) pending.emplace_back(child, clipsChildren);
    }
    return seed;
}

}  // namespace zqhost
