#include "host/scenario/ScenarioPanels.h"

#include "host/scenario/ScenarioStep.h"

#include "model/ZQGameManager.h"
#include "model/ZQPlayerManager.h"
#include "social/ZQEventsView.h"
#include "social/ZQFeedbackView.h"
#include "social/ZQGameHelpView.h"
#include "social/ZQLeaderboardView.h"
#include "social/ZQPartialAchievementView.h"
#include "social/ZQProfileView.h"
#include "social/ZQTopPlayerView.h"
#include "social/friends/ZQPartialFriendListView.h"
#include "screen/ZQLayer.h"
#include "screen/ZQScene.h"
#include "shop/topup/ZQPurchaseView.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace zqhost {

namespace {

engine::Size screenSize() { return engine::Director::getInstance()->getVisibleSize(); }

std::string shown(ZQModalView* panel) {
    if (!panel) return "the panel could not be made";
    panel->display();
    return std::string();
}

std::string openProfile(const ScenarioStep& step) {
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    ZQPlayer* player = step.player != 0 ? players->getPlayer(step.player) : players->getPlayer();
    if (!player) return "no player is signed in";
    return shown(ZQProfileView::create(screenSize(), player));
}

}  // namespace

const std::vector<std::string>& ScenarioPanels::names() {
    static const std::vector<std::string> known = {"profile",     "leaderboard", "help",     "achievements",
                                                   "top_players", "events",      "feedback", "top_up",
                                                   "friends"};
    return known;
}

std::string ScenarioPanels::open(const ScenarioStep& step) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "no scene is running";
    const std::string& name = step.target;
    if (name == "profile") return openProfile(step);
    if (name == "top_players") return shown(ZQTopPlayerView::create(screenSize()));
    if (name == "events") return shown(ZQEventsView::create(screenSize()));
    if (name == "feedback") return shown(ZQFeedbackView::create(screenSize()));
    if (name == "top_up") return shown(ZQPurchaseView::create(screenSize()));
    if (name == "friends") {
        // Over the screen's main layer, as a table opens it.
        engine::Node* layer = ZQScene::getRunningMainLayer();
        if (!layer) layer = scene;
        return ZQPartialFriendListView::displayOnView(layer, layer->getContentSize()) ? std::string()
                                                                                      : "the panel could not be made";
    }
    ZQGame* game = ZQGameManager::getInstance()->getGame(step.game, step.currency);
    if (!game) return "no room game has the code \"" + step.game + "\"";
    if (name == "help") return shown(ZQGameHelpView::create(screenSize(), game));
    if (name == "leaderboard") {
        return ZQLeaderboardView::displayView(scene, screenSize(), game) ? std::string() : "the panel could not be made";
    }
    return ZQPartialAchievementView::displayView(scene, screenSize(), game) ? std::string()
                                                                           : "the panel could not be made";
}

}  // namespace zqhost
