/*
 * Sets up the client for the social tests and gives them short ways to make records and pictures,
 * read and answer requests, and tap. SetUp builds on the base fixture by installing the games,
 * fixing the screen size and starting an empty scene. Players and games come from the shared
 * managers, while rooms are made anew and held in kept until releaseTestObjects.
 */
#include "SocialFixture.h"

#include "app/ZQAppGames.h"
#include "model/ZQCurrentActivity.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "util/ZQErrorMessage.h"
#include "util/ZQJson.h"
#include "util/ZQUtilLinks.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Sprite.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

#include <filesystem>

void SocialFixture::SetUp() {
    ClientFixture::SetUp();
    ZQAppGames::install();
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    // The handler captures this fixture, so it must not be called once the fixture is gone.
    ZQUtilLinks::shared().presentError = [this](const ZQErrorMessage&, const nlohmann::json& error) {
        errors.push_back(ZQJson::getString(error, "message"));
    };
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // One frame is stepped so that tests begin with the scene in place.
    testsupport::nextFrame();
}

void SocialFixture::TearDown() {
    ClientFixture::TearDown();
    // A cached texture would outlive the picture file it came from and could be found by the next
    // test.
    engine::TextureCache::getInstance()->removeAllTextures();
    // Empty means that providePictures was not used, and the search paths are left alone.
    if (!savedSearchPaths_.empty()) engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
}

void SocialFixture::providePictures(const std::vector<std::string>& files) {
    engine::FileUtils* fileUtils = engine::FileUtils::getInstance();
    const std::string folder = fileUtils->getWritablePath() + "pictures/";
    // Saved on the first call only. A second save would take in the pictures folder itself, and
    // TearDown would then restore a list that still has it.
    if (savedSearchPaths_.empty()) {
        savedSearchPaths_ = fileUtils->getSearchPaths();
        fileUtils->addSearchPath(folder, true);
    }
    // 4 x 4 pixels of 4 bytes each, 64 bytes in all.
    std::vector<unsigned char> rgba(4 * 4 * 4, 200);
    for (const std::string& file : files) {
        std::filesystem::create_directories(std::filesystem::path(folder + file).parent_path());
        engine::Image image;
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), 4, 4));
        ASSERT_TRUE(image.saveToFile(folder + file));
    }
}

// The cast gives null both for a null node and for one that is no sprite, and either reads as "".
std::string SocialFixture::pictureOf(const engine::Node* sprite) {
    const auto* shown = dynamic_cast<const engine::Sprite*>(sprite);
    return shown ? shown->getFileName() : std::string();
}

void SocialFixture::releaseTestObjects() {
    // The manager lets go of its room before kept drops the references to the rooms made here.
    ZQGameManager::getInstance()->setCurrentRoom(nullptr);
    kept.clear();
}

ZQPlayer* SocialFixture::player(int32_t id, const std::string& name, bool online) {
    ZQPlayer* record = ZQPlayerManager::getInstance()->getPlayer(id);
    record->setUsername(engine::Value(name));
    record->setIsOnline(online);
    return record;
}

ZQPlayer* SocialFixture::signIn(int32_t id, const std::string& name) {
    ZQPlayer* record = player(id, name);
    ZQPlayerManager::getInstance()->setPlayer(record);
    return record;
}

ZQGame* SocialFixture::game(const std::string& code, const std::string& currency) {
    return ZQGameManager::getInstance()->getGame(code, currency);
}

ZQRoom* SocialFixture::room(ZQGame* game, int32_t requirement, int32_t players, int32_t maxPlayers) {
    ZQRoom* made = ZQRoom::create(game);
    made->setRequirement(requirement);
    made->setNumberOfPlayers(players);
    made->setMaxNumberOfPlayers(maxPlayers);
    kept.emplace_back(made);
    return made;
}

void SocialFixture::seat(ZQPlayer* player, ZQRoom* room) {
    ZQCurrentActivity* activity = ZQCurrentActivity::create();
    activity->setRoom(room);
    player->setCurrentActivity(activity);
}

std::vector<nlohmann::json> SocialFixture::sent(const std::string& name) const {
    std::vector<nlohmann::json> params;
    for (const nlohmann::json& request : peer.getSentRequests(name)) {
        // A request without params still adds an empty object, so the size equals the number of
        // requests.
        params.push_back(request.value("params", nlohmann::json::object()));
    }
    return params;
}

void SocialFixture::answerLast(const std::string& name, const nlohmann::json& response,
                               const nlohmann::json& error) {
    answer(lastRequestId(name), response, error);
}

void SocialFixture::tapNode(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    testsupport::tapAtScreenPoint(node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    testsupport::nextFrame();
}
