#include "SocialFixture.h"

#include "model/ZQCurrentActivity.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "model/ZQRoom.h"
#include "util/ZQErrorMessage.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "support/FrameStepping.h"
#include "support/TouchInjection.h"

void SocialFixture::SetUp() {
    ClientFixture::SetUp();
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
    ZQUtils::setErrorPresenter([this](const ZQErrorMessage&, const nlohmann::json& error) {
        errors.push_back(ZQJson::getString(error, "message"));
    });
    scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    testsupport::nextFrame();
}

void SocialFixture::releaseTestObjects() {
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
