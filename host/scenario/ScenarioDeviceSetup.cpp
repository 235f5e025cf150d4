#include "host/scenario/ScenarioDeviceSetup.h"

#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/UserDefault.h"
#include "host/scenario/Scenario.h"
#include "host/scenario/ScenarioError.h"
#include "host/snapshot/StandInPicture.h"
#include "model/ZQTokenVault.h"
#include "net/ZQServerConfig.h"
#include "util/ZQJson.h"

#include <algorithm>

namespace zqhost {

namespace {

engine::RefPtr<engine::Image> pictureFromFile(const std::string& file, const Scenario& scenario,
                                              const std::string& path) {
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    if (!image->initWithImageFile(file)) {
        throw ScenarioError(scenario.getSource() + ": pictures." + path + ": \"" + file +
                            "\" cannot be read as a PNG or JPEG picture");
    }
    return image;
}

}  // namespace

void ScenarioDeviceSetup::apply(const Scenario& scenario, const std::string& serverHost) {
    if (!serverHost.empty()) ZQServerConfig::setHost(serverHost);
    writeSavedLogin(scenario);
    writePictures(scenario);
}

std::string ScenarioDeviceSetup::pictureCacheName(const std::string& url) {
    std::string name = url;
    name.erase(std::remove(name.begin(), name.end(), '/'), name.end());
    name.erase(std::remove(name.begin(), name.end(), ':'), name.end());
    return name;
}

void ScenarioDeviceSetup::writeSavedLogin(const Scenario& scenario) {
    if (!scenario.getSavedLogin()) return;
    const nlohmann::json& login = *scenario.getSavedLogin();
    const std::string sealed = ZQTokenVault::seal(ZQJson::getString(login, "token"));
    if (sealed.empty()) {
        throw ScenarioError(scenario.getSource() + ": saved_login: the token cannot be sealed (no device key in " +
                            engine::FileUtils::getInstance()->getWritablePath() + ")");
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setDoubleForKey("player_id", static_cast<double>(ZQJson::getInt(login, "player_id")));
    store->setStringForKey("player_token", sealed);
    store->setStringForKey("player_username", ZQJson::getString(login, "username"));
    store->setStringForKey("player_identifier", ZQJson::getString(login, "identifier"));
    store->flush();
}

void ScenarioDeviceSetup::writePictures(const Scenario& scenario) {
    const std::string base = ZQServerConfig::getHttpBaseUrl();
    const std::string cacheDir = engine::FileUtils::getInstance()->getWritablePath();
    for (const auto& [path, file] : scenario.getPictures()) {
        engine::RefPtr<engine::Image> image =
            file.empty() ? StandInPicture::create(path) : pictureFromFile(file, scenario, path);
        const std::string cacheFile = cacheDir + pictureCacheName(base + "/" + path);
        if (!image->saveToFile(cacheFile)) {
            throw ScenarioError(scenario.getSource() + ": pictures." + path + ": cannot write " + cacheFile);
        }
    }
}

}  // namespace zqhost
