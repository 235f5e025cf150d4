/*
 * Turns one JSON object of a scenario into a checked ScenarioStep, and steps back into short
 * English for messages. fromJson finds the one kind key the object holds in a static table,
 * refuses members that the kind does not list, lets a reader for the kind fill the step, and then
 * reads the members that kinds share. The readers build on small helpers that check a value's type
 * and range before converting it. Bad input ends in a ScenarioError whose text starts with the
 * caller's "where", so the message points at the place in the scenario.
 */
#include "host/scenario/ScenarioStep.h"

#include "host/scenario/NodeFinder.h"
#include "host/scenario/ScenarioPanels.h"
#include "host/scenario/ScenarioError.h"
#include "util/ZQUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace zqhost {

namespace {

using json = nlohmann::json;

using Kind = ScenarioStep::Kind;

// One row of the table of kinds. The key does two jobs: its presence selects the kind, and its
// value is the step's main argument, as the selector is in {"tap": selector}.
struct KindName {
    const char* key;
    Kind kind;
    // The members the step may have besides its kind and "note" and "pending".
    std::vector<const char*> members;
};

// Built on first use and kept until the program exits, so fromJson may hold a pointer to a row. No
// member name may equal a kind's key: fromJson would then count such a step as two kinds.
const std::vector<KindName>& kindNames() {
    static const std::vector<KindName> names = {
        {"expect", Kind::EXPECT_MESSAGE, {"within"}},
        {"expect_request", Kind::EXPECT_REQUEST, {"within"}},
        {"expect_http", Kind::EXPECT_HTTP, {"within"}},
        {"expect_scene", Kind::EXPECT_SCENE, {"within"}},
        {"expect_text", Kind::EXPECT_TEXT, {"text", "contains", "within"}},
        {"expect_node", Kind::EXPECT_NODE, {"shown", "within"}},
        {"expect_money", Kind::EXPECT_MONEY, {"amount", "within"}},
        {"tap", Kind::TAP, {"within"}},
        {"type", Kind::TYPE, {"into", "within"}},
        {"drag", Kind::DRAG, {"to", "by", "frames", "within"}},
        {"snapshot", Kind::SNAPSHOT, {"settle"}},
        {"wait", Kind::WAIT, {}},
        {"push", Kind::PUSH, {}},
        {"socket", Kind::SOCKET, {}},
        {"open", Kind::OPEN, {"game", "currency", "within"}},
        {"background", Kind::BACKGROUND, {}},
    };
    return names;
}

// Used for error texts: the keys to and by come out as "to", "by" with their quotes, and an empty
// list gives an empty text.
std::string quotedList(const std::vector<const char*>& keys) {
    std::string list;
    for (const char* key : keys) {
        list += list.empty() ? "" : ", ";
        list += std::string("\"") + key + "\"";
    }
    return list;
}

std::string kindKeyList() {
    std::vector<const char*> keys;
    for (const KindName& name : kindNames()) keys.push_back(name.key);
    return quotedList(keys);
}

// Throws at the first member that is neither the kind's own key, a shared one nor listed in its
// row. Without this a misspelled optional member, such as "witin", would be ignored and the
// default used in its place.
void checkMembers(const json& spec, const KindName& kind, const std::string& where) {
    for (auto it = spec.begin(); it != spec.end(); ++it) {
        const std::string& key = it.key();
        if (key == kind.key || key == "note" || key == "pending") continue;
        bool allowed = false;
        // key is a std::string, so this compares the characters and not the pointers.
        for (const char* member : kind.members) allowed = allowed || key == member;
        if (!allowed) {
            throw ScenarioError(where + ": \"" + key + "\" is no member of a \"" + kind.key + "\" step" +
                                (kind.members.empty() ? "" : " (it may have " + quotedList(kind.members) + ")"));
        }
    }
}

// The key must be present: at() throws the JSON library's own exception for a missing one, not a
// ScenarioError. Callers therefore test contains() first or pass the key that selected the kind.
std::string textMember(const json& spec, const char* key, const std::string& where) {
    const json& value = spec.at(key);
    if (!value.is_string() || value.get<std::string>().empty()) {
        throw ScenarioError(where + "." + key + ": expected a non-empty text");
    }
    return value.get<std::string>();
}

std::string selectorMember(const json& spec, const char* key, const std::string& where) {
    if (!spec.contains(key)) throw ScenarioError(where + ": expected \"" + key + "\": a selector");
    const std::string selector = textMember(spec, key, where);
    // An empty answer means the selector is accepted; otherwise the answer is the reason, which
    // goes into the error.
    const std::string problem = NodeFinder::problemOf(selector);
    if (!problem.empty()) throw ScenarioError(where + "." + key + ": " + problem);
    return selector;
}

double secondsMember(const json& spec, const char* key, const std::string& where) {
    const json& value = spec.at(key);
    // The type is tested first because get<double>() throws on a value that is not a number.
    // isfinite is needed since NaN would pass the test for less than 0. Zero is allowed.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0) {
        throw ScenarioError(where + "." + key + ": expected a number of seconds, 0 or more");
    }
    return value.get<double>();
}

