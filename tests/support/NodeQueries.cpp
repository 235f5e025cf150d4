/*
 * Searches a node tree for tests by name, tag or shown text. The searches all run on forEachNode,
 * a depth-first walk, so a parent wins over its descendants, and an earlier child's whole subtree
 * over a later child. Text comes from a shared list of extractors, which registerTextExtractor
 * extends and textOf asks in order. Results are plain pointers into the tree, with no reference
 * taken.
 */
#include "support/NodeQueries.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NodeText.h"

namespace testsupport {

namespace {

// The engine's own widgets first; client widgets with text of their own register more.
std::vector<TextExtractor>& extractors() {
    // Built on the first call, so a registration made during another file's static initialisation
    // still finds the list ready.
    static std::vector<TextExtractor> registered{[](const engine::Node& node) { return engine::NodeText::textOf(node); }};
    return registered;
}

// The walk cannot be stopped early: after the first hit the remaining nodes are still visited, but
// `found` keeps `matches` from running again.
engine::Node* findFirstWhere(engine::Node* root, const std::function<bool(engine::Node*)>& matches) {
    engine::Node* found = nullptr;
    forEachNode(root, [&](engine::Node* node) {
        if (!found && matches(node)) {
            found = node;
        }
    });
    return found;
}

}  // namespace

void forEachNode(engine::Node* root, const std::function<void(engine::Node*)>& visit) {
    if (!root) {
        return;
    }
    visit(root);
    // Copied after the visit, so children added by it are walked too, and later visits may change
    // the child list without upsetting the loop.
    std::vector<engine::Node*> children = root->getChildren();
    for (engine::Node* child : children) {
        forEachNode(child, visit);
    }
}

engine::Node* findByName(engine::Node* root, const std::string& name) {
    return findFirstWhere(root, [&](engine::Node* node) { return node->getName() == name; });
}

engine::Node* findByTag(engine::Node* root, int tag) {
    return findFirstWhere(root, [&](engine::Node* node) { return node->getTag() == tag; });
}

void registerTextExtractor(TextExtractor extractor) {
    extractors().push_back(std::move(extractor));
}

std::optional<std::string> textOf(const engine::Node* node) {
    if (!node) {
        return std::nullopt;
    }
    for (const TextExtractor& extractor : extractors()) {
        // An empty string counts as an answer and ends the search; only nullopt passes the node
        // on.
        if (std::optional<std::string> text = extractor(*node)) {
            return text;
        }
    }
    return std::nullopt;
}

engine::Node* findByText(engine::Node* root, const std::string& text) {
    // A node without text gives nullopt, which equals no string, not even "".
    return findFirstWhere(root, [&](engine::Node* node) { return textOf(node) == text; });
}

engine::Node* findContainingText(engine::Node* root, const std::string& text) {
    return findFirstWhere(root, [&](engine::Node* node) {
        std::optional<std::string> own = textOf(node);
        // An empty `text` is found in any string, so it matches the first node that has text.
        return own && own->find(text) != std::string::npos;
    });
}

std::vector<std::string> allTexts(engine::Node* root) {
    std::vector<std::string> texts;
    forEachNode(root, [&](engine::Node* node) {
        if (std::optional<std::string> text = textOf(node)) {
            texts.push_back(*text);
        }
    });
    return texts;
}

engine::Node* currentScene() {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* running = director->getRunningScene()) {
        return running;
    }
    return director->getNextScene();
}

}  // namespace testsupport
