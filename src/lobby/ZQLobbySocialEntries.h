#pragma once

#include <functional>

namespace engine {
class Node;
}  // namespace engine

// What the lobby opens of the social panels. They stand beside the lobby, so the app fills these in
// at start-up; an entry left empty leaves its button without effect.
class ZQLobbySocialEntries {
public:
    // The settings panel over the layer that holds the top bar, at that layer's size.
    std::function<void(engine::Node* layer)> openSettings;
    // The inbox over the lobby's layer, at its size.
    std::function<void(engine::Node* layer)> openInbox;

    static ZQLobbySocialEntries& get();
};
