#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace zqhost {

// Names scenes for the trace and for "expect_scene": by their class, and, for the client's screen
// scenes, by the class of the screen layer they hold ("ZQScene/StartMenuScene").
// "engine::Scene" alone is the plain scene the client runs before its sign-in screens exist.
class SceneIdentity {
public:
    static std::string classNameOf(const engine::Node& node);
    // "none" for no scene.
    static std::string describe(const engine::Scene* scene);
    // What an expectation may call the scene: its class, its direct children's classes and its name.
    static std::vector<std::string> namesOf(const engine::Scene* scene);
    // True when one of the names is `name`; classes also match without their namespace.
    static bool isNamed(const std::vector<std::string>& names, const std::string& name);
    static bool matches(const engine::Scene* scene, const std::string& name) { return isNamed(namesOf(scene), name); }
};

}  // namespace zqhost
