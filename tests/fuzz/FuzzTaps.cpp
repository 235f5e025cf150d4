// The answers to the requests that a player's taps send: bets, repeats and doubles, card plays and
// draws, the banker's actions, a slot's spin, the lobby's room list, joining and creating a room, the
// forms, the room chat, the notifications panel's friend requests and gifts, and the store's answer
// to a purchase. Each action (tests/fuzz/taps.json) puts a screen up (or keeps the one the last input
// of the same action left), plays its steps as a scenario plays them (taps and typing through the
// host's step player, pushes through the bridge), and the request it names is answered with the
// fuzzed text; every other request is answered as the scenario the action names answers it.
//
// Input, as text: the first line names the action (any other text plays the first); the second says
// how the text comes: "error" as the answer's "error", "push <method>" as the server's push before
// the steps (which then show what it brought, as the chat panel lists the room's messages), anything
// else as the answer's "response"; the rest is the text. An action that names a platform message
// instead of a request gets the text as that message's parameters.
//
// With ZQ_FUZZ_TAPS_REPORT set, an action whose request never goes out says so on stderr.
#include "FuzzClientSetup.h"
#include "TableOnScreen.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/platform/PeerAnswer.h"
#include "host/scenario/ScenarioError.h"
#include "host/scenario/ScenarioFile.h"
#include "host/scenario/ScenarioStep.h"
#include "host/scenario/ScenarioTrace.h"
#include "host/scenario/ScreenStepPlayer.h"
#include "lobby/StartMenuScene.h"
#include "model/ZQFeature.h"
#include "model/ZQPlatformAnswers.h"
#include "util/ZQSoundUtils.h"
#include "widgets/ZQBannerView.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace fuzzclient;

