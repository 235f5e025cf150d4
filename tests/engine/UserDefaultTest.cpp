#include "engine/platform/UserDefault.h"

#include "engine/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using engine::FileUtils;
using engine::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setWritablePath(folder.path());
        engine::setLogCapture([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        engine::setLogCapture(nullptr);
    }

    // What a later run of the program sees.
    UserDefault* reload() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    std::string settingsPath() const { return folder.path() + UserDefault::kFileName; }

    void writeRaw(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    TemporaryFolder folder;
    std::vector<std::string> logLines;
};

TEST_F(UserDefaultTest, TypedValuesSurviveAReload) {
    UserDefault* settings = UserDefault::getInstance();
    EXPECT_EQ(settings->getFilePath(), settingsPath());
    EXPECT_EQ(settings->getIntegerForKey("vibration", 5), 5);
    EXPECT_EQ(settings->getStringForKey("geo_target", "none"), "none");

    settings->setBoolForKey("sound_effect", true);
    settings->setIntegerForKey("main_load_before", -3);
    settings->setInt64ForKey("player_id", int64_t(1) << 42);
    settings->setFloatForKey("volume", 0.25f);
    settings->setDoubleForKey("ratio", 1.0 / 3);
    settings->setStringForKey("player_username", "Nguyễn \"An\"\n");
    settings->setStringForKey("temporary", "x");
    settings->deleteValueForKey("temporary");

    settings = reload();
    EXPECT_TRUE(settings->getBoolForKey("sound_effect"));
    EXPECT_EQ(settings->getIntegerForKey("main_load_before"), -3);
    EXPECT_EQ(settings->getInt64ForKey("player_id"), int64_t(1) << 42);
    EXPECT_FLOAT_EQ(settings->getFloatForKey("volume"), 0.25f);
    EXPECT_DOUBLE_EQ(settings->getDoubleForKey("ratio"), 1.0 / 3);
    EXPECT_EQ(settings->getStringForKey("player_username"), "Nguyễn \"An\"\n");
    EXPECT_FALSE(settings->hasKey("temporary"));
    EXPECT_EQ(settings->getStringForKey("temporary", "gone"), "gone");
    EXPECT_TRUE(settings->flush());
}

TEST_F(UserDefaultTest, ReadsConvertBetweenStoredTypes) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setStringForKey("text_number", "12");
    settings->setIntegerForKey("number", 1);
    settings->setStringForKey("flag", "true");
    EXPECT_EQ(settings->getIntegerForKey("text_number"), 12);
    EXPECT_EQ(settings->getStringForKey("number"), "1");
    EXPECT_TRUE(settings->getBoolForKey("number"));
    EXPECT_TRUE(settings->getBoolForKey("flag"));
}

TEST_F(UserDefaultTest, BrokenFileIsIgnoredAndReplacedOnNextWrite) {
    const std::string tooDeep = "{\"vibration\": true, \"x\": " + std::string(600, '[') + std::string(600, ']') + "}";
    for (const std::string& broken : {std::string("{\"vibration\": tr"), std::string("[1, 2]"),
                                      std::string("\x89PNG garbage"), std::string(), tooDeep}) {
        UserDefault::destroyInstance();
        writeRaw(settingsPath(), broken);
        logLines.clear();
        UserDefault* settings = UserDefault::getInstance();
        EXPECT_FALSE(settings->hasKey("vibration")) << broken;
        EXPECT_EQ(logLines.size(), 1u) << broken;
        settings->setBoolForKey("vibration", true);
        EXPECT_TRUE(reload()->getBoolForKey("vibration")) << broken;
    }
}

TEST_F(UserDefaultTest, WriteCutShortBeforeRenameKeepsTheOldFile) {
    UserDefault::getInstance()->setIntegerForKey("vibration", 1);
    UserDefault::destroyInstance();

    // What a crash leaves at different moments: an empty temporary file, a half-written one.
    writeRaw(settingsPath() + ".tmp-999-1", "");
    writeRaw(settingsPath() + ".tmp-999-2", "{\"vibration\": 2, \"sou");

    UserDefault* settings = UserDefault::getInstance();
    EXPECT_EQ(settings->getIntegerForKey("vibration"), 1);
    EXPECT_TRUE(logLines.empty());
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(folder.path())) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{UserDefault::kFileName}) << "stale temporary files are removed";

    settings->setIntegerForKey("vibration", 3);
    EXPECT_EQ(reload()->getIntegerForKey("vibration"), 3);
}

TEST_F(UserDefaultTest, ValuesWithoutJsonFormStillSaveTheRest) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setStringForKey("bad_utf8", std::string("\xC3\x28", 2));
    settings->setDoubleForKey("nan", std::nan(""));
    settings->setIntegerForKey("kept", 9);
    settings = reload();
    EXPECT_EQ(settings->getIntegerForKey("kept"), 9);
    EXPECT_EQ(settings->getDoubleForKey("nan", -1), -1);
}

}  // namespace
