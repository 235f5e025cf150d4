// The answers to the requests that only a tap sends: a panel or screen of the lobby, the shop, the
// social area or a minigame is opened over the lobby as a tap opens it, and every request it sends
// is answered with the fuzzed text (the panels made from an answer are made from it).
//
// Input, as text: the first line names the panel (FuzzPanelNames.h; any other text opens the first);
// the second is "error" to send the text as the answers' "error", anything else as their
// "response"; the rest is the text.
#include "FuzzClientSetup.h"
#include "FuzzPanelNames.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "games/bacay/ZQBaCayGame.h"
#include "games/bacay/ZQBaCayJackpotView.h"
#include "games/common/ZQMinigameLeaderboardView.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/sicbo/ZQSicboHistoryView.h"
#include "games/sicbo/ZQSicboWheelHistoryView.h"
#include "games/taixiu/ZQTaixiuGame.h"
#include "games/taixiu/ZQTaixiuHistoryBetView.h"
#include "games/taixiu/ZQTaixiuHistoryView.h"
#include "games/taixiu/ZQTaixiuLeaderboardView.h"
#include "games/taixiu/ZQTaixiuPersonalRecordView.h"
#include "games/taixiu/ZQTaixiuWinStreakView.h"
#include "model/ZQGame.h"
#include "model/ZQMinigame.h"
#include "shop/cashout/ZQPaymentView.h"
#include "shop/history/ZQMoneyHistoryView.h"
#include "shop/rewards/ZQRewardsView.h"
#include "shop/topup/ZQExchangeRateView.h"
#include "shop/topup/ZQPurchaseView.h"
#include "social/ZQEventsView.h"
#include "social/ZQLeaderboardView.h"
#include "social/ZQPartialAchievementView.h"
#include "social/ZQRankedPlayersView.h"
#include "social/ZQTopPlayerView.h"
#include "social/friends/ZQPartialFriendListView.h"
#include "social/friends/ZQPartialSearchPlayerView.h"
#include "social/inbox/ZQPartialMessageView.h"
#include "social/notifications/ZQPartialNotificationView.h"
#include "widgets/ZQModalView.h"
#include "widgets/ZQPartialView.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace fuzzclient;

