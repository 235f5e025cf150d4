/*
 * Carries out a screen step against the running scene: it finds the node a selector names, then
 * sends touches or text to it or compares what it shows. play clears problem_ and picks a handler
 * by the step's kind; find and locate leave the reason for a failure in problem_. Callbacks into
 * the client run inside asClientWork, so that a client clock can count them. A drag spans several
 * calls and keeps its state in the drag fields, so the same step has to be played until it returns
 * true.
 */
#include "host/scenario/ScreenStepPlayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "host/scenario/ClientClock.h"
#include "host/scenario/ScenarioPanels.h"
#include "host/scenario/ScenarioStep.h"
#include "host/scenario/ScenarioTrace.h"
#include "util/ZQUtils.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace zqhost {

namespace {

using Kind = ScenarioStep::Kind;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string pointText(const engine::Vec2& point) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", point.x, point.y);
    return text;
}

bool isUnitLetter(char c) {
    return c == 'K' || c == 'M' || c == 'B' || c == 'T';
}

bool isDigit(char c) {
    // The cast matters for UTF-8 text: a byte above 127 may be a negative char, for which
    // std::isdigit is undefined.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The numbers written in a text: digits with their "." and "," groupings, a leading "-" and a
// trailing unit letter ("2.500.000", "-1,5M").
std::vector<std::string> numbersIn(const std::string& text) {
    std::vector<std::string> numbers;
    std::string number;
    // Ends the number being gathered and drops separators left at its end, so "2.500." at the
    // close of a sentence counts as "2.500".
    auto flush = [&] {
        while (!number.empty() && !isDigit(number.back()) && !isUnitLetter(number.back())) number.pop_back();
        if (!number.empty()) numbers.push_back(number);
        number.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The zero after the last character is neither digit nor letter, so the end of the text
        // ends a number like other characters do.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (isDigit(c) || (!number.empty() && (c == '.' || c == ','))) {
            number += c;
        } else if (c == '-' && number.empty() && isDigit(next)) {
            // A minus belongs to a number just when it opens one: "-5" is kept whole, while "10-5"
            // gives "10" and "5".
            number += c;
        } else if (!number.empty() && isDigit(number.back()) && isUnitLetter(c) &&
                   !std::isalpha(static_cast<unsigned char>(next))) {
            // A unit letter ends the number, and it must not begin a word: "5M" is taken whole,
            // but "5Mb" gives "5".
            number += c;
            flush();
        } else {
            flush();
        }
    }
    flush();
    return numbers;
}

const NodeFinder::Kind& editBoxKind() {
    // Static, so the address that type passes to find stays valid.
    static const NodeFinder::Kind kind{
        [](const engine::Node& node) { return dynamic_cast<const engine::EditBox*>(&node) != nullptr; },
        "an edit box"};
    return kind;
}

}  // namespace

template <class Work>
void ScreenStepPlayer::asClientWork(Work&& work) {
    if (clientClock_) {
        clientClock_->run(work);
    } else {
        work();
    }
}

bool ScreenStepPlayer::play(const ScenarioStep& step) {
    problem_.clear();
    // Before the first frame nothing is on screen, not even the absence of a node.
    if (!engine::Director::getInstance()->getRunningScene()) {
        // Without this check, a step that expects a node not to be shown would pass before the
        // client has drawn anything.
        problem_ = "no scene is running";
        return false;
    }
    switch (step.kind) {
        case Kind::TAP:
            return tap(step);
        case Kind::TYPE:
            return type(step);
        case Kind::DRAG:
            return drag(step);
        case Kind::EXPECT_TEXT:
            return expectText(step);
        case Kind::EXPECT_NODE:
            return expectNode(step);
        case Kind::EXPECT_MONEY:
            return expectMoney(step);
        case Kind::OPEN:
            // The panel opener answers with a problem text, and an empty one means that the panel
            // is open.
            asClientWork([&] { problem_ = ScenarioPanels::open(step); });
            return problem_.empty();
        default:
            // Kinds that do not touch the screen have nothing to do here and count as done once a
            // scene runs.
            return true;
    }
}

// Compares whole numbers instead of searching for a substring, so an amount written "500" is not
// found in "12.500".
bool ScreenStepPlayer::showsAmount(const std::string& text, int64_t amount) {
    const std::string full = ZQUtils::formatMoney(amount);
    const std::string compact = ZQUtils::formatMoneyCompact(amount);
    for (const std::string& number : numbersIn(text)) {
        if (number == full || number == compact) return true;
    }
    return false;
}

engine::Node* ScreenStepPlayer::find(const std::string& selector, const NodeFinder::Kind* kind) {
    NodeFinder::Match match = NodeFinder::find(engine::Director::getInstance()->getRunningScene(), selector, kind);
    problem_ = match.problem;
    return match.node;
}

bool ScreenStepPlayer::locate(const ScenarioPlace& place, engine::Vec2& point) {
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    if (place.isPoint()) {
        // On a 1280x720 screen the fractions (0.5, 0.25) give the point (640, 180). The point is
        // not checked against the screen's edges here, unlike a node's centre below.
        point = engine::Vec2(place.fraction.x * screen.width, place.fraction.y * screen.height);
        return true;
    }
    engine::Node* node = find(place.selector);
    if (!node) return false;
    point = NodeFinder::screenCentreOf(*node);
    // The centre alone decides: a node that is partly outside still passes while its centre is on
    // screen, edges included.
    if (point.x >= 0 && point.y >= 0 && point.x <= screen.width && point.y <= screen.height) return true;
    problem_ = quoted(place.selector) + " at " + NodeFinder::pathOf(*node) + " is off screen at " + pointText(point) +
               " (the screen is " + std::to_string(static_cast<int>(screen.width)) + "x" +
               std::to_string(static_cast<int>(screen.height)) + ")";
    return false;
}

