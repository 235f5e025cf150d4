/*
 * Prepares the engine, a running scene and a signed-in player for tests of single table widgets,
 * and builds the model objects they need. SetUp starts the base fixture before anything that uses
 * the engine; TearDown releases objects before it destroys the shared managers. Particle files go
 * to a temporary folder that exists only for tests that ask for one.
 */
#include "SeatFixture.h"

#include "app/ZQAppHooks.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "net/ZQSocketClient.h"
#include "util/ZQViewUtils.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// make() leaves the only reference to the autorelease pool, so a test that needs the game after
// the pool is cleared must hold it in a RefPtr.
class TestGame : public ZQGame {
public:
    static TestGame* make() {
        auto* game = new TestGame();
        game->init();
        game->autorelease();
        return game;
    }
};

}  // namespace

void SeatFixture::SetUp() {
    EngineFixture::SetUp();
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    ZQAppHooks::install();
    scene_ = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene_);
    // The scene becomes the running one only with a frame, so one is stepped before the test body
    // starts.
    testsupport::nextFrame();
    me_ = makePlayer(1, "me", 1000);
    ZQPlayerManager::getInstance()->setPlayer(me_.get());
}

// The pool is cleared while the managers still exist, so objects that die with it can still reach
// them. me_ keeps its player until the fixture itself is destroyed, after this.
void SeatFixture::TearDown() {
    EngineFixture::TearDown();
    engine::AutoreleasePool::getInstance()->clear();
    ZQGameManager::destroyInstance();
    ZQPlayerManager::destroyInstance();
    ZQSocketClient::destroyInstance();
    if (!assetDir_.empty()) {
        std::filesystem::remove_all(assetDir_);
    }
}

ZQGame* SeatFixture::makeGame(const std::string& gameCode, const std::string& currencyType) {
    ZQGame* game = TestGame::make();
    game->setGameCode(engine::Value(gameCode));
    game->setCurrencyType(currencyType);
    game->setSecondsForEachTurn(20);
    return game;
}

ZQPlayer* SeatFixture::makePlayer(int id, const std::string& name, int64_t money) {
    ZQPlayer* player = ZQPlayer::create();
    player->setIdObject(id);
    player->setDisplayName(engine::Value(name));
    player->setMoney(money, "money");
    return player;
}

ZQRoom* SeatFixture::makeRoom(ZQGame* game, const std::string& roomJson) {
    ZQRoom* room = ZQRoom::create(game);
    // Malformed JSON makes parse throw, which fails the test at once.
    room->updateWithData(nlohmann::json::parse(roomJson));
    return room;
}

void SeatFixture::tapNode(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    testsupport::tapAtScreenPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
}

void SeatFixture::installParticleFile(const std::string& file) {
    // The first call picks the folder and adds the search path; later calls reuse both. The
    // process id in the name keeps test processes running side by side out of each other's files.
    if (assetDir_.empty()) {
        assetDir_ = (std::filesystem::temp_directory_path() / ("table_tests_" + std::to_string(getpid()))).string();
        engine::FileUtils::getInstance()->addSearchPath(assetDir_ + "/");
    }
    const std::filesystem::path path = std::filesystem::path(assetDir_) / file;
    // `file` may name subfolders: "fx/a.plist" creates "fx" first.
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // method returns.
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                           "<key>maxParticles</key><integer>10</integer>"
                           "<key>startParticleSize</key><real>10</real>"
                           "</dict></plist>\n";
}
