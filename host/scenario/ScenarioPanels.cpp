/*
 * Opens one panel by name on the running scene and reports the outcome as text, an empty string
 * meaning success. Some panels are built from the screen size alone, the friend list and the
 * notifications are laid over a node and take its size, and the rest first need a game looked up
 * from the step. The tests run in that order, so a name handled early never reaches the game
 * lookup.
 */
#include "host/scenario/ScenarioPanels.h"

#include "host/scenario/ScenarioStep.h"

#include "model/ZQGameManager.h"
#include "social/ZQEventsView.h"
#include "social/ZQFeedbackView.h"
#include "social/ZQPartialAchievementView.h"
#include "shop/rewards/ZQRewardsView.h"
#include "social/friends/ZQPartialFriendListView.h"
#include "social/notifications/ZQPartialNotificationView.h"
#include "screen/ZQLayer.h"
#include "screen/ZQScene.h"
#include "shop/topup/ZQPurchaseView.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace zqhost {

namespace {

engine::Size screenSize() { return engine::Director::getInstance()->getVisibleSize(); }

// Takes the result of a create call: null becomes the error text, while a panel is displayed and
// gives the empty string that means success.
std::string shown(ZQModalView* panel) {
    if (!panel) return "the panel could not be made";
    panel->display();
    return std::string();
}

}  // namespace

const std::vector<std::string>& ScenarioPanels::names() {
    static const std::vector<std::string> known = {"achievements", "weekly_prizes", "events", "feedback", "top_up",
                                                   "friends", "notifications"};
    return known;
}

// Has to agree with open, where these are the names that reach the game lookup.
bool ScenarioPanels::needsGame(const std::string& panel) {
    return panel == "achievements" || panel == "weekly_prizes";
}

std::string ScenarioPanels::open(const ScenarioStep& step) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "no scene is running";
    const std::string& name = step.target;
    if (name == "events") return shown(ZQEventsView::create(screenSize()));
    if (name == "feedback") return shown(ZQFeedbackView::create(screenSize()));
    if (name == "top_up") return shown(ZQPurchaseView::create(screenSize()));
    if (name == "friends" || name == "notifications") {
        // Over the screen's main layer, as a table opens the friend list.
        engine::Node* layer = ZQScene::getRunningMainLayer();
        // Without a main layer the scene itself carries the panel, and the size below follows
        // whichever node was chosen.
        if (!layer) layer = scene;
        const engine::Size size = layer->getContentSize();
        const bool made = name == "friends" ? ZQPartialFriendListView::displayOnView(layer, size) != nullptr
                                            : ZQPartialNotificationView::displayOnView(layer, size) != nullptr;
        return made ? std::string() : "the panel could not be made";
    }
    ZQGame* game = ZQGameManager::getInstance()->getGame(step.game, step.currency);
    if (!game) return "no room game has the code \"" + step.game + "\"";
    if (name == "weekly_prizes") return shown(ZQRewardsView::create(screenSize(), game));
    // The last case has no test of its name, so a panel added to names() needs its own branch
    // above or it ends up here.
    return ZQPartialAchievementView::displayView(scene, screenSize(), game) ? std::string()
                                                                           : "the panel could not be made";
}

}  // namespace zqhost
