/*
 * Runs the settings store against a real temporary folder and checks both what it returns and what
 * reaches the disk. The store is a single instance that reads its file when first asked for;
 * changes are seen at once in memory and are written when the frame ends, on a flush or when the
 * store is destroyed. Tests play a restart by destroying the store and asking for it again, and
 * play crashes and failures with hand-written files, a blocked folder, a killed child process and
 * faked device syncs. Captured log lines show how often a failure was reported.
 */
#include "engine/platform/UserDefault.h"

#include "engine/DeviceSyncs.h"
#include "engine/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

using engine::FileUtils;
using engine::UserDefault;

namespace {

// The store, the file utilities and the log capture are shared by the whole process, so each test
// sets them up anew and takes them down again.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setWritablePath(folder.path());
        engine::setLogCapture([this](const std::string& line) { logLines.push_back(line); });
    }
    // The store goes first because its end writes pending changes, which needs the file utilities
    // and the folder. The capture is dropped last, so lines logged on the way still have somewhere
    // to go, and before the fixture it points to is gone. The folder itself is deleted later, with
    // the members.
    void TearDown() override {
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
        engine::setLogCapture(nullptr);
    }

    // What a later run of the program sees.
    UserDefault* reload() {
        // Destroying the store also writes what is pending. Pointers taken earlier are dead after
        // this, so callers go on with the returned one.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    std::string settingsPath() const { return folder.path() + UserDefault::kFileName; }

    void writeRaw(const std::string& path, const std::string& text) {
        // The stream is a temporary, closed at the end of this statement, so the text is complete
        // on disk before the caller goes on. An existing file is replaced.
        std::ofstream(path, std::ios::binary) << text;
    }

    // A file that cannot be opened gives an empty string, not an error.
    std::string fileText() const {
        std::ifstream file(settingsPath(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The directory is listed in no fixed order, so tests compare at most one name or just the
    // count.
    std::vector<std::string> folderNames() const {
        std::vector<std::string> names;
        for (auto& entry : std::filesystem::directory_iterator(folder.path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Counts lines, not occurrences: a line that holds the text twice counts once.
    int linesWith(const std::string& text) const {
        return static_cast<int>(std::count_if(logLines.begin(), logLines.end(), [&text](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    static void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

    TemporaryFolder folder;
    std::vector<std::string> logLines;
};

TEST_F(UserDefaultTest, TypedValuesSurviveAReload) {
    UserDefault* settings = UserDefault::getInstance();
    EXPECT_EQ(settings->getFilePath(), settingsPath());
    // With nothing stored yet, the caller's default comes back.
    EXPECT_EQ(settings->getIntegerForKey("vibration", 5), 5);
    EXPECT_EQ(settings->getStringForKey("geo_target", "none"), "none");

    settings->setBoolForKey("sound_effect", true);
    settings->setIntegerForKey("main_load_before", -3);
    // 2 to the power 42 does not fit in 32 bits, so a value narrowed on the way to the file and
    // back would show.
    settings->setInt64ForKey("player_id", int64_t(1) << 42);
    settings->setFloatForKey("volume", 0.25f);
    // One third has no exact short decimal form, so the file has to keep enough digits to restore
    // the double.
    settings->setDoubleForKey("ratio", 1.0 / 3);
    // Letters outside ASCII, quotes and a line break all have to survive being written as JSON
    // text and read back.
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
    // A flush with nothing left to write counts as a success.
    EXPECT_TRUE(settings->flush());
}

TEST_F(UserDefaultTest, ReadsConvertBetweenStoredTypes) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setStringForKey("text_number", "12");
    settings->setIntegerForKey("number", 1);
    settings->setStringForKey("flag", "true");
    // Nothing is reloaded here, so these conversions are made on the values held in memory.
    EXPECT_EQ(settings->getIntegerForKey("text_number"), 12);
    EXPECT_EQ(settings->getStringForKey("number"), "1");
    EXPECT_TRUE(settings->getBoolForKey("number"));
    EXPECT_TRUE(settings->getBoolForKey("flag"));
}

TEST_F(UserDefaultTest, BrokenFileIsIgnoredAndReplacedOnNextWrite) {
    // This is well-formed JSON, but 600 arrays deep. The "vibration" entry stands before the
    // nesting, so a store that kept what it had read up to the failure would be caught below.
    const std::string tooDeep = "{\"vibration\": true, \"x\": " + std::string(600, '[') + std::string(600, ']') + "}";
    for (const std::string& broken : {std::string("{\"vibration\": tr"), std::string("[1, 2]"),
                                      std::string("\x89PNG garbage"), std::string(), tooDeep}) {
        // The old store is destroyed before the broken file is laid down, so that it cannot write
        // over it, and before the log is cleared, so that only the loading is counted.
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
    // The end of the store writes the value, which gives the test a complete settings file to
    // protect.
    UserDefault::destroyInstance();

    // What a crash leaves at different moments: an empty temporary file, a half-written one.
    writeRaw(settingsPath() + ".tmp-999-1", "");
    // This leftover holds 2 where the real file holds 1, so reading the wrong file would be
    // noticed.
    writeRaw(settingsPath() + ".tmp-999-2", "{\"vibration\": 2, \"sou");

    UserDefault* settings = UserDefault::getInstance();
    EXPECT_EQ(settings->getIntegerForKey("vibration"), 1);
    // Leftovers of a crash are cleared away silently when the store opens; they are not reported
    // as a broken file.
    EXPECT_TRUE(logLines.empty());
    EXPECT_EQ(folderNames(), std::vector<std::string>{UserDefault::kFileName}) << "stale temporary files are removed";

    settings->setIntegerForKey("vibration", 3);
    EXPECT_EQ(reload()->getIntegerForKey("vibration"), 3);
}

TEST_F(UserDefaultTest, TheChangesOfAFrameAreWrittenTogetherWhenItEnds) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey("vibration", 1);
    // Gives a file to compare with, so the next check can tell an untouched file from one that was
    // rewritten.
    settings->flush();
    const std::string before = fileText();

    settings->setIntegerForKey("vibration", 2);
    settings->setStringForKey("geo_target", "vn");
    settings->deleteValueForKey("missing");
    EXPECT_EQ(settings->getIntegerForKey("vibration"), 2) << "reads see the change at once";
    EXPECT_EQ(fileText(), before) << "nothing is written before the frame ends";

    engine::Director::getInstance()->mainLoop(1.0f / 60);
    const std::string after = fileText();
    EXPECT_NE(after.find("\"geo_target\""), std::string::npos);
    // Writing at the end of a frame leaves the store in place, so pointers to it stay good across
    // frames.
    EXPECT_EQ(UserDefault::getInstance(), settings);

    const auto written = std::filesystem::last_write_time(settingsPath());
    // Both keys are set to the values they already have, which must not count as a change. The
    // file's time is compared because its text would be the same after a needless write.
    settings->setIntegerForKey("vibration", 2);
    settings->setStringForKey("geo_target", "vn");
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    // From here the frames run with the animation stopped, which stands for the program being in
    // the background.
    engine::Director::getInstance()->stopAnimation();
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(std::filesystem::last_write_time(settingsPath()), written)
        << "frames whose writes changed nothing write nothing";
    settings->setIntegerForKey("vibration", 3);
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    engine::Director::getInstance()->startAnimation();
    EXPECT_EQ(reload()->getIntegerForKey("vibration"), 3) << "frames in the background write too";
}

TEST_F(UserDefaultTest, AFailedWriteWaitsForANewChangeOrTheNextBackgroundFlush) {
    // A regular file where the folder should be refuses every write, even to root.
    const std::string blocked = folder.path() + "blocked";
    writeRaw(blocked, "not a folder");
    // The path now leads through a regular file, so no file can be created below it. It is set
    // before the store is first asked for.
    FileUtils::getInstance()->setWritablePath(blocked + "/");
    // Each failed attempt is recognised by its log line, which makes the number of lines the
    // number of attempts.
    const auto failedWrites = [this] {
        return std::count_if(logLines.begin(), logLines.end(),
                             [](const std::string& line) { return line.find("FileUtils: cannot") != std::string::npos; });
    };
    const auto frames = [](int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
    };
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey("vibration", 1);
    frames(60);
    EXPECT_EQ(failedWrites(), 1) << "a second of frames tries the write once";
    // The animation is stopped and started again around these frames to see that background frames
    // do not retry either.
    engine::Director::getInstance()->stopAnimation();
    frames(60);
    engine::Director::getInstance()->startAnimation();
    EXPECT_EQ(failedWrites(), 1) << "nor in the background";

    settings->setIntegerForKey("vibration", 2);
    frames(60);
    EXPECT_EQ(failedWrites(), 2) << "a new change is tried at the end of its frame";

    // The file has to go before a folder can take its name. From here on writing would succeed.
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    // Although the folder is usable now, a frame alone does not retry a failed write without a new
    // change; the explicit flush below does.
    frames(1);
    EXPECT_FALSE(std::filesystem::exists(blocked + "/" + UserDefault::kFileName));
    UserDefault::flushPendingWrites();
    EXPECT_EQ(failedWrites(), 2);
    EXPECT_EQ(reload()->getIntegerForKey("vibration"), 2) << "the background or exit flush writes";
}

TEST_F(UserDefaultTest, PendingChangesAreWrittenWhenTheStoreGoesAndAFrameMakesNoStore) {
    // There is no store yet, and neither the frame nor the flush may create one just to find that
    // it has nothing to save.
    engine::Director::getInstance()->mainLoop(1.0f / 60);
    UserDefault::flushPendingWrites();
    EXPECT_TRUE(folderNames().empty()) << "no store is made, no file written";

    UserDefault::getInstance()->setBoolForKey("sound_effect", true);
    UserDefault::destroyInstance();
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("sound_effect"));
}

// The process dies in the middle of writing the temporary file (the file-size limit kills it on
// the write that passes the limit), as on a crash or a power cut before the rename.
TEST_F(UserDefaultTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFileDeathTest) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setIntegerForKey("vibration", 1);
    settings->setStringForKey("player_username", "an");
    settings->flush();
    const std::string before = fileText();

    // This runs in the child process of the death test, so the limits and the changed settings do
    // not reach the parent, whose store still holds the old values.
    const auto writeTooMuchInAFrame = [settings] {
        const rlimit noCore{0, 0};
        // The limit is 4096 bytes and the value set below is 65536 characters long, so the write
        // must pass the limit and the process gets SIGXFSZ.
        const rlimit smallFiles{4096, 4096};
        setrlimit(RLIMIT_CORE, &noCore);
        setrlimit(RLIMIT_FSIZE, &smallFiles);
        settings->setIntegerForKey("vibration", 2);
        settings->setStringForKey("notes", std::string(64 * 1024, 'x'));
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        // Reached only if the write was not stopped. The process then ends normally, which the
        // expectation below refuses because it asks for death by signal.
        std::_Exit(0);
    };
    EXPECT_EXIT(writeTooMuchInAFrame(), ::testing::KilledBySignal(SIGXFSZ), "");

    EXPECT_EQ(fileText(), before);
    EXPECT_EQ(folderNames().size(), 2u) << "the interrupted write left its temporary file";
    // Opening the store again reads the untouched file and removes the leftover, so the folder is
    // back to one name at the end.
    settings = reload();
    EXPECT_EQ(settings->getIntegerForKey("vibration"), 1);
    EXPECT_EQ(settings->getStringForKey("player_username"), "an");
    EXPECT_FALSE(settings->hasKey("notes"));
    EXPECT_EQ(folderNames(), std::vector<std::string>{UserDefault::kFileName});
}

TEST_F(UserDefaultTest, ValuesWithoutJsonFormStillSaveTheRest) {
    UserDefault* settings = UserDefault::getInstance();
    // The first byte opens a two-byte UTF-8 character and the second cannot continue it, so the
    // text is not valid in JSON. What becomes of this key is left open; the test only asks that
    // its neighbour is saved.
    settings->setStringForKey("bad_utf8", std::string("\xC3\x28", 2));
    settings->setDoubleForKey("nan", std::nan(""));
    settings->setIntegerForKey("kept", 9);
    settings = reload();
    EXPECT_EQ(settings->getIntegerForKey("kept"), 9);
    // JSON has no NaN, so no number comes back for this key after the reload and the default is
    // returned.
    EXPECT_EQ(settings->getDoubleForKey("nan", -1), -1);
}

// A burst of pushes in one frame, each flushing as its handler does.
TEST_F(UserDefaultTest, AThousandFlushesInAFrameWaitForNoSyncAndAreSyncedAFewTimesAfterIt) {
    DeviceSyncs device;
    // Makes each sync slow: a thousand flushes that each waited 20 ms would take 20 seconds.
    device.takeEach(std::chrono::milliseconds(20));
    UserDefault* settings = UserDefault::getInstance();
    for (int i = 1; i <= 1000; ++i) {
        settings->setIntegerForKey("friends_increase", i);
        ASSERT_TRUE(settings->flush());
        // Four samples are enough to show that a flush has the new text in the file before it
        // returns, although the sync comes later.
        if (i % 250 == 0) {
            EXPECT_NE(fileText().find("\"friends_increase\": " + std::to_string(i)), std::string::npos)
                << "the flush replaced the file before it returned";
        }
    }
    frame();
    frame();
    UserDefault::flushPendingWrites();

    EXPECT_EQ(device.onTheCreatingThread(), 0) << "the engine thread never waits for the device";
    EXPECT_EQ(device.underWay(), 0) << "exit returns after the last sync";
    EXPECT_EQ(device.lastFileText(), fileText()) << "the last sync saw the last write";
    EXPECT_GE(device.files(), 1);
    // How many syncs run depends on timing, so a range is checked: at least one, and no more than
    // three for a thousand flushes.
    EXPECT_LE(device.files(), 3);
    EXPECT_GE(device.folders(), 1);
    EXPECT_LE(device.folders(), 3);

    // A new value gives the store something to write and sync, so that destroying it right after
    // the flush has a sync to wait for.
    settings->setIntegerForKey("friends_increase", 0);
    settings->flush();
    UserDefault::destroyInstance();
    EXPECT_EQ(device.underWay(), 0) << "the store's end waits for its sync too";
    EXPECT_EQ(device.lastFileText(), fileText());
    EXPECT_EQ(folderNames(), std::vector<std::string>{UserDefault::kFileName}) << "the replaced files are gone";
    EXPECT_TRUE(logLines.empty());
}

TEST_F(UserDefaultTest, AFailedSyncIsLoggedOnceAndTheNextFlushWritesAgain) {
    for (const bool folderFails : {false, true}) {
        SCOPED_TRACE(folderFails ? "the folder's sync fails" : "the file's sync fails");
        // The store of the previous round is ended before the new counter is made and the log is
        // cleared, so nothing of it is counted in this round.
        UserDefault::destroyInstance();
        logLines.clear();
        DeviceSyncs device;
        UserDefault* settings = UserDefault::getInstance();
        // The settings file stays from round to round, so the value has to differ; the same one
        // again would be no change and nothing would be written.
        settings->setStringForKey("player_token", folderFails ? "folder" : "file");
        device.failNext(folderFails);
        // The flush reports success because the file was replaced; the sync fails afterwards and
        // is known only through the log.
        ASSERT_TRUE(settings->flush());
        UserDefault::flushPendingWrites();
        EXPECT_EQ(linesWith("did not confirm the settings file " + settingsPath()), 1);
        EXPECT_EQ(logLines.size(), 1u);

        // Later checks are relative to this count, so they do not depend on how many syncs the
        // failing round took.
        const int files = device.files();
        for (int i = 0; i < 5; ++i) frame();
        EXPECT_EQ(device.files(), files) << "the frames do not write again";
        EXPECT_EQ(logLines.size(), 1u);

        // Nothing has changed since, yet this flush writes once more because the last sync was not
        // confirmed. After it succeeds, the next flush has nothing left to do.
        ASSERT_TRUE(settings->flush()) << "with no change";
        UserDefault::flushPendingWrites();
        EXPECT_EQ(device.files(), files + 1);
        EXPECT_EQ(device.lastFileText(), fileText());
        EXPECT_NE(fileText().find("player_token"), std::string::npos);
        EXPECT_EQ(logLines.size(), 1u);

        ASSERT_TRUE(settings->flush());
        UserDefault::flushPendingWrites();
        EXPECT_EQ(device.files(), files + 1) << "a sync that succeeded is not done again";
    }
}

}  // namespace
