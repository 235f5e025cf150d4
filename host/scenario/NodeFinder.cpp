/*
 * Resolves a selector by splitting it into steps and narrowing a scope: each step searches below
 * the node that the previous one chose, starting at the root. A failed step ends the search with a
 * sentence that says why, built from node paths and, where it helps, a second search that includes
 * hidden nodes. The text helpers serve the matching as well as callers that want to read what a
 * node shows. Nothing is kept between calls.
 */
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

// One step of a selector: a part between the separators, searched below what the step before found.
struct SelectorStep {
    std::string text;       // the whole step as written
    std::string className;  // for "@Class" steps
    // Set only by "@Class#n" steps; 0 can't be written in a selector, so it is free to mean that
    // no number was given.
    std::size_t number = 0;  // from 1; 0: the one on top
};

bool isDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// "" when the step is usable, else why not.
std::string readStep(const std::string& text, SelectorStep& step) {
    step.text = text;
    if (text.empty()) return "an empty part in the selector";
    if (text[0] != '@') return "";
    std::string name = text.substr(1);
    // The last "#" splits the step: "@ZQRoomCell#2" leaves the class "ZQRoomCell" and the number
    // 2.
    const std::size_t hash = name.rfind('#');
    if (hash != std::string::npos) {
        const std::string number = name.substr(hash + 1);
        // The order matters: std::stoul throws on text without digits and on overflow, so it runs
        // only after the digits and the length of at most 6 are checked.
        if (!isDigits(number) || number.size() > 6 || std::stoul(number) == 0) {
            return "\"" + text + "\": expected a number from 1 after \"#\"";
        }
        step.number = std::stoul(number);
        name = name.substr(0, hash);
    }
    if (name.empty()) return "\"" + text + "\": expected a class name after \"@\"";
    step.className = name;
    return "";
}

// Fills `steps` in order and returns "" or the first problem. A separator at either end leaves an
// empty part, which readStep refuses: "roomList > " is read as "roomList" and "".
std::string readSelector(const std::string& selector, std::vector<SelectorStep>& steps) {
    if (selector.empty()) return "an empty selector";
    std::size_t start = 0;
    while (true) {
        const std::size_t end = selector.find(kSeparator, start);
        SelectorStep step;
        const std::string problem =
            readStep(selector.substr(start, end == std::string::npos ? std::string::npos : end - start), step);
        if (!problem.empty()) return problem;
        steps.push_back(step);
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
    // The added "/" keeps the match to whole file names: "s_3.png" fits "img/s_3.png" but not
    // "img/as_3.png".
    return sprite->getFileName() == file || endsWith(sprite->getFileName(), "/" + file);
}

bool isMatch(const engine::Node& node, const SelectorStep& step) {
    // A class step looks at nothing but the class; a node whose name happens to be the same text
    // does not match it.
    if (!step.className.empty()) return SceneIdentity::isNamed({SceneIdentity::classNameOf(node)}, step.className);
    if (node.getName() == step.text || showsPicture(node, step.text)) return true;
    if (const auto* box = dynamic_cast<const engine::EditBox*>(&node)) {
        // The placeholder identifies the box even after something has been typed into it, when
        // shownTextOf no longer returns it.
        if (box->getPlaceHolder() == step.text) return true;
    }
    return engine::NodeText::textOf(node).has_value() && NodeFinder::shownTextOf(node) == step.text;
}

// Walks the tree depth first, a parent before its children, so `found` is in drawing order and its
// last entry is the one on top. The scope itself is not tested. The step is held by reference and
// has to outlive the search.
struct Search {
    const SelectorStep& step;
    bool shownOnly;
    std::vector<engine::Node*> found;
    std::size_t searched = 0;

    void below(engine::Node* scope) {
        for (engine::Node* child : scope->getChildren()) visit(child);
    }

    void visit(engine::Node* node) {
        // Returning here skips the whole subtree, so a visible child of a hidden parent is not
        // found either.
        if (shownOnly && !node->isVisible()) return;
        ++searched;
        if (isMatch(*node, step)) found.push_back(node);
        below(node);
    }
};

// The hidden node nearest to `scope` on the way down to `node`.
const engine::Node* hiddenAncestorOf(const engine::Node* node, const engine::Node* scope) {
    // Overwritten on the way up, so the hidden node closest to the scope wins: the one to show
    // first. Stays null if nothing on the way is hidden.
    const engine::Node* hidden = nullptr;
    for (const engine::Node* at = node; at && at != scope; at = at->getParent()) {
        if (!at->isVisible()) hidden = at;
    }
    return hidden;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string nothingMatches(const SelectorStep& step, engine::Node* scope, std::size_t searched) {
    // Searches again with hidden nodes included, to tell a match that is merely hidden from one
    // that does not exist.
    Search hidden{step, false, {}, 0};
    hidden.below(scope);
    if (!hidden.found.empty()) {
        const engine::Node* match = hidden.found.back();
        // The dereference relies on the caller having found no shown match: a match found only now
        // must be hidden itself or lie below a hidden node.
        return quoted(step.text) + " at " + NodeFinder::pathOf(*match) + " is not shown (" +
               NodeFinder::pathOf(*hiddenAncestorOf(match, scope)) + " is hidden)";
    }
    return "nothing in " + NodeFinder::pathOf(*scope) + " (" + std::to_string(searched) + " shown nodes) " +
           (step.className.empty() ? "is named or shows " + quoted(step.text)
                                   : "is of the class " + quoted(step.className));
}

// The chosen match, or null with the reason in `problem`.
engine::Node* choose(const SelectorStep& step, engine::Node* scope, const NodeFinder::Kind* kind,
                     std::string& problem) {
    Search search{step, true, {}, 0};
    search.below(scope);
    std::vector<engine::Node*> accepted;
    // The kind is applied before the number, so with a kind "#2" means the second node of that
    // class that is also of the kind.
    for (engine::Node* node : search.found) {
        if (!kind || kind->accepts(*node)) accepted.push_back(node);
    }
    // Matches of the wrong kind get their own message, naming the topmost, since saying that
    // nothing matched would mislead.
    if (accepted.empty() && !search.found.empty()) {
        problem = quoted(step.text) + " at " + NodeFinder::pathOf(*search.found.back()) + " is not " + kind->name;
        return nullptr;
    }
    if (accepted.empty()) {
        problem = nothingMatches(step, scope, search.searched);
        return nullptr;
    }
    if (step.number == 0) return accepted.back();
    if (step.number <= accepted.size()) return accepted[step.number - 1];
    // Only class steps carry a number, so the class name is not empty here.
    problem = "only " + std::to_string(accepted.size()) + " shown nodes in " + NodeFinder::pathOf(*scope) +
              " are of the class " + quoted(step.className);
    return nullptr;
}

}  // namespace

NodeFinder::Match NodeFinder::find(engine::Node* root, const std::string& selector, const Kind* kind) {
    std::vector<SelectorStep> steps;
    Match match;
    match.problem = readSelector(selector, steps);
    if (!match.problem.empty()) return match;
    if (!root) {
        match.problem = "no scene is running";
        return match;
    }
    engine::Node* scope = root;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        std::string problem;
        // The kind applies to the last part only; earlier parts merely narrow the scope. There is
        // no going back: if the topmost "roomList" lacks the next part, another "roomList" that
        // has it is not tried.
        engine::Node* chosen = choose(steps[i], scope, i + 1 == steps.size() ? kind : nullptr, problem);
        if (!chosen) {
            // Says which node the previous part settled on, as the wrong one may have been chosen
            // there.
            match.problem = (i > 0 ? quoted(steps[i - 1].text) + " is " + pathOf(*scope) + "; " : "") + problem;
            return match;
        }
        scope = chosen;
    }
    match.node = scope;
    return match;
}