bool ScreenStepPlayer::tap(const ScenarioStep& step) {
    engine::Vec2 point;
    if (!locate(ScenarioPlace{step.target, {}}, point)) return false;
    trace_.line("tap " + quoted(step.target) + " at " + pointText(point));
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Taps and drags draw from one counter, so no two touches of this player share an id.
    const int touchId = nextTouchId_++;
    // Both touches go out in the same call at the same point, so a tap takes one frame and does
    // not move.
    asClientWork([&] {
        dispatcher->dispatchTouchBegan(touchId, point);
        dispatcher->dispatchTouchEnded(touchId, point);
    });
    return true;
}

bool ScreenStepPlayer::type(const ScenarioStep& step) {
    // The cast relies on the kind given to find, which accepts edit boxes alone. A null result
    // stays null through it.
    auto* box = static_cast<engine::EditBox*>(find(step.target, &editBoxKind()));
    if (!box) return false;
    // The client's answer to the text may take the box off the screen, so a reference keeps it
    // alive until the return key has been sent.
    engine::RefPtr<engine::EditBox> held(box);
    trace_.line(step.describe());
    asClientWork([&] {
        box->injectText(step.text);
        box->injectReturn();
    });
    return true;
}

// Began on the first frame the start is found, moved on each of the next frames, ended on the last.
bool ScreenStepPlayer::drag(const ScenarioStep& step) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Zero means that no drag is under way. Both ends are fixed on this first call, and nodes that
    // move later do not change the path.
    if (dragFrame_ == 0) {
        if (!locate(step.from, dragFrom_)) return false;
        if (step.dragBy) {
            const engine::Size screen = engine::Director::getInstance()->getWinSize();
            // An offset of [0.25, 0] from (640, 180) on a 1280x720 screen ends at (960, 180).
            dragTo_ = engine::Vec2(dragFrom_.x + step.to.fraction.x * screen.width,
                                   dragFrom_.y + step.to.fraction.y * screen.height);
        } else if (!locate(step.to, dragTo_)) {
            return false;
        }
        trace_.line("drag from " + pointText(dragFrom_) + " to " + pointText(dragTo_));
        dragTouchId_ = nextTouchId_++;
        asClientWork([&] { dispatcher->dispatchTouchBegan(dragTouchId_, dragFrom_); });
        dragFrame_ = 1;
        return false;
    }
    // With 10 frames, the call after the start moves to a tenth of the way and the tenth move
    // reaches the end, so the whole drag takes 11 calls. frames must be at least 1, because it
    // divides here.
    const float done = static_cast<float>(dragFrame_) / static_cast<float>(step.frames);
    const engine::Vec2 point(dragFrom_.x + (dragTo_.x - dragFrom_.x) * done,
                             dragFrom_.y + (dragTo_.y - dragFrom_.y) * done);
    asClientWork([&] { dispatcher->dispatchTouchMoved(dragTouchId_, point); });
    if (dragFrame_ < step.frames) {
        ++dragFrame_;
        return false;
    }
    asClientWork([&] { dispatcher->dispatchTouchEnded(dragTouchId_, point); });
    // Back to zero, so that isBusy turns false and the next drag step looks for its own start.
    dragFrame_ = 0;
    return true;
}

std::string ScreenStepPlayer::describeShown(const engine::Node& node, const std::string& shown) {
    const auto* box = dynamic_cast<const engine::EditBox*>(&node);
    if (box && !box->getText().empty()) {
        // Gives just the length of typed text. An edit box with nothing typed falls through to the
        // text it shows.
        return "holds " + std::to_string(ZQUtils::stringLength(box->getText())) + " typed characters";
    }
    return shown.empty() ? "shows no text" : "shows " + quoted(shown);
}

bool ScreenStepPlayer::expectText(const ScenarioStep& step) {
    engine::Node* node = find(step.target);
    if (!node) return false;
    const std::string shown = NodeFinder::textWithin(*node);
    if (step.contains ? shown.find(step.text) != std::string::npos : shown == step.text) return true;
    problem_ = quoted(step.target) + " at " + NodeFinder::pathOf(*node) + " " + describeShown(*node, shown);
    return false;
}

bool ScreenStepPlayer::expectNode(const ScenarioStep& step) {
    engine::Node* node = find(step.target);
    if (step.shown) return node != nullptr;
    if (!node) return true;
    // find succeeded and left no reason of its own, so the text for a node that should be gone is
    // written here.
    problem_ = quoted(step.target) + " is shown at " + NodeFinder::pathOf(*node);
    return false;
}

bool ScreenStepPlayer::expectMoney(const ScenarioStep& step) {
    engine::Node* node = find(step.target);
    if (!node) return false;
    const std::string shown = NodeFinder::textWithin(*node);
    if (showsAmount(shown, step.amount)) return true;
    problem_ = quoted(step.target) + " at " + NodeFinder::pathOf(*node) + " " + describeShown(*node, shown);
    return false;
}

}  // namespace zqhost
