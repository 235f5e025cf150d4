#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Calls `visit` for `root` and every node below it, parents before children, in child order.
void forEachNode(engine::Node* root, const std::function<void(engine::Node*)>& visit);

template <typename T>
std::vector<T*> findAll(engine::Node* root) {
    std::vector<T*> found;
    forEachNode(root, [&found](engine::Node* node) {
        if (auto* match = dynamic_cast<T*>(node)) {
            found.push_back(match);
        }
    });
    return found;
}

template <typename T>
T* findFirst(engine::Node* root) {
    std::vector<T*> found = findAll<T>(root);
    return found.empty() ? nullptr : found.front();
}

engine::Node* findByName(engine::Node* root, const std::string& name);
engine::Node* findByTag(engine::Node* root, int tag);

// Text of a node, as told by the extractors: the engine's (a label's string, an edit box's text) and
// any registered. An extractor returns nullopt for nodes it does not know.
using TextExtractor = std::function<std::optional<std::string>(const engine::Node&)>;
void registerTextExtractor(TextExtractor extractor);
std::optional<std::string> textOf(const engine::Node* node);
// The first node whose text equals (contains) `text`.
engine::Node* findByText(engine::Node* root, const std::string& text);
engine::Node* findContainingText(engine::Node* root, const std::string& text);
std::vector<std::string> allTexts(engine::Node* root);

// The running scene, or the scene the next frame will run when none has entered yet.
engine::Node* currentScene();

}  // namespace testsupport
