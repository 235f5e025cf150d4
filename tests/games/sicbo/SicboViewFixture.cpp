/*
 * Sets up and tears down the client, screen, managers and scene that the Sic Bo view tests run in,
 * and gives them short ways to feed models, answer requests and tap nodes. SetUp installs the
 * games before it touches the managers, and the scene is run last. Requests go out through the
 * client to a peer that records them, and a test plays the server by answering the latest request
 * of a given name.
 */
#include "SicboViewFixture.h"

#include "app/ZQAppGames.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "games/sicbo/ZQSicboGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQUtilLinks.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

void SicboViewFixture::SetUp() {
    ClientFixture::SetUp();
    ZQAppGames::install();
    useScreen(engine::Size(ZQViewUtils::kDesignWidth, ZQViewUtils::kDesignHeight));
    // Errors end up in the list instead of on screen. Only the title is kept, so tests can count
    // errors or compare titles but not see the rest of the message.
    ZQUtilLinks::shared().presentError =
        [this](const ZQErrorMessage& message, const nlohmann::json&) { errors.push_back(message.title); };
    ZQPlayerManager::getInstance();
    ZQGameManager::getInstance();
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    testsupport::nextFrame();
}

void SicboViewFixture::TearDown() {
    ClientFixture::TearDown();
    // The screen size is static state that outlives the fixture, so the design size is put back
    // for tests that follow one with another screen.
    ZQViewUtils::setScreenSize(engine::Size(ZQViewUtils::kDesignWidth, ZQViewUtils::kDesignHeight));
}

void SicboViewFixture::useScreen(const engine::Size& size) {
    engine::Director::getInstance()->setOpenGLView(
        engine::GLView::createWithRect("sicbo test", engine::Rect(0, 0, size.width, size.height)));
    ZQViewUtils::setScreenSize(size);
}

ZQSicboGame* SicboViewFixture::sicbo(const std::string& currency) {
    // The cast gives null for a model of another class. giveChips uses the result directly, so the
    // game has to be registered under the code "sicbo" beforehand.
    return dynamic_cast<ZQSicboGame*>(ZQGameManager::getInstance()->getMinigame("sicbo", currency));
}

void SicboViewFixture::giveChips(const std::vector<int32_t>& chips, int32_t minBetJackpot) {
    for (const char* currency : {"money", "test_money"}) {
        sicbo(currency)->updateData({{"chip_values", chips}, {"min_bet_jackpot", minBetJackpot}});
    }
}

ZQPlayer* SicboViewFixture::signIn(int64_t money, int64_t testMoney) {
    ZQPlayerManager* players = ZQPlayerManager::getInstance();
    ZQPlayer* player = players->getPlayer(7);
    // The id in the data repeats the id the player was fetched by; keep the two equal when
    // changing either.
    player->updateData({{"id", 7}, {"username", "lan"}, {"currency", {{"money", money}, {"test_money", testMoney}}}});
    players->setPlayer(player);
    return player;
}

std::vector<nlohmann::json> SicboViewFixture::sent(const std::string& name) const { return peer.getSentRequests(name); }

nlohmann::json SicboViewFixture::lastParams(const std::string& name) const {
    std::vector<nlohmann::json> requests = sent(name);
    // back() must not be called on an empty vector, hence the check. A request without params also
    // reads as null.
    return requests.empty() ? nlohmann::json() : requests.back().value("params", nlohmann::json());
}

void SicboViewFixture::answerLast(const std::string& name, const nlohmann::json& response,
                                  const nlohmann::json& error) {
    // Goes by the id of the newest request, so an older one of the same name stays unanswered and
    // needs answer() with its own id.
    answer(lastRequestId(name), response, error);
}

void SicboViewFixture::tapNode(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    testsupport::tapAtScreenPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}
