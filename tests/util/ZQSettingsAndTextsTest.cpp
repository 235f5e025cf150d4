/*
 * Tests stored settings, packaged texts and error messages against real files. The writable path
 * is a fresh temporary directory, while the texts come from the assets in the source tree. SetUp
 * and TearDown drop the singletons so that state does not pass between tests, and the same reset
 * in the middle of a test plays the part of an app restart. An error runs from JSON through
 * errorMessageForError to a ZQErrorMessage, and displayError hands that to the presentError hook.
 */
#include "util/ZQPlistData.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtilLinks.h"
#include "util/ZQUtils.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using nlohmann::json;

class ZQSettingsAndTexts : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the six X characters, so it needs a writable
        // array and not a string literal.
        char pattern[] = "/tmp/zq_util_test_XXXXXX";
        dir_ = mkdtemp(pattern);
        files_ = engine::FileUtils::getInstance();
        savedPaths_ = files_->getSearchPaths();
        files_->setWritablePath(dir_);
        files_->setSearchPaths({std::string(ZQ_SOURCE_DIR) + "/assets"});
        // Comes after the new paths are set, so the next getInstance calls load from them and not
        // from what an earlier test left in memory.
        resetSingletons();
        previousLog_ = engine::setLogCapture([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        engine::setLogCapture(previousLog_);
        // The links object is shared by the whole process, and a test's hook refers to its local
        // variables, so the hook must not outlive the test.
        ZQUtilLinks::shared().presentError = nullptr;
        resetSingletons();
        files_->setSearchPaths(savedPaths_);
        // The directory goes last, once the objects that work with its files have been destroyed.
        std::filesystem::remove_all(dir_);
    }
    // Drops the instances in memory and leaves the files alone. Pointers from earlier getInstance
    // calls are invalid afterwards and have to be fetched again.
    static void resetSingletons() {
        ZQSoundUtils::destroyInstance();
        ZQPlistData::destroyInstance();
        engine::UserDefault::destroyInstance();
    }

    std::string dir_;
    engine::FileUtils* files_ = nullptr;
    std::vector<std::string> savedPaths_;
    std::vector<std::string> log_;
    engine::LogCapture previousLog_;
};

TEST_F(ZQSettingsAndTexts, FirstRunStoresDefaultsAndChoicesSurviveARestart) {
    ZQSoundUtils* settings = ZQSoundUtils::getInstance();
    EXPECT_TRUE(settings->getSoundEffectStatus());
    EXPECT_TRUE(settings->getBackgroundMusicStatus());
    EXPECT_TRUE(settings->getVibrationStatus());
    EXPECT_FALSE(settings->getMainLoadStatus());
    EXPECT_TRUE(settings->isGeoTarget());
    // This mark is set on the first run. The second half of the test shows why it is needed:
    // defaults stored again after a restart would switch the sound effects back on.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("already_load_settings_before"));

    settings->setSoundEffectStatus(false);
    settings->setMainLoadStatus(true);
    settings->setMainShowAds(true);
    settings->setGeoTarget("VN");
    resetSingletons();

    settings = ZQSoundUtils::getInstance();
    EXPECT_FALSE(settings->getSoundEffectStatus());
    EXPECT_TRUE(settings->getBackgroundMusicStatus());
    EXPECT_TRUE(settings->getMainLoadStatus());
    EXPECT_TRUE(settings->getMainShowAds());
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("geo_target"), "VN");
    EXPECT_FALSE(settings->isGeoTarget());
}

// The code is compared whole and by case: VN and VNM count as Vietnam, while vn and VNMX do not. A
// true result means outside.
TEST_F(ZQSettingsAndTexts, GeoTargetIsEverythingButVietnam) {
    const std::pair<const char*, bool> cases[] = {{"VN", false}, {"VNM", false}, {"", true},
                                                  {"US", true},  {"vn", true},   {"VNMX", true}};
    for (const auto& [code, outside] : cases) {
        ZQSoundUtils::getInstance()->setGeoTarget(code);
        EXPECT_EQ(ZQSoundUtils::getInstance()->isGeoTarget(), outside) << code;
    }
}

