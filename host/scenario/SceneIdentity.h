#pragma once

#include <string>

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
    // True when the scene's class, one of its direct children's classes or its name is `name`.
    static bool matches(const engine::Scene* scene, const std::string& name);
};

}  // namespace zqhost
