#pragma once

#include "engine/base/Types.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace zqhost {

// Finds the node a scenario step names on screen. Every step that names a node uses the same
// selector: one or more parts joined by " > ", each part searched among the shown nodes (the node
// and all its ancestors visible) below the node that the part before it found:
//   "Phòng 31"         a node with that name, showing that text, or an edit box with that placeholder
//   "s_3.png"          a sprite showing that picture file (its whole path, or the end after a "/")
//   "@ZQRoomCell"      a node of that class (its own class, with or without the namespace)
//   "@ZQRoomCell#2"    the second node of that class, counting from 1 in drawing order
//   "roomList > Phòng 31"   "Phòng 31" inside the node named "roomList"
// Without a number the match drawn last (the one on top) wins.
class NodeFinder {
public:
    // What the last part must also be (for example an edit box, for typing).
    struct Kind {
        std::function<bool(const engine::Node&)> accepts;
        std::string name;  // "an edit box"
    };

    struct Match {
        engine::Node* node = nullptr;
        // Why nothing matched, with the path of the nodes searched.
        std::string problem;
    };

    static Match find(engine::Node* root, const std::string& selector, const Kind* kind = nullptr);
    // Why the selector cannot be used ("" when it can), for checking a scenario before it runs.
    static std::string problemOf(const std::string& selector);

    // The text the player sees on the node: a label's string, an edit box's shown text (bullets for a
    // password, the placeholder when empty); "" for other nodes.
    static std::string shownTextOf(const engine::Node& node);
    // The node's shown text, or else the shown texts below it in drawing order, one a line.
    static std::string textWithin(const engine::Node& node);

    // "ZQScene/StartMenuScene/ZQLobbyGameTile(tienlen)": the class (and name) of each node from the top.
    static std::string pathOf(const engine::Node& node);
    // The centre of the node's content in screen points.
    static engine::Vec2 screenCentreOf(const engine::Node& node);
};

}  // namespace zqhost
