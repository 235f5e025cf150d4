/*
 * Turns the run-time types of a scene and its direct children into readable class names through
 * the C++ ABI's demangler. describe joins them into one text for the trace, while namesOf gathers
 * the candidates that isNamed compares with the name asked for.
 */
#include "host/scenario/SceneIdentity.h"

#include "engine/scene/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace zqhost {

namespace {

// "engine::Scene" and "Scene" both name engine::Scene.
bool isClassNamed(const std::string& className, const std::string& name) {
    if (className == name) return true;
    // The last "::" splits off the bare name, so "a::b::C" answers to "a::b::C" and to "C", but
    // not to "b::C".
    const std::size_t scope = className.rfind("::");
    return scope != std::string::npos && className.compare(scope + 2, std::string::npos, name) == 0;
}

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
    // The demangler returns a buffer from malloc, so it is released with free and not with delete.
    // On failure the mangled name is given instead, so the result is still a usable name.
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

std::vector<std::string> SceneIdentity::namesOf(const engine::Scene* scene) {
    std::vector<std::string> names;
    if (!scene) return names;
    names.push_back(classNameOf(*scene));
    // Each direct child is a candidate here, engine classes too, while describe names just the
    // first layer of the client's own.
    for (const engine::Node* child : scene->getChildren()) names.push_back(classNameOf(*child));
    if (!scene->getName().empty()) names.push_back(scene->getName());
    return names;
}

bool SceneIdentity::isNamed(const std::vector<std::string>& names, const std::string& name) {
    for (const std::string& candidate : names) {
        if (isClassNamed(candidate, name)) return true;
    }
    return false;
}

}  // namespace zqhost
