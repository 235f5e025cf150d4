#include "host/scenario/SceneIdentity.h"

#include "engine/scene/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace zqhost {

namespace {

bool isEngineClass(const std::string& name) {
    return name.compare(0, 8, "engine::") == 0;
}

// The client's screen scenes hold one screen layer of the screen's own class (the lobby's layer is
// a StartMenuScene): the first direct child of a class of the client's own.
const engine::Node* screenLayerOf(const engine::Scene& scene) {
    for (const engine::Node* child : scene.getChildren()) {
        if (!isEngineClass(SceneIdentity::classNameOf(*child))) return child;
    }
    return nullptr;
}

}  // namespace

std::string SceneIdentity::classNameOf(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

std::string SceneIdentity::describe(const engine::Scene* scene) {
    if (!scene) return "none";
    std::string text = classNameOf(*scene);
    if (const engine::Node* layer = screenLayerOf(*scene)) text += "/" + classNameOf(*layer);
    if (!scene->getName().empty()) text += " \"" + scene->getName() + "\"";
    return text;
}

bool SceneIdentity::matches(const engine::Scene* scene, const std::string& name) {
    if (!scene) return false;
    if (classNameOf(*scene) == name || scene->getName() == name) return true;
    for (const engine::Node* child : scene->getChildren()) {
        if (classNameOf(*child) == name) return true;
    }
    return false;
}

}  // namespace zqhost
