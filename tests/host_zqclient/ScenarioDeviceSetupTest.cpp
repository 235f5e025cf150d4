/*
 * Applies a scenario's saved login to a temporary device folder, then reads it back through the
 * client's own settings store, token vault and server configuration, and finally from the settings
 * file itself.
 */
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "host/scenario/Scenario.h"
#include "host/scenario/ScenarioDeviceSetup.h"
#include "host/scenario/ScenarioError.h"
#include "model/ZQTokenVault.h"
#include "net/ZQServerConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using json = nlohmann::json;

namespace {

class ScenarioDeviceSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() / ("zqclient-device-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The store is dropped before the path changes, so that the next getInstance starts from
        // the empty folder and not from values already in memory.
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(folder_.string());
    }
    void TearDown() override {
        // Dropped before the folder it belongs to is deleted.
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
};

}  // namespace

TEST_F(ScenarioDeviceSetupTest, TheSavedLoginIsWrittenAsTheClientWritesItWithTheTokenSealed) {
    const json login = {{"player_id", 1001}, {"token", "tok-1001"}, {"username", "lan"}, {"identifier", "d"}};
    const json root = {{"saved_login", login}};
    zqhost::ScenarioDeviceSetup::apply(zqhost::Scenario::fromJson(root, "x.json"), "10.1.2.3");
    engine::UserDefault* store = engine::UserDefault::getInstance();
    EXPECT_EQ(store->getDoubleForKey("player_id", 0), 1001);
    EXPECT_EQ(store->getStringForKey("player_username"), "lan");
    EXPECT_EQ(store->getStringForKey("player_identifier"), "d");
    // A token that cannot be opened becomes an empty string, so it fails the comparison instead of
    // throwing.
    EXPECT_EQ(ZQTokenVault::open(store->getStringForKey("player_token")).value_or(""), "tok-1001");
    EXPECT_EQ(ZQServerConfig::getHost(), "10.1.2.3");
    engine::UserDefault::flushPendingWrites();  // as the client's first frame does
    std::ifstream settings(folder_ / engine::UserDefault::kFileName);
    const std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    // Finding the name shows that the file was written and read; without that, the missing plain
    // token below would prove nothing.
    EXPECT_NE(text.find("lan"), std::string::npos);
    EXPECT_EQ(text.find("tok-1001"), std::string::npos);
}