bool isFraction(const json& value) {
    return value.is_number() && value.get<double>() >= 0 && value.get<double>() <= 1;
}

// Reads either form of a place: an array becomes a point in fraction, a text becomes a selector,
// and the other field keeps its default.
ScenarioPlace placeMember(const json& spec, const char* key, const std::string& where) {
    if (!spec.contains(key)) throw ScenarioError(where + ": expected \"" + key + "\": a selector or [x, y]");
    const json& value = spec.at(key);
    ScenarioPlace place;
    if (value.is_array()) {
        // The size is tested before the elements, so at(1) is never reached for a shorter array.
        // Both ends count: [0, 1] is valid, [0.5, 1.2] is not.
        if (value.size() != 2 || !isFraction(value.at(0)) || !isFraction(value.at(1))) {
            throw ScenarioError(where + "." + key + ": expected [x, y], fractions of the screen from 0 to 1");
        }
        place.fraction = engine::Vec2(value.at(0).get<float>(), value.at(1).get<float>());
        return place;
    }
    // Tested here although selectorMember checks the type too, so that the message names both
    // accepted forms.
    if (!value.is_string()) throw ScenarioError(where + "." + key + ": expected a selector or [x, y]");
    place.selector = selectorMember(spec, key, where);
    return place;
}

void readPush(ScenarioStep& step, const json& spec, const std::string& where) {
    const json& push = spec.at("push");
    if (!push.is_object() || !push.contains("method")) {
        throw ScenarioError(where + ".push: expected {\"method\": text, \"data\": value}");
    }
    step.target = textMember(push, "method", where + ".push");
    // Without "data" the step carries a JSON null, the same as when null is written out.
    step.pushData = push.contains("data") ? push.at("data") : json();
}

void readType(ScenarioStep& step, const json& spec, const std::string& where) {
    // Only the type is checked, not through textMember, so an empty text to type is accepted.
    if (!spec.at("type").is_string()) throw ScenarioError(where + ".type: expected the text to type");
    step.text = spec.at("type").get<std::string>();
    step.target = selectorMember(spec, "into", where);
}

void readExpectText(ScenarioStep& step, const json& spec, const std::string& where) {
    step.target = selectorMember(spec, "expect_text", where);
    step.contains = spec.contains("contains");
    // The two flags are equal when both members are given or neither is, so this one test demands
    // exactly one of them.
    if (step.contains == spec.contains("text")) {
        throw ScenarioError(where + ": expected \"text\" (the whole shown text) or \"contains\" (a part of it)");
    }
    const char* key = step.contains ? "contains" : "text";
    // An empty text passes, which lets a step expect that a node shows nothing.
    if (!spec.at(key).is_string()) throw ScenarioError(where + "." + key + ": expected a text");
    step.text = spec.at(key).get<std::string>();
}

void readExpectNode(ScenarioStep& step, const json& spec, const std::string& where) {
    step.target = selectorMember(spec, "expect_node", where);
    if (!spec.contains("shown")) return;
    if (!spec.at("shown").is_boolean()) throw ScenarioError(where + ".shown: expected true or false");
    step.shown = spec.at("shown").get<bool>();
}

void readExpectMoney(ScenarioStep& step, const json& spec, const std::string& where) {
    step.target = selectorMember(spec, "expect_money", where);
    // A number written with a fraction part is refused even when it is whole: 100 passes, 100.0
    // does not. Negative amounts pass.
    if (!spec.contains("amount") || !spec.at("amount").is_number_integer()) {
        throw ScenarioError(where + ".amount: expected a whole amount");
    }
    step.amount = spec.at("amount").get<int64_t>();
}

// "by": [dx, dy], fractions of the screen from -1 to 1, from where the drag starts.
ScenarioPlace offsetMember(const json& spec, const std::string& where) {
    const json& value = spec.at("by");
    const auto isOffset = [](const json& v) {
        return v.is_number() && v.get<double>() >= -1 && v.get<double>() <= 1;
    };
    if (!value.is_array() || value.size() != 2 || !isOffset(value.at(0)) || !isOffset(value.at(1))) {
        throw ScenarioError(where + ".by: expected [dx, dy], fractions of the screen from -1 to 1");
    }
    // A ScenarioPlace is borrowed to carry the offset: its fraction is a distance from the start
    // here, not a position, and may be negative. dragBy tells readers of the step which meaning
    // applies.
    ScenarioPlace offset;
    offset.fraction = engine::Vec2(value.at(0).get<float>(), value.at(1).get<float>());
    return offset;
}