namespace {

// How long a step may wait for its node, and the action for its request, in frames.
constexpr int kStepFrames = 30;
constexpr int kAnswerFrames = 30;
constexpr int kLobbyFrames = 60;

struct TapAction {
    std::string screen;
    // Whose games' data the action's screen takes: its scenario's, or its own.
    std::string gamesFrom;
    // The request answered with the fuzzed text, or the platform message that carries it.
    std::string request;
    std::string platformMessage;
    std::vector<zqhost::ScenarioStep> steps;
    // The scenario's answers by request name, used in turn (the last repeats), and its store's answer.
    std::map<std::string, std::vector<zqhost::PeerAnswer>> answers;
    json store;
    // The room the table shows, as the scenario seats the player (null: the target's own room).
    json room;
    // The scenario device's country.
    std::string country;
};

// An answer, a list of them in turn, or answers by a parameter's value: all of them with
// `everyValue`, else the one for any value (or the first).
std::vector<zqhost::PeerAnswer> answersOf(const json& spec, bool everyValue = false) {
    std::vector<zqhost::PeerAnswer> answers;
    const auto add = [&](const json& more) {
        for (zqhost::PeerAnswer& answer : answersOf(more, everyValue)) answers.push_back(std::move(answer));
    };
    if (spec.is_array()) {
        for (const json& each : spec) add(each);
    } else if (ZQJson::isObjectMember(spec, "answers")) {
        const json& byValue = ZQJson::getObject(spec, "answers");
        if (everyValue) {
            for (const json& each : byValue) add(each);
        } else if (ZQJson::has(byValue, "*")) {
            add(byValue.at("*"));
        } else if (!byValue.empty()) {
            add(byValue.begin().value());
        }
    } else if (spec.is_object()) {
        answers.push_back(zqhost::PeerAnswer::fromJson(spec));
    }
    return answers;
}

// The room of that game the scenario seats the player in: an answer to joining it, or the room the
// player data restores; null when it names none.
json roomOf(const json& requests, const std::string& gameCode) {
    std::vector<json> rooms;
    for (const zqhost::PeerAnswer& joined : answersOf(requests.value("join_room", json()), true)) {
        rooms.push_back(joined.response);
    }
    for (const zqhost::PeerAnswer& player : answersOf(requests.value("get_player_data", json()), true)) {
        rooms.push_back(ZQJson::getObject(player.response, "room"));
    }
    for (const json& room : rooms) {
        if (ZQJson::has(room, "id") && ZQJson::getString(room, "game_code") == gameCode) return room;
    }
    return json();
}

TapAction readAction(const std::string& name, const json& spec) {
    TapAction action;
    action.screen = ZQJson::getString(spec, "screen");
    action.request = ZQJson::getString(spec, "request");
    action.platformMessage = ZQJson::getString(spec, "platform");
    const json& steps = ZQJson::getArray(spec, "steps");
    for (size_t i = 0; i < steps.size(); ++i) {
        action.steps.push_back(zqhost::ScenarioStep::fromJson(steps[i], name + ".steps[" + std::to_string(i) + "]"));
    }
    const std::string answersFile = ZQJson::getString(spec, "answers");
    const json scenario = zqhost::ScenarioFile::load(std::string(ZQ_SOURCE_DIR) + "/scenarios/" + answersFile);
    json requests = ZQJson::getObject(scenario, "requests");
    // The action's own answers stand in for the scenario's of the same names (a game that lets its
    // room's owner kick, a friend the player can invite); its games' data is then its own.
    const json& own = ZQJson::getObject(spec, "requests");
    for (auto it = own.begin(); it != own.end(); ++it) requests[it.key()] = it.value();
    action.gamesFrom = own.empty() ? answersFile : name;
    for (auto it = requests.begin(); it != requests.end(); ++it) {
        std::vector<zqhost::PeerAnswer> answers = answersOf(it.value());
        if (!answers.empty()) action.answers[it.key()] = std::move(answers);
    }
    action.store = ZQJson::getObject(scenario, "store");
    action.room = roomOf(requests, action.screen);
    action.country = ZQJson::getString(ZQJson::getObject(scenario, "device"), "country");
    return action;
}

std::map<std::string, TapAction> readActions() {
    std::map<std::string, TapAction> actions;
    try {
        const json file = zqhost::ScenarioFile::load(ZQ_FUZZ_TAPS);
        const json& specs = ZQJson::getObject(file, "actions");
        for (auto it = specs.begin(); it != specs.end(); ++it) actions[it.key()] = readAction(it.key(), it.value());
    } catch (const zqhost::ScenarioError& error) {
        std::fprintf(stderr, "fuzz_taps: %s\n", error.what());
        std::abort();
    }
    if (actions.empty()) std::abort();
    return actions;
}

const std::map<std::string, TapAction>& actions() {
    static const std::map<std::string, TapAction> all = readActions();
    return all;
}

const TapAction& actionNamed(const std::string& name) {
    auto found = actions().find(name);
    return found != actions().end() ? found->second : actions().begin()->second;
}

void answerOnTheWay(const TapAction& action);

TableOnScreen& table() { return TableOnScreen::shared(); }

// The lobby an action put up (the table actions' screen is the table's); never destroyed, as the
// table is not.
engine::RefPtr<engine::Scene>& lobby() {
    static auto* shown = new engine::RefPtr<engine::Scene>();
    return *shown;
}

bool isShown(const TapAction& action) {
    if (action.screen != "lobby") return table().isShown(action.screen);
    return lobby() && engine::Director::getInstance()->getNextScene() == lobby().get();
}

// The games' and the player's data come first, as they do once the player is signed in (a table
// lays out its chips from the one, a slot spins only a stake the other's balance holds): the action's
// scenario's, fetched again when an action of another scenario comes.
void showScreen(const TapAction& action) {
    static std::string gamesFrom;
    // A message banner goes from screen to screen until its time is up: the last input's would cover
    // the lobby's top bar. It slides in, stays, then slides out.
    for (float seconds : {ZQBannerView::kSlideDuration, ZQBannerView::kCloseDelay, ZQBannerView::kSlideDuration}) {
        step(seconds + kFrame);
    }
    if (gamesFrom != action.gamesFrom) {
        gamesFrom = action.gamesFrom;
        ZQGameManager::getInstance()->fetchGames();
        // The lobby asks for the player's as it opens.
        if (action.screen != "lobby") ZQPlayerManager::getInstance()->fetchPlayerData();
        answerOnTheWay(action);
        step(kFrame);
    }
    if (action.screen != "lobby") {
        lobby().reset();
        table().showAfresh(action.screen, action.room);
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    director->popToRootScene();
    ZQGameManager::getInstance()->setCurrentRoom(nullptr);
    // The lobby opens on the player data, as after signing in.
    ZQPlayerManager::getInstance()->fetchPlayerData();
    answerOnTheWay(action);
    step(kFrame);
    lobby() = StartMenuScene::createScene();
    director->pushScene(lobby().get());
    // As a scenario waits for the lobby's picture download (once a process) before its first tap.
    static bool downloaded = false;
    for (int frame = 0; frame < (downloaded ? 1 : kLobbyFrames); ++frame) {
        answerOnTheWay(action);
        step(kFrame);
    }
    downloaded = true;
}

struct PlayedInput {
    const TapAction* action = nullptr;
    bool keptScreen = false;
    // Its steps came and its request went out.
    bool reached = false;
};

// The next input of the same action plays on the screen the last one left, as long as the client
// still shows it and the last input reached the request: building a table or the lobby costs more
// than the rest of an input. An action whose steps once failed on a kept screen (a registration that
// turned its button into the cancellation) is put up afresh from then on, as is every other input.
// True when the screen was kept.
bool showScreenFor(const TapAction& action, const PlayedInput& last) {
    static std::set<const TapAction*> freshOnly;
    ZQPlatformAnswers::getInstance()->didReceiveGeoTarget(action.country);
    // Outside Vietnam no picture download runs, and the shop offers the store's products alone.
    if (ZQSoundUtils::getInstance()->isGeoTarget()) ZQSoundUtils::getInstance()->setMainLoadStatus(false);
    if (last.keptScreen && !last.reached) freshOnly.insert(last.action);
    const bool keep = &action == last.action && last.reached && freshOnly.count(&action) == 0 && isShown(action);
    if (!keep) showScreen(action);
    return keep;
}

void answerWith(const std::string& id, const zqhost::PeerAnswer& answer) {
    json params = {{"requestId", id}};
    if (!answer.response.is_null()) params["response"] = ZQJson::dump(answer.response);
    if (!answer.error.is_null()) params["error"] = ZQJson::dump(answer.error);
    deliver("responseReceiveResponseSocket", params);
    for (const json& push : answer.pushes) {
        deliverPush(ZQJson::getString(push, "method"), ZQJson::dump(ZQJson::getObject(push, "data")));
    }
}

// What the screens ask on the way is answered as the action's scenario answers it; the action's own
// request and the store are left to the caller.
// How many answers of each name this input has used.
std::map<std::string, size_t>& answersUsed() {
    static std::map<std::string, size_t> used;
    return used;
}

void answerOnTheWay(const TapAction& action) {
    std::deque<WaitingRequest> waiting;
    waiting.swap(waitingRequests());
    for (const WaitingRequest& request : waiting) {
        auto answers = action.answers.find(request.name);
        if (request.name == action.request || answers == action.answers.end()) {
            waitingRequests().push_back(request);
            continue;
        }
        size_t& used = answersUsed()[request.name];
        answerWith(request.id, answers->second[std::min(used++, answers->second.size() - 1)]);
    }
    if (action.platformMessage.empty() && takePlatformMessage("request_inapp_purchase")) {
        deliver("responseInAppPurchase", action.store);
    }
}

bool playStep(zqhost::ScreenStepPlayer& player, const zqhost::ScenarioStep& scenarioStep) {
    using Kind = zqhost::ScenarioStep::Kind;
    switch (scenarioStep.kind) {
        case Kind::PUSH:
            deliverPush(scenarioStep.target, ZQJson::dump(scenarioStep.pushData));
            return true;
        case Kind::WAIT:
            step(static_cast<float>(scenarioStep.seconds));
            return true;
        default:
            return player.play(scenarioStep) && !player.isBusy();
    }
}

// Plays the steps; false (with the reason) when one of them never came.
bool playSteps(const TapAction& action, std::string& problem) {
    zqhost::ScenarioTrace trace(nullptr, true, 0);
    zqhost::ScreenStepPlayer player(trace);
    for (size_t i = 0; i < action.steps.size(); ++i) {
        int frames = 0;
        for (; frames < kStepFrames; ++frames) {
            answerOnTheWay(action);
            if (playStep(player, action.steps[i])) break;
            step(kFrame);
        }
        if (frames == kStepFrames) {
            problem = "step " + std::to_string(i + 1) + ": " + player.getProblem();
            return false;
        }
        step(kFrame);
    }
    return true;
}

// Gives the fuzzed text to what the action waits for; false when that never came.
bool bringBack(const TapAction& action, const std::string& how, const std::string& text) {
    if (action.request.empty() && action.platformMessage.empty()) return true;
    for (int frames = 0; frames < kAnswerFrames; ++frames) {
        answerOnTheWay(action);
        if (!action.platformMessage.empty()) {
            if (takePlatformMessage("request_inapp_purchase")) {
                deliverText("{\"calling_method_name\":" + ZQJson::dump(json(action.platformMessage)) +
                            ",\"calling_method_params\":" + text + "}");
                return true;
            }
        } else if (const std::string id = takeWaitingRequestNamed(action.request); !id.empty()) {
            deliver("responseReceiveResponseSocket", {{"requestId", id}, {how == "error" ? "error" : "response", text}});
            return true;
        }
        step(kFrame);
    }
    return false;
}

// The client's packaged files are found as the scenario host finds them (the feedback panel's
// choices are one), and the card vendors are on as the scenarios' sign-in answers turn them on.
bool prepareTaps() {
    prepare("zq-fuzz-taps");
    engine::FileUtils::getInstance()->addSearchPath(std::string(ZQ_SOURCE_DIR) + "/assets");
    ZQFeature::getInstance()->setIsViettelAvailable(true);
    ZQFeature::getInstance()->setIsMobiAvailable(true);
    return !actions().empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = prepareTaps();
    (void)prepared;
    static const bool reports = std::getenv("ZQ_FUZZ_TAPS_REPORT") != nullptr;
    std::string text(reinterpret_cast<const char*>(data), size);
    const std::string name = takeLine(text);
    const std::string how = takeLine(text);
    const TapAction& action = actionNamed(name);

    static PlayedInput last;
    waitingRequests().clear();
    platformMessages().clear();
    answersUsed().clear();
    const bool kept = showScreenFor(action, last);
    std::string problem;
    const bool pushed = how.rfind("push ", 0) == 0;
    if (pushed) deliverPush(how.substr(5), text);
    playSteps(action, problem);
    if (!pushed && !bringBack(action, how, text) && problem.empty()) problem = "the request never went out";
    last = {&action, kept, problem.empty()};
    if (reports && !problem.empty()) std::fprintf(stderr, "fuzz_taps: %s: %s\n", name.c_str(), problem.c_str());
    step(kFrame);
    step(0.5f);
    return 0;
}
