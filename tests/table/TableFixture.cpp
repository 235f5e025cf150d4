/*
 * Runs table code against a fake platform peer in place of a real server. A test acts on the
 * screen, reads the request the peer recorded with lastRequest and replies to it with answer.
 * Titles of presented errors collect in `errors`. SetUp installs hooks and games before the scene
 * runs, and TearDown takes things apart in an order that keeps the shared objects alive for the
 * nodes that use them.
 */
#include "TableFixture.h"

#include "app/ZQAppGames.h"
#include "app/ZQAppHooks.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayerManager.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQErrorMessage.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtilLinks.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQProgressHUDView.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

void TableFixture::SetUp() {
    EngineFixture::SetUp();
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    ZQAppHooks::install();
    // The handler captures this fixture but sits in a shared object that outlives it, so TearDown
    // has to clear it.
    ZQUtilLinks::shared().presentError =
        [this](const ZQErrorMessage& message, const nlohmann::json&) { errors.push_back(message.title); };
    ZQAppGames::install();
    ZQPlayerManager::getInstance();
    ZQGameManager::getInstance();
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    testsupport::nextFrame();
}

// The peer is waited for first, so that none of its work runs into the teardown. The games and the
// director's scene go next, while the managers still exist. Unlike in SeatFixture, the base
// fixture comes last, after the pool is cleared.
void TableFixture::TearDown() {
    peer.waitIdle();
    games_.clear();
    engine::Director::getInstance()->reset();
    ZQGameManager::destroyInstance();
    ZQMessageManager::destroyInstance();
    ZQProgressHUDView::destroyInstance();
    ZQSocketClient::destroyInstance();
    ZQPlayerManager::destroyInstance();
    ZQSoundUtils::destroyInstance();
    ZQUtilLinks::shared().presentError = nullptr;
    engine::AutoreleasePool::getInstance()->clear();
    EngineFixture::TearDown();
}

namespace {

// A game object of any code, without the game families' own models.
class PlainGame : public ZQGame {};

}  // namespace

// Returns the same object for the same code and currency, so a test may compare pointers; another
// currency gives a second game.
ZQGame* TableFixture::game(const std::string& code, const std::string& currency) {
    for (const auto& known : games_) {
        if (known->getGameCode().asString() == code && known->getCurrencyType() == currency) return known.get();
    }
    auto* made = new PlainGame();
    // Hands the reference from `new` to the pool; the RefPtr in games_ then keeps the game alive
    // until TearDown.
    made->autorelease();
    made->setGameCode(engine::Value(code));
    made->setCurrencyType(currency);
    games_.emplace_back(made);
    return made;
}

nlohmann::json TableFixture::lastRequest(const std::string& name) const {
    std::vector<nlohmann::json> sent = peer.getSentRequests(name);
    return sent.empty() ? nlohmann::json() : sent.back();
}

// Replies to the latest request of that name by repeating its requestId. If none was sent,
// lastRequest is null and value() throws, which fails the test. Response and error travel as JSON
// text inside params, so {"a":1} arrives as a string, and a null one is left out altogether.
void TableFixture::answer(const std::string& name, const nlohmann::json& response, const nlohmann::json& error) {
    nlohmann::json params = {{"requestId", lastRequest(name).value("requestId", "")}};
    if (!response.is_null()) params["response"] = response.dump();
    if (!error.is_null()) params["error"] = error.dump();
    peer.deliverNow("responseReceiveResponseSocket", params);
}

void TableFixture::tapNode(engine::Node* node) { testsupport::tapNode(node); }
