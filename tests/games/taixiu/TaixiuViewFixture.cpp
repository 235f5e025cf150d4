/*
 * Sets up a running client with a lobby scene for the taixiu view tests and gives them short calls
 * for signing in, joining a room, pushing rounds and tapping nodes. Joining is done as in play:
 * the manager sends its request and the fixture answers it at once. Screen size, managers and the
 * drag button are shared by the whole process, so teardown has to put back or destroy what a test
 * may have changed.
 */
#include "TaixiuViewFixture.h"

#include "app/ZQAppGames.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/taixiu/ZQTaixiuDragButton.h"
#include "games/taixiu/ZQTaixiuGame.h"
#include "games/taixiu/ZQTaixiuGameScene.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "screen/ZQLayer.h"
#include "screen/ZQScene.h"
#include "util/ZQUtilLinks.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

using nlohmann::json;

// The order matters: the games are installed before the game manager is first fetched, and the
// screen size is set before the lobby layer is built.
void TaixiuViewFixture::SetUp() {
    ClientFixture::SetUp();
    ZQAppGames::install();
    useScreen(engine::Size(ZQViewUtils::kDesignWidth, ZQViewUtils::kDesignHeight));
    // Errors go into a list instead of onto the screen. Just the title is kept, so tests compare
    // titles.
    ZQUtilLinks::shared().presentError =
        [this](const ZQErrorMessage& message, const json&) { errors.push_back(message.title); };
    ZQPlayerManager::getInstance();
    ZQGameManager::getInstance();
    ZQLayer* layer = ZQLayer::create();
    layer->setName("lobby");
    lobby = ZQScene::createWithMainLayer(layer);
    engine::Director::getInstance()->runWithScene(lobby);
    // Steps one frame after handing the lobby to the director, so a test does not begin in the
    // middle of the scene change.
    testsupport::nextFrame();
}

void TaixiuViewFixture::TearDown() {
    // Scenes pushed by a test are popped and a frame is stepped while the client still exists; the
    // drag button goes next, and the client is taken down after that.
    engine::Director::getInstance()->popToRootScene();
    testsupport::nextFrame();
    ZQTaixiuDragButton::destroyInstance();
    ClientFixture::TearDown();
    // A test may have chosen another screen, and this size is static, so the design size is
    // restored for the next test.
    ZQViewUtils::setScreenSize(engine::Size(ZQViewUtils::kDesignWidth, ZQViewUtils::kDesignHeight));
}

// The view and the layout helper each hold a size, and both must agree, or nodes would be laid out
// for a different screen than the one touched.
void TaixiuViewFixture::useScreen(const engine::Size& size) {
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("taixiu test", engine::Rect(0, 0, size.width, size.height)));
    ZQViewUtils::setScreenSize(size);
}

ZQTaixiuGame* TaixiuViewFixture::taixiu(const std::string& currency) {
    // Gives null when the manager has no such game or when it is of another type.
    return dynamic_cast<ZQTaixiuGame*>(ZQGameManager::getInstance()->getGame("taixiu", currency));
}

ZQPlayer* TaixiuViewFixture::signIn(int64_t money) {
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    ZQPlayer* player = players->getPlayer(kMe);
    // The real balance is the argument, while test money is fixed at 500. The data is filled in
    // before the player is set, so whoever reacts to setPlayer finds the balances present.
    player->updateData({{"id", kMe}, {"username", "lan"}, {"currency", {{"money", money}, {"test_money", 500}}}});
    players->setPlayer(player);
    return player;
}

void TaixiuViewFixture::joinTaixiu() {
    ZQGameManager::getInstance()->quickJoinRoom(taixiu(), nullptr, nullptr);
    answerLast("quick_join_room",
               {{"id", kTaixiuRoomId}, {"game_code", "taixiu"}, {"currency_type", "money"}, {"requirement", 1000}});
}

void TaixiuViewFixture::joinXocdia() {
    ZQGameManager* games = ZQGameManager::getInstance();
    games->quickJoinRoom(games->getGame("xocdia", "money"), nullptr, nullptr);
    answerLast("quick_join_room", {{"id", 5}, {"game_code", "xocdia"}, {"currency_type", "money"}, {"requirement", 1000}});
}

ZQTaixiuGameScene* TaixiuViewFixture::overlayOf(engine::Node* scene) {
    // Null comes back for a null scene, for a scene without a child of this tag, and for a child
    // of another type, so a test can ask whether the overlay is open without checking first.
    return scene ? dynamic_cast<ZQTaixiuGameScene*>(scene->getChildByTag(ZQGameManager::kTaixiuOverlayTag)) : nullptr;
}

json TaixiuViewFixture::session(const json& extra) {
    json data = {{"roll", ""}, {"binary_roll", ""}, {"tai_count", 0}, {"xiu_count", 0},
                 {"phase", "start_phase"}, {"seconds_until_next_phase", 20}};
    // Members given by the test replace the defaults and the others stay: {"tai_count": 3} still
    // has the start phase and 20 seconds. The type check is needed because update throws on a null
    // or other non-object value.
    if (extra.is_object()) data.update(extra);
    return data;
}

void TaixiuViewFixture::pushRound(const std::string& kind, const json& extra) {
    // The kind is the middle of the event name, so "start" gives
    // "taixiu_money_start_game_session". The currency is fixed to money.
    push("taixiu_money_" + kind + "_game_session", session(extra));
}

std::vector<json> TaixiuViewFixture::sent(const std::string& name) const { return peer.getSentRequests(name); }

json TaixiuViewFixture::lastParams(const std::string& name) const {
    std::vector<json> requests = sent(name);
    // With no such request the result is null JSON, which also avoids calling back() on an empty
    // vector.
    return requests.empty() ? json() : requests.back().value("params", json());
}

void TaixiuViewFixture::answerLast(const std::string& name, const json& response, const json& error) {
    answer(lastRequestId(name), response, error);
}

void TaixiuViewFixture::tapNode(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    // The centre is computed in the node's own coordinates and then converted, so the node's
    // position, scale and parents are taken into account.
    testsupport::tapAtScreenPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}