TEST_F(ZQSettingsAndTexts, PackagedTextsFallBackToTheKey) {
    ZQPlistData* texts = ZQPlistData::getInstance();
    EXPECT_EQ(texts->serverMessageFromKey("win"), "Thắng");
    // A key without a text comes back as it is, so the screen shows the key and not a blank.
    EXPECT_EQ(texts->serverMessageFromKey("unnamed"), "unnamed");
    EXPECT_EQ(texts->serverMessageFromKey("no_such_key"), "no_such_key");
    EXPECT_EQ(texts->errorMessageFromKey("err:room_full"), "Phòng đã đầy");
    EXPECT_EQ(texts->errorMessageFromKey("err:unknown"), "err:unknown");
    ASSERT_GE(texts->getFeedbackTexts().size(), 2u);
    EXPECT_EQ(texts->getFeedbackTexts().front(), "Trò chơi rất hay");
}

TEST_F(ZQSettingsAndTexts, ErrorTextsIncludingTheSpecialMessages) {
    struct Case {
        const char* error;
        const char* title;
        const char* subtitle;
        bool asDialog;
    };
    // Amounts get a dot between thousands: 5000 becomes 5.000. A second_message replaces the whole
    // sentence, and details of the wrong type count as a need of 0. Of these errors, just the
    // login on another device asks for a dialog.
    const Case cases[] = {
        {R"({"message":"err:room_full"})", "Phòng đã đầy", "", false},
        {R"({"message":"err:brand_new"})", "err:brand_new", "", false},
        {R"({"message":"err:requirement_not_meet","details":{"need":5000}})",
         "BẠN CẦN NẠP 5.000 GEM ĐỂ THAM GIA ĐẶT CƯỢC", "", false},
        {R"({"message":"err:requirement_not_meet","details":{"need":5000,"second_message":"Phòng VIP"}})",
         "Phòng VIP", "", false},
        {R"({"message":"err:requirement_not_meet","details":"oops"})", "BẠN CẦN NẠP 0 GEM ĐỂ THAM GIA ĐẶT CƯỢC",
         "", false},
        {R"({"message":"err:maintenance_start_soon","details":{"duration":"5 phút"}})",
         "Hệ thống sẽ bảo trì sau 5 phút nữa", "Bạn không thể thực hiện hành động này", false},
        {R"({"message":"err:not_enough_money_for_payment","details":{"min":20000}})",
         "Số dư còn lại sau khi đổi thưởng phải ít nhất 20.000 GEM", "", false},
        {R"({"message":"err:login_multiple_devices"})", "Tài khoản của bạn vừa đăng nhập trên một thiết bị khác", "",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        ZQErrorMessage message = ZQUtils::errorMessageForError(json::parse(c.error));
        EXPECT_EQ(message.title, c.title);
        EXPECT_EQ(message.subtitle, c.subtitle);
        EXPECT_EQ(message.asDialog, c.asDialog);
    }
}

TEST_F(ZQSettingsAndTexts, DisplayErrorLogsMaskedAndHandsTheTextToThePresenter) {
    std::vector<std::string> shown;
    ZQUtilLinks::shared().presentError = [&](const ZQErrorMessage& message, const json&) {
        shown.push_back(message.title);
    };
    ZQUtils::displayError(json::parse(R"({"message":"err:wrong_password","details":{"password":"s3cret"}})"));
    // A message that is a number and an error that is a list both carry no text to show, so the
    // presenter is called for the first error alone.
    ZQUtils::displayError(json::parse(R"({"message":42})"));
    ZQUtils::displayError(json::parse("[1,2]"));
    EXPECT_EQ(shown, std::vector<std::string>{"Sai mật khẩu"});
    // Without a logged line the loop below would pass without checking anything.
    ASSERT_FALSE(log_.empty());
    for (const std::string& line : log_) {
        EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    }
}

}  // namespace
