#include "host/scenario/NodeFinder.h"

#include "engine/scene/Node.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/NodeText.h"
#include "engine/ui/Sprite.h"
#include "host/scenario/SceneIdentity.h"

#include <cctype>

namespace zqhost {

namespace {

const std::string kSeparator = " > ";

struct Part {
    std::string text;       // the whole part as written
    std::string className;  // for "@Class" parts
    std::size_t number = 0;  // from 1; 0: the one on top
};

bool isDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// "" when the part is usable, else why not.
std::string readPart(const std::string& text, Part& part) {
    part.text = text;
    if (text.empty()) return "an empty part in the selector";
    if (text[0] != '@') return "";
    std::string name = text.substr(1);
    const std::size_t hash = name.rfind('#');
    if (hash != std::string::npos) {
        const std::string number = name.substr(hash + 1);
        if (!isDigits(number) || number.size() > 6 || std::stoul(number) == 0) {
            return "\"" + text + "\": expected a number from 1 after \"#\"";
        }
        part.number = std::stoul(number);
        name = name.substr(0, hash);
    }
    if (name.empty()) return "\"" + text + "\": expected a class name after \"@\"";
    part.className = name;
    return "";
}

std::string readSelector(const std::string& selector, std::vector<Part>& parts) {
    if (selector.empty()) return "an empty selector";
    std::size_t start = 0;
    while (true) {
        const std::size_t end = selector.find(kSeparator, start);
        Part part;
        const std::string problem =
            readPart(selector.substr(start, end == std::string::npos ? std::string::npos : end - start), part);
        if (!problem.empty()) return problem;
        parts.push_back(part);
        if (end == std::string::npos) return "";
        start = end + kSeparator.size();
    }
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool showsPicture(const engine::Node& node, const std::string& file) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (!sprite || sprite->getFileName().empty()) return false;
    return sprite->getFileName() == file || endsWith(sprite->getFileName(), "/" + file);
}

bool isMatch(const engine::Node& node, const Part& part) {
    if (!part.className.empty()) return SceneIdentity::isNamed({SceneIdentity::classNameOf(node)}, part.className);
    if (node.getName() == part.text || showsPicture(node, part.text)) return true;
    if (const auto* box = dynamic_cast<const engine::EditBox*>(&node)) {
        if (box->getPlaceHolder() == part.text) return true;
    }
    return engine::NodeText::textOf(node).has_value() && NodeFinder::shownTextOf(node) == part.text;
}

struct Search {
    const Part& part;
    bool shownOnly;
    std::vector<engine::Node*> found;
    std::size_t searched = 0;

    void below(engine::Node* scope) {
        for (engine::Node* child : scope->getChildren()) visit(child);
    }

    void visit(engine::Node* node) {
        if (shownOnly && !node->isVisible()) return;
        ++searched;
        if (isMatch(*node, part)) found.push_back(node);
        below(node);
    }
};

// The hidden node nearest to `scope` on the way down to `node`.
const engine::Node* hiddenAncestorOf(const engine::Node* node, const engine::Node* scope) {
    const engine::Node* hidden = nullptr;
    for (const engine::Node* at = node; at && at != scope; at = at->getParent()) {
        if (!at->isVisible()) hidden = at;
    }
    return hidden;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string nothingMatches(const Part& part, engine::Node* scope, std::size_t searched) {
    Search hidden{part, false, {}, 0};
    hidden.below(scope);
    if (!hidden.found.empty()) {
        const engine::Node* match = hidden.found.back();
        return quoted(part.text) + " at " + NodeFinder::pathOf(*match) + " is not shown (" +
               NodeFinder::pathOf(*hiddenAncestorOf(match, scope)) + " is hidden)";
    }
    return "nothing in " + NodeFinder::pathOf(*scope) + " (" + std::to_string(searched) + " shown nodes) " +
           (part.className.empty() ? "is named or shows " + quoted(part.text)
                                   : "is of the class " + quoted(part.className));
}

// The chosen match, or null with the reason in `problem`.
engine::Node* choose(const Part& part, engine::Node* scope, const NodeFinder::Kind* kind, std::string& problem) {
    Search search{part, true, {}, 0};
    search.below(scope);
    std::vector<engine::Node*> accepted;
    for (engine::Node* node : search.found) {
        if (!kind || kind->accepts(*node)) accepted.push_back(node);
    }
    if (accepted.empty() && !search.found.empty()) {
        problem = quoted(part.text) + " at " + NodeFinder::pathOf(*search.found.back()) + " is not " + kind->name;
        return nullptr;
    }
    if (accepted.empty()) {
        problem = nothingMatches(part, scope, search.searched);
        return nullptr;
    }
    if (part.number == 0) return accepted.back();
    if (part.number <= accepted.size()) return accepted[part.number - 1];
    problem = "only " + std::to_string(accepted.size()) + " shown nodes in " + NodeFinder::pathOf(*scope) +
              " are of the class " + quoted(part.className);
    return nullptr;
}

}  // namespace

NodeFinder::Match NodeFinder::find(engine::Node* root, const std::string& selector, const Kind* kind) {
    std::vector<Part> parts;
    Match match;
    match.problem = readSelector(selector, parts);
    if (!match.problem.empty()) return match;
    if (!root) {
        match.problem = "no scene is running";
        return match;
    }
    engine::Node* scope = root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::string problem;
        engine::Node* chosen = choose(parts[i], scope, i + 1 == parts.size() ? kind : nullptr, problem);
        if (!chosen) {
            match.problem = (i > 0 ? quoted(parts[i - 1].text) + " is " + pathOf(*scope) + "; " : "") + problem;
            return match;
        }
        scope = chosen;
    }
    match.node = scope;
    return match;
}

std::string NodeFinder::problemOf(const std::string& selector) {
    std::vector<Part> parts;
    return readSelector(selector, parts);
}

std::string NodeFinder::shownTextOf(const engine::Node& node) {
    if (const auto* box = dynamic_cast<const engine::EditBox*>(&node)) {
        if (box->getText().empty()) return box->getPlaceHolder();
        return box->getTextLabel() ? box->getTextLabel()->getString() : "";
    }
    return engine::NodeText::textOf(node).value_or("");
}

namespace {

void collectTexts(const engine::Node& node, std::string& texts) {
    if (!node.isVisible()) return;
    if (engine::NodeText::textOf(node)) {
        const std::string text = NodeFinder::shownTextOf(node);
        if (text.empty()) return;
        texts += texts.empty() ? "" : "\n";
        texts += text;
        return;
    }
    for (const engine::Node* child : node.getChildren()) collectTexts(*child, texts);
}

}  // namespace

std::string NodeFinder::textWithin(const engine::Node& node) {
    if (engine::NodeText::textOf(node)) return shownTextOf(node);
    std::string texts;
    for (const engine::Node* child : node.getChildren()) collectTexts(*child, texts);
    return texts;
}

std::string NodeFinder::pathOf(const engine::Node& node) {
    std::string path;
    for (const engine::Node* at = &node; at; at = at->getParent()) {
        std::string segment = SceneIdentity::classNameOf(*at);
        if (!at->getName().empty()) segment += "(" + at->getName() + ")";
        path = path.empty() ? segment : segment + "/" + path;
    }
    return path;
}

engine::Vec2 NodeFinder::screenCentreOf(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

}  // namespace zqhost
