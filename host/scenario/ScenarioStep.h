#pragma once

#include "engine/base/Types.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace zqhost {

// Where a drag starts or ends: the centre of the node a selector finds (see NodeFinder), or a point
// given as [x, y] fractions of the screen's width and height from its lower-left corner, so that
// the same scenario works at every frame size.
struct ScenarioPlace {
    std::string selector;
    engine::Vec2 fraction;

    bool isPoint() const { return selector.empty(); }
    std::string describe() const;
};

// One step of a scenario's script, run in order. Exactly one of the kind members is given:
//   {"expect": "<platform message>"}          an outgoing bridge message, e.g. "getDeviceIdentifier"
//   {"expect_request": "<request name>"}      a socket request ("sendRequestBySocket" with that method)
//   {"expect_http": "<path>"}                 an HTTP API post to that path
//   {"expect_scene": "<class name>"}          the running scene, or its main layer, is of that class
//   {"expect_text": selector, "text": "..."}  the node shows that text ("contains": "..." for a part of it)
//   {"expect_node": selector, "shown": bool}  the node is shown (default) or not shown
//   {"expect_money": selector, "amount": n}   the node shows the amount as the client writes money
//   {"tap": selector}                         taps the centre of that node once it is on screen
//   {"type": "text", "into": selector}        types into that edit box, then presses the return key
//   {"drag": place, "to": place, "frames": n} drags from one place to the other over n frames (10);
//                                             "by": [dx, dy] (fractions of the screen) instead of "to"
//   {"snapshot": "name"}                      a picture of the screen, when snapshots are written;
//                                             "settle": true (or the most seconds to wait) first waits
//                                             until nothing moves, fades or counts (ScreenSettling)
//   {"wait": seconds}                         lets simulated time run
//   {"push": {"method": "...", "data": ...}}  the server pushes a message now
//   {"socket": "close" | "open"}              the platform reports the socket closed (the network went)
//                                             or open again (it came back), at once
//   {"open": "panel", "game": "...", "currency": "..."}  shows a panel that no screen opens
//                                             (ScenarioPanels names them)
// A selector names a node on screen (see NodeFinder); a place is a selector or [x, y] (ScenarioPlace).
// Optional: "within" (seconds a step that waits for the client may wait, default 10), "note" (printed
// when the step starts), "pending" (the step is skipped, with this text as the reason: for screens
// not built yet).
struct ScenarioStep {
    enum class Kind {
        EXPECT_MESSAGE,
        EXPECT_REQUEST,
        EXPECT_HTTP,
        EXPECT_SCENE,
        EXPECT_TEXT,
        EXPECT_NODE,
        EXPECT_MONEY,
        TAP,
        TYPE,
        DRAG,
        SNAPSHOT,
        WAIT,
        PUSH,
        SOCKET,
        OPEN,
        BACKGROUND
    };

    static constexpr double kDefaultWithin = 10;
    static constexpr int kDefaultDragFrames = 10;
    static constexpr double kDefaultSettle = 5;

    Kind kind = Kind::WAIT;
    // The message, request, path, scene, snapshot name or selector the step names.
    std::string target;
    double seconds = 0;
    nlohmann::json pushData;
    // "type": the typed text; "expect_text": the text expected.
    std::string text;
    bool contains = false;
    bool shown = true;
    int64_t amount = 0;
    ScenarioPlace from;
    // With dragBy, to.fraction is the offset from the start.
    ScenarioPlace to;
    bool dragBy = false;
    int frames = 0;
    // "snapshot": the most seconds to wait for the screen to settle (0: not waiting).
    double settle = 0;
    // "open": the game code and its currency.
    std::string game;
    std::string currency = "money";
    std::string note;
    std::string pending;

    // Throws ScenarioError naming `where` (e.g. "scenarios/x.json: steps[2]").
    static ScenarioStep fromJson(const nlohmann::json& spec, const std::string& where);

    // Steps that wait for the client and fail when it does not come within their time.
    bool isExpectation() const;
    bool isPending() const { return !pending.empty(); }
    // Never holds typed text: it may be a password or a card's PIN.
    std::string describe() const;
};

}  // namespace zqhost