void readOpen(ScenarioStep& step, const json& spec, const std::string& where) {
    step.target = textMember(spec, "open", where);
    const std::vector<std::string>& panels = ScenarioPanels::names();
    if (std::find(panels.begin(), panels.end(), step.target) == panels.end()) {
        std::string list;
        for (const std::string& panel : panels) list += (list.empty() ? "\"" : ", \"") + panel + "\"";
        throw ScenarioError(where + ".open: no panel \"" + step.target + "\"; expected one of " + list);
    }
    const bool needsGame = ScenarioPanels::needsGame(step.target);
    // Refuses both mismatches: a panel that needs a game without one, and a game given to a panel
    // that takes none. checkMembers cannot catch the second, because the row for "open" allows
    // "game" whatever the panel.
    if (needsGame != spec.contains("game")) {
        throw ScenarioError(where + (needsGame ? ": expected \"game\": the game code of the " + step.target
                                               : ": \"game\" is no member of an \"open\" step of " + step.target));
    }
    if (needsGame) step.game = textMember(spec, "game", where);
    if (spec.contains("currency")) step.currency = textMember(spec, "currency", where);
}

void readDrag(ScenarioStep& step, const json& spec, const std::string& where) {
    step.from = placeMember(spec, "drag", where);
    step.dragBy = spec.contains("by");
    // As with the texts of expect_text, equal flags mean both or neither of "to" and "by".
    if (step.dragBy == spec.contains("to")) {
        throw ScenarioError(where + ": expected \"to\": a selector or [x, y], or \"by\": [dx, dy]");
    }
    step.to = step.dragBy ? offsetMember(spec, where) : placeMember(spec, "to", where);
    step.frames = ScenarioStep::kDefaultDragFrames;
    if (!spec.contains("frames")) return;
    const json& frames = spec.at("frames");
    // The range is tested on the 64-bit value, before it is narrowed to int below.
    if (!frames.is_number_integer() || frames.get<int64_t>() < 1 || frames.get<int64_t>() > 600) {
        throw ScenarioError(where + ".frames: expected a whole number of frames from 1 to 600");
    }
    step.frames = frames.get<int>();
}

// "settle": true waits up to kDefaultSettle seconds for the screen to settle, a number up to that long.
void readSnapshot(ScenarioStep& step, const json& spec, const std::string& where) {
    step.target = textMember(spec, "snapshot", where);
    if (!spec.contains("settle")) return;
    const json& settle = spec.at("settle");
    // Booleans come first because is_number() is false for them. false gives 0, which means no
    // settling; the number 0 itself is refused further down.
    if (settle.is_boolean()) {
        step.settle = settle.get<bool>() ? ScenarioStep::kDefaultSettle : 0;
        return;
    }
    if (!settle.is_number() || settle.get<double>() <= 0 || settle.get<double>() > 60) {
        throw ScenarioError(where + ".settle: expected true, false or the seconds it may wait, more than 0 and at most 60");
    }
    step.settle = settle.get<double>();
}