namespace {

// An answer can make the client send another request, so the loop below might never run out. With
// a cap of 4, a fifth waiting request stays unanswered and is dropped by the next input's clear().
constexpr int kMaxAnswers = 4;

engine::Size screen() { return engine::Director::getInstance()->getVisibleSize(); }
// The result may be null, so the openers test it before they create a panel that needs the game.
ZQGame* game(const char* code) { return ZQGameManager::getInstance()->getGame(code, "money"); }
ZQMinigame* minigame(const char* code) { return ZQGameManager::getInstance()->getMinigame(code, "money"); }
// The cast gives null both when the minigame is absent and when it is of another class, so one
// test in the openers covers both cases.
ZQSicboGame* sicbo() { return dynamic_cast<ZQSicboGame*>(minigame("sicbo")); }
ZQTaixiuGame* taixiu() { return dynamic_cast<ZQTaixiuGame*>(game("taixiu")); }

// A panel of its own (shown with display()) or a node laid over the lobby.
engine::Node* shown(ZQModalView* panel) {
    // Null passes straight through, so an opener may hand over the result of create() untested.
    if (panel) panel->display();
    return panel;
}
engine::Node* over(engine::Node* parent, engine::Node* node) {
    // The node is returned even when there is no parent to add it to; the caller then holds a
    // panel that is not on show.
    if (parent && node) parent->addChild(node, ZQPartialView::kSidePanelZOrder);
    return node;
}

using Opener = std::function<engine::Node*(engine::Node* lobby, const json& text)>;

// Maps each panel name to the code that opens it. Each name in fuzzPanelNames() must have an entry
// here, which preparePanels() checks. An entry missing from that list goes unnoticed: it still
// opens by name, but the seed writer makes nothing for it.
const std::map<std::string, Opener>& panels() {
    // The lambdas capture nothing and look up games and screen size when called, so the table can
    // be kept for the whole process while lobby and games change.
    static const std::map<std::string, Opener> list = {
        {"sicbo_history", [](engine::Node*, const json& text) { return sicbo() ? shown(ZQSicboHistoryView::create(sicbo(), text)) : nullptr; }},
        {"sicbo_wheel_history", [](engine::Node* lobby, const json& text) { return sicbo() ? over(lobby, ZQSicboWheelHistoryView::create(sicbo(), text)) : nullptr; }},
        {"sicbo_leaderboard", [](engine::Node*, const json&) { return minigame("sicbo") ? shown(ZQMinigameLeaderboardView::create(minigame("sicbo"))) : nullptr; }},
        {"taixiu_history", [](engine::Node*, const json& text) { return taixiu() ? shown(ZQTaixiuHistoryView::create(taixiu(), text)) : nullptr; }},
        {"taixiu_bet_history", [](engine::Node* lobby, const json&) { return over(lobby, ZQTaixiuHistoryBetView::create()); }},
        {"taixiu_leaderboard", [](engine::Node*, const json&) { return game("taixiu") ? shown(ZQTaixiuLeaderboardView::create(screen(), game("taixiu"))) : nullptr; }},
        {"taixiu_records", [](engine::Node*, const json&) { return game("taixiu") ? shown(ZQTaixiuPersonalRecordView::create(game("taixiu"))) : nullptr; }},
        {"taixiu_win_streak", [](engine::Node* lobby, const json&) { return over(lobby, ZQTaixiuWinStreakView::create(true)); }},
        {"taixiu_lose_streak", [](engine::Node* lobby, const json&) { return over(lobby, ZQTaixiuWinStreakView::create(false)); }},
        {"cash_out", [](engine::Node*, const json&) { return shown(ZQPaymentView::create(screen())); }},
        {"money_history", [](engine::Node*, const json&) { return shown(ZQMoneyHistoryView::create(screen())); }},
        {"top_up", [](engine::Node*, const json&) { return shown(ZQPurchaseView::create(screen())); }},
        {"exchange_rates", [](engine::Node*, const json&) { return shown(ZQExchangeRateView::create()); }},
        {"rewards", [](engine::Node*, const json&) { return game("tienlen") ? shown(ZQRewardsView::create(screen(), game("tienlen"))) : nullptr; }},
        {"inbox", [](engine::Node* lobby, const json&) { return over(lobby, ZQPartialMessageView::create(screen())); }},
        {"friends", [](engine::Node* lobby, const json&) { return ZQPartialFriendListView::displayOnView(lobby, screen()); }},
        {"search", [](engine::Node* lobby, const json&) { return over(lobby, ZQPartialSearchPlayerView::create(screen(), engine::Value("lan"))); }},
        {"leaderboard", [](engine::Node*, const json&) { return game("tienlen") ? shown(ZQLeaderboardView::create(screen(), game("tienlen"))) : nullptr; }},
        {"top_players", [](engine::Node*, const json&) { return shown(ZQTopPlayerView::create(screen())); }},
        {"ranked_players", [](engine::Node* lobby, const json&) { return game("tienlen") ? over(lobby, ZQRankedPlayersView::create(screen(), game("tienlen"))) : nullptr; }},
        {"achievements", [](engine::Node* lobby, const json&) { return game("xocdia") ? ZQPartialAchievementView::displayView(lobby, screen(), game("xocdia")) : nullptr; }},
        {"events", [](engine::Node*, const json&) { return shown(ZQEventsView::create(screen())); }},
        {"notifications", [](engine::Node* lobby, const json&) { return ZQPartialNotificationView::displayOnView(lobby, screen()); }},
        {"bacay_jackpots", [](engine::Node*, const json&) {
             // Looked up once and kept, since the view takes the derived class; a null here opens
             // nothing.
             auto* bacay = dynamic_cast<ZQBaCayGame*>(game("bacay"));
             return bacay ? shown(ZQBaCayJackpotView::create(screen(), bacay)) : nullptr;
         }},
    };
    return list;
}

// An unknown name falls back to the front of fuzzPanelNames(), "sicbo_history", not to the map's
// first key, which in sorted order is "achievements". The reference stays valid because the map is
// static.
const Opener& openerNamed(const std::string& name) {
    auto found = panels().find(name);
    return found != panels().end() ? found->second : panels().at(fuzzPanelNames().front());
}

// Every panel the seeds name opens here.
bool preparePanels() {
    prepare("zq-fuzz-panels");
    for (const std::string& name : fuzzPanelNames()) {
        // Without this stop, a name lacking an opener would quietly open the fallback panel and
        // its seeds would test the wrong one.
        if (!panels().count(name)) std::abort();
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Runs on the first input only. Later inputs reuse the same client, so what one leaves behind
    // has to be undone below.
    static const bool prepared = preparePanels();
    (void)prepared;
    std::string text(reinterpret_cast<const char*>(data), size);
    // Each call takes a line off the front of text, so the order matters: "inbox\nerror\n{}" gives
    // the name "inbox", then asError true, and leaves "{}".
    const std::string name = takeLine(text);
    const bool asError = takeLine(text) == "error";

    engine::Director::getInstance()->popToRootScene();
    step(kFrame);
    // Cleared after the step, so requests left by the last input or sent on the way back to the
    // lobby are not answered as the panel's.
    waitingRequests().clear();
    engine::Node* lobby = ZQScene::getRunningMainLayer();
    // The reference keeps the panel alive to the last line, even if an answer makes it close
    // itself. Only the sicbo_history, sicbo_wheel_history and taixiu_history openers use the
    // parsed text; the others meet it through the answers.
    const engine::RefPtr<engine::Node> panel(openerNamed(name)(lobby, ZQJson::parse(text)));
    step(kFrame);
    for (int answered = 0; answered < kMaxAnswers && !waitingRequests().empty(); ++answered) {
        const bool http = waitingRequests().front().name == "http";
        // Copied, because pop_front() destroys the request. Popping before deliver() leaves the
        // queue holding only unanswered requests if the answer sends new ones.
        const std::string id = waitingRequests().front().id;
        waitingRequests().pop_front();
        // The text goes as the raw string, not the value parsed above, so malformed JSON reaches
        // the client's own handling.
        deliver(http ? "responseReceiveResponseHttp" : "responseReceiveResponseSocket",
                {{"requestId", id}, {asError ? "error" : "response", text}});
        // Gives the client a frame to send follow-up requests before the loop tests the queue
        // again.
        step(kFrame);
    }
    step(0.5f);
    // A panel laid over the lobby is a child node, not a scene, so popToRootScene() would not
    // remove it and panels would pile up from input to input. It may be null, or already off its
    // parent.
    if (panel && panel->getParent()) panel->removeFromParent();
    return 0;
}
