#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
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
        engine::UserDefault::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(folder_.string());
    }
    void TearDown() override {
        engine::UserDefault::destroyInstance();
        std::filesystem::remove_all(folder_);
    }

    std::string cacheFileOf(const std::string& path) const {
        return (folder_ / zqhost::ScenarioDeviceSetup::pictureCacheName(ZQServerConfig::getHttpBaseUrl() + "/" + path))
            .string();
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
    EXPECT_EQ(ZQTokenVault::open(store->getStringForKey("player_token")).value_or(""), "tok-1001");
    EXPECT_EQ(ZQServerConfig::getHost(), "10.1.2.3");
    std::ifstream settings(folder_ / engine::UserDefault::kFileName);
    const std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("tok-1001"), std::string::npos);
}

TEST_F(ScenarioDeviceSetupTest, PicturesLandInThePictureCacheUnderTheClientsNameForTheirAddress) {
    const json root = {{"pictures", {{"icon/game/table.png", nullptr}}}};
    zqhost::ScenarioDeviceSetup::apply(zqhost::Scenario::fromJson(root, "x.json"), "");
    EXPECT_EQ(zqhost::ScenarioDeviceSetup::pictureCacheName("http://127.0.0.1:2086/icon/game/table.png"),
              "http127.0.0.12086icongametable.png");
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    ASSERT_TRUE(image->initWithImageFile(cacheFileOf("icon/game/table.png")));
    EXPECT_EQ(image->getWidth(), 128);
}

TEST_F(ScenarioDeviceSetupTest, APictureFileThatIsNotAPictureIsAScenarioError) {
    const std::filesystem::path bad = folder_ / "bad.png";
    std::ofstream(bad) << "not a picture";
    const json root = {{"pictures", {{"icon/a.png", "bad.png"}}}};
    try {
        zqhost::ScenarioDeviceSetup::apply(zqhost::Scenario::fromJson(root, (folder_ / "x.json").string()), "");
        FAIL() << "no error";
    } catch (const zqhost::ScenarioError& error) {
        EXPECT_NE(std::string(error.what()).find("pictures.icon/a.png: \"" + bad.string() + "\" cannot be read"),
                  std::string::npos)
            << error.what();
    }
}