// Fills the fields that belong to the kind. The default branch serves the kinds whose key simply
// holds a non-empty text: the message, request, HTTP and scene expectations.
void readKind(ScenarioStep& step, const json& spec, const KindName& kind, const std::string& where) {
    switch (step.kind) {
        case Kind::WAIT:
            // Replaces the default that fromJson put in seconds: for this kind and for BACKGROUND
            // the field is the length of the step, not a time limit.
            step.seconds = secondsMember(spec, "wait", where);
            return;
        case Kind::BACKGROUND:
            step.seconds = secondsMember(spec, "background", where);
            return;
        case Kind::PUSH:
            readPush(step, spec, where);
            return;
        case Kind::TYPE:
            readType(step, spec, where);
            return;
        case Kind::DRAG:
            readDrag(step, spec, where);
            return;
        case Kind::EXPECT_TEXT:
            readExpectText(step, spec, where);
            return;
        case Kind::EXPECT_NODE:
            readExpectNode(step, spec, where);
            return;
        case Kind::EXPECT_MONEY:
            readExpectMoney(step, spec, where);
            return;
        case Kind::TAP:
            step.target = selectorMember(spec, kind.key, where);
            return;
        case Kind::OPEN:
            readOpen(step, spec, where);
            return;
        case Kind::SNAPSHOT:
            readSnapshot(step, spec, where);
            return;
        case Kind::SOCKET:
            step.target = textMember(spec, kind.key, where);
            // describe() relies on this: it reports any target other than "close" as open.
            if (step.target != "close" && step.target != "open") {
                throw ScenarioError(where + ".socket: expected \"close\" or \"open\"");
            }
            return;
        default:
            step.target = textMember(spec, kind.key, where);
            return;
    }
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

std::string ScenarioPlace::describe() const {
    if (!isPoint()) return quoted(selector);
    char text[48];
    // A point such as [0.25, 0.5] gives "(0.25, 0.50) of the screen", 26 characters, well within
    // the buffer.
    std::snprintf(text, sizeof text, "(%.2f, %.2f) of the screen", fraction.x, fraction.y);
    return text;
}

ScenarioStep ScenarioStep::fromJson(const json& spec, const std::string& where) {
    if (!spec.is_object()) {
        throw ScenarioError(where + ": expected an object");
    }
    ScenarioStep step;
    const KindName* found = nullptr;
    // Goes through the whole table instead of stopping at the first match, so that {"tap": "x",
    // "wait": 1} is refused with both keys named.
    for (const KindName& name : kindNames()) {
        if (!spec.contains(name.key)) continue;
        if (found) {
            throw ScenarioError(where + ": both \"" + found->key + "\" and \"" + name.key +
                                "\"; a step does one thing");
        }
        found = &name;
    }
    if (!found) {
        throw ScenarioError(where + ": no step kind; expected one of " + kindKeyList());
    }
    // Runs before the readers, so a misspelled required member, such as "inot" for "into", is
    // reported by its own name and not as a missing one.
    checkMembers(spec, *found, where);
    step.kind = found->kind;
    // Must come before readKind, which overwrites it for WAIT and BACKGROUND.
    step.seconds = kDefaultWithin;
    readKind(step, spec, *found, where);
    // Cannot disturb the length of a WAIT or BACKGROUND step, since checkMembers has already
    // refused "within" there. For {"tap": "x", "within": 2.5} seconds becomes 2.5.
    if (spec.contains("within")) step.seconds = secondsMember(spec, "within", where);
    if (spec.contains("note")) step.note = textMember(spec, "note", where);
    if (spec.contains("pending")) step.pending = textMember(spec, "pending", where);
    return step;
}

// True for the kinds that accept "within", so TAP, TYPE, DRAG and OPEN count as well as the expect
// kinds. The test works by exclusion: a new kind counts as an expectation until it is named here.
bool ScenarioStep::isExpectation() const {
    return kind != Kind::WAIT && kind != Kind::PUSH && kind != Kind::SOCKET && kind != Kind::SNAPSHOT &&
           kind != Kind::BACKGROUND;
}

std::string ScenarioStep::describe() const {
    switch (kind) {
        case Kind::EXPECT_MESSAGE:
            return "expect the platform message " + quoted(target);
        case Kind::EXPECT_REQUEST:
            return "expect the request " + quoted(target);
        case Kind::EXPECT_HTTP:
            return "expect the HTTP post to " + quoted(target);
        case Kind::EXPECT_SCENE:
            return "expect the scene " + target;
        case Kind::EXPECT_TEXT:
            return "expect " + quoted(target) + (contains ? " to contain " : " to show ") + quoted(text);
        case Kind::EXPECT_NODE:
            return "expect " + quoted(target) + (shown ? " shown" : " not shown");
        case Kind::EXPECT_MONEY:
            return "expect " + quoted(target) + " to show the amount " + ZQUtils::formatMoney(amount);
        case Kind::TAP:
            return "tap " + quoted(target);
        case Kind::TYPE:
            return "type " + std::to_string(ZQUtils::stringLength(text)) + " characters into " + quoted(target);
        case Kind::DRAG: {
            char by[64];
            // Formatted for both forms of drag but used only when dragBy is set; otherwise the
            // text comes from to.describe().
            std::snprintf(by, sizeof by, " by (%.2f, %.2f) of the screen", to.fraction.x, to.fraction.y);
            return "drag " + from.describe() + (dragBy ? std::string(by) : " to " + to.describe()) + " over " +
                   std::to_string(frames) + " frames";
        }
        case Kind::SNAPSHOT:
            return "snapshot " + quoted(target) + (settle > 0 ? " once the screen settles" : "");
        case Kind::WAIT: {
            char text[48];
            // seconds has no upper bound, so a huge value can need more characters than the buffer
            // holds; snprintf then cuts the text short and still ends it properly.
            std::snprintf(text, sizeof text, "wait %.2f s", seconds);
            return text;
        }
        case Kind::PUSH:
            return "push " + quoted(target);
        case Kind::BACKGROUND: {
            char text[64];
            std::snprintf(text, sizeof text, "to the background for %.2f s", seconds);
            return text;
        }
        case Kind::SOCKET:
            return "report the socket " + std::string(target == "close" ? "closed" : "open");
        case Kind::OPEN:
            return "open the panel " + quoted(target) + (game.empty() ? "" : " of " + quoted(game));
    }
    // Reached only if kind holds none of the values handled above.
    return "step";
}

}  // namespace zqhost