std::string NodeFinder::problemOf(const std::string& selector) {
    std::vector<SelectorStep> steps;
    return readSelector(selector, steps);
}

std::string NodeFinder::shownTextOf(const engine::Node& node) {
    if (const auto* box = dynamic_cast<const engine::EditBox*>(&node)) {
        if (box->getText().empty()) return box->getPlaceHolder();
        // Reads the label rather than the box's own text, since the label holds what is drawn,
        // such as bullets for a password.
        return box->getTextLabel() ? box->getTextLabel()->getString() : "";
    }
    return engine::NodeText::textOf(node).value_or("");
}

namespace {

void collectTexts(const engine::Node& node, std::string& texts) {
    if (!node.isVisible()) return;
    // A node with text ends the descent, even when that text is empty, so texts of its children
    // are not added to it.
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
    // The visibility of the node itself is not checked, only that of the nodes below it.
    if (engine::NodeText::textOf(node)) return shownTextOf(node);
    std::string texts;
    for (const engine::Node* child : node.getChildren()) collectTexts(*child, texts);
    return texts;
}

std::string NodeFinder::pathOf(const engine::Node& node) {
    std::string path;
    // Climbs from the node to the top and puts each parent in front, so the path reads downwards.
    for (const engine::Node* at = &node; at; at = at->getParent()) {
        std::string segment = SceneIdentity::classNameOf(*at);
        if (!at->getName().empty()) segment += "(" + at->getName() + ")";
        path = path.empty() ? segment : segment + "/" + path;
    }
    return path;
}

engine::Vec2 NodeFinder::screenCentreOf(const engine::Node& node) {
    const engine::Size& size = node.getContentSize();
    // The centre is taken in the node's own coordinates, then converted: a node of 200 by 80 gives
    // the local point (100, 40).
    return node.convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

}  // namespace zqhost
