/*
 * Writes the scenario's state into the client's own configuration and settings store, the server
 * host first and then the saved login, and leaves either one as it was when the scenario or the
 * caller gives none.
 */
#include "host/scenario/ScenarioDeviceSetup.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "host/scenario/Scenario.h"
#include "host/scenario/ScenarioError.h"
#include "model/ZQTokenVault.h"
#include "net/ZQServerConfig.h"
#include "util/ZQJson.h"

namespace zqhost {

void ScenarioDeviceSetup::apply(const Scenario& scenario, const std::string& serverHost) {
    if (!serverHost.empty()) ZQServerConfig::setHost(serverHost);
    writeSavedLogin(scenario);
}

void ScenarioDeviceSetup::writeSavedLogin(const Scenario& scenario) {
    if (!scenario.getSavedLogin()) return;
    const nlohmann::json& login = *scenario.getSavedLogin();
    const std::string sealed = ZQTokenVault::seal(ZQJson::getString(login, "token"));
    // Checked before the first write to the store, so a failed seal leaves none of the four login
    // keys changed.
    if (sealed.empty()) {
        throw ScenarioError(scenario.getSource() + ": saved_login: the token cannot be sealed (no device key in " +
                            engine::FileUtils::getInstance()->getWritablePath() + ")");
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // The id is stored as a double, which holds whole numbers exactly up to 2^53.
    store->setDoubleForKey("player_id", static_cast<double>(ZQJson::getInt(login, "player_id")));
    store->setStringForKey("player_token", sealed);
    store->setStringForKey("player_username", ZQJson::getString(login, "username"));
    store->setStringForKey("player_identifier", ZQJson::getString(login, "identifier"));
}

}  // namespace zqhost
