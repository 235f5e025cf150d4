/*
 * Exercises the file layer in a temporary folder: reading, writing and removing, writes with and
 * without a device sync, name lookup through search paths, and property lists parsed into values.
 * The fixture begins with no search paths and destroys the shared instance afterwards, so
 * remembered paths and reported names don't pass from one test to the next. DeviceSyncs takes the
 * place of the real sync where a test counts syncs or makes them fail. Some tests change files
 * with the standard library on purpose, so that FileUtils isn't told about it.
 */
#include "engine/platform/FileUtils.h"

#include "engine/DeviceSyncs.h"
#include "engine/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Nesting.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

using engine::FileUtils;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

// The trailing slash matters, because file names are appended straight after it.
const std::string kDataDir = std::string(ZQ_SOURCE_DIR) + "/tests/engine/data/";

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        files = FileUtils::getInstance();
        files->setWritablePath(folder.path());
        files->setSearchPaths({});
    }
    // The files pointer isn't owned by the fixture and must not be used after this. The folder
    // member is still there at this point, as members are destroyed after TearDown.
    void TearDown() override { FileUtils::destroyInstance(); }

    TemporaryFolder folder;
    FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, WritesReadsAndRemovesFiles) {
    EXPECT_EQ(files->getWritablePath(), folder.path());
    std::string path = files->getWritablePath() + "sub/dir/note.txt";
    EXPECT_FALSE(files->writeStringToFile("x", path));  // folder missing
    ASSERT_TRUE(files->createDirectory(files->getWritablePath() + "sub/dir"));
    // The length is given because a string built from the bare literal would stop at the zero byte
    // and hold 1 character instead of 3.
    ASSERT_TRUE(files->writeStringToFile(std::string("a\0b", 3), path));
    EXPECT_TRUE(files->isFileExist(path));
    EXPECT_EQ(files->getFileSize(path), 3);
    EXPECT_EQ(files->getStringFromFile(path), std::string("a\0b", 3));

    // Zero, 255, line feed and carriage return are the bytes that text handling would cut off or
    // change. This write also replaces the 3 bytes already there with 4.
    std::vector<unsigned char> bytes{0, 255, 10, 13};
    ASSERT_TRUE(files->writeDataToFile(bytes, path));
    EXPECT_EQ(files->getDataFromFile(path), bytes);

    // The folder is listed directly, so a leftover from either write would show up as a second
    // name.
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(files->getWritablePath() + "sub/dir")) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"note.txt"}) << "no temporary file left behind";

    EXPECT_TRUE(files->removeFile(path));
    EXPECT_FALSE(files->isFileExist(path));
    // A missing file reads as empty text and empty data; the size of -1, which no real file has,
    // tells it apart from an empty one.
    EXPECT_EQ(files->getStringFromFile(path), "");
    EXPECT_TRUE(files->getDataFromFile(path).empty());
    EXPECT_EQ(files->getFileSize(path), -1);
    EXPECT_FALSE(files->removeFile(path));
    EXPECT_TRUE(files->removeDirectory(files->getWritablePath() + "sub"));
}

TEST_F(FileUtilsTest, AWriteWithoutSyncReplacesTheFileAndKeepsTheOldOneUnderASecondName) {
    // Installed before the writes so that any sync they made would be counted; the sum of 0
    // further down shows that they made none.
    DeviceSyncs device;
    const std::string path = folder.path() + "settings.json";
    // Starts with text in it to show that the write clears it when no file was replaced.
    std::string replaced = "stale";
    ASSERT_TRUE(files->writeStringToFileWithoutSync("first", path, replaced));
    EXPECT_EQ(replaced, "") << "there was no file to replace";
    ASSERT_TRUE(files->writeStringToFileWithoutSync("second", path, replaced));
    EXPECT_EQ(files->getStringFromFile(path), "second");
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    // What follows the prefix is left open.
    EXPECT_EQ(replaced.rfind(path + ".tmp-", 0), 0u) << replaced;
    EXPECT_EQ(files->getStringFromFile(replaced), "first");
    EXPECT_EQ(device.files() + device.folders(), 0);

    // A failed write clears the name too; until here it held the one from the second write.
    EXPECT_FALSE(files->writeStringToFileWithoutSync("x", folder.path() + "missing/settings.json", replaced));
    EXPECT_EQ(replaced, "");

    // The sync is a step of its own, to be done after the write: one sync for the file and one for
    // its folder, with the new text already in place.
    ASSERT_TRUE(FileUtils::syncFileAndFolder(path));
    EXPECT_EQ(device.files(), 1);
    EXPECT_EQ(device.folders(), 1);
    EXPECT_EQ(device.lastFileText(), "second");
    EXPECT_FALSE(FileUtils::syncFileAndFolder(folder.path() + "missing.json"));
    // Arms the folder's sync alone, so the file's sync still passes and the failure can come only
    // from the folder.
    device.failNext(true);
    EXPECT_FALSE(FileUtils::syncFileAndFolder(path)) << "a folder that fails its sync fails the whole";
}

TEST_F(FileUtilsTest, ADurableWriteSyncsTheDataBeforeTheRenameAndThenTheFolder) {
    DeviceSyncs device;
    const std::string path = folder.path() + "picture.png";
    ASSERT_TRUE(files->writeStringToFile("old", path));
    ASSERT_TRUE(files->writeStringToFile("new", path));
    // Each of the two writes syncs its data once and its folder once.
    EXPECT_EQ(device.files(), 2);
    EXPECT_EQ(device.folders(), 2);
    EXPECT_EQ(device.lastFileText(), "new");
    // The data sync comes before the rename, so when it fails the path still leads to the earlier
    // content.
    device.failNext(false);
    EXPECT_FALSE(files->writeStringToFile("lost", path));
    EXPECT_EQ(files->getStringFromFile(path), "new") << "a write whose data did not reach the device renames nothing";
}

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder) {
    std::string first = folder.path() + "first";
    std::string second = folder.path() + "second/";
    files->createDirectory(first + "/icon");
    files->createDirectory(second + "icon");
    // Both folders have a.png but only the second has b.png, so one name shows the order and the
    // other the fall-through to the next path.
    files->writeStringToFile("2", second + "icon/a.png");
    files->writeStringToFile("2", second + "icon/b.png");
    files->writeStringToFile("1", first + "/icon/a.png");

    files->setSearchPaths({first, second});
    // The first path was given without a slash at its end and comes back with one; the second is
    // unchanged.
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{first + "/", second}));
    EXPECT_EQ(files->fullPathForFilename("icon/a.png"), first + "/icon/a.png");
    EXPECT_EQ(files->fullPathForFilename("icon/b.png"), second + "icon/b.png");
    EXPECT_EQ(files->fullPathForFilename("icon/c.png"), "");
    EXPECT_EQ(files->fullPathForFilename(""), "");
    EXPECT_EQ(files->fullPathForFilename("icon"), "") << "folders are not files";
    // A full path is answered as it stands, though the first search path has an icon/a.png as
    // well.
    EXPECT_EQ(files->fullPathForFilename(second + "icon/a.png"), second + "icon/a.png");

    // With true the path goes to the front, so a.png, answered from the first folder until now,
    // must resolve to the second.
    files->addSearchPath(second, true);
    EXPECT_EQ(files->fullPathForFilename("icon/a.png"), second + "icon/a.png");
}

// A name found once is answered from memory (a file removed behind FileUtils' back still answers);
// a name not found is looked for again, as its file may come later (a download).
TEST_F(FileUtilsTest, FoundNamesAreRememberedAndMissingOnesSearchedAgain) {
    const std::string package = folder.path() + "package/";
    files->createDirectory(package);
    files->writeStringToFile("old", package + "card.png");
    files->setSearchPaths({package});
    // This lookup puts the name in memory; the removal below proves nothing unless it succeeded.
    ASSERT_EQ(files->fullPathForFilename("card.png"), package + "card.png");
    std::filesystem::remove(package + "card.png");
    EXPECT_EQ(files->fullPathForFilename("card.png"), package + "card.png");

    EXPECT_EQ(files->fullPathForFilename("avatar.png"), "");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the name is asked for again.
    std::ofstream(package + "avatar.png") << "new";
    EXPECT_EQ(files->fullPathForFilename("avatar.png"), package + "avatar.png");
}

// Each change that can move a name to another path, or remove it, makes it searched again: the
// remembered path was the later search path's, and a stale answer would still be that one.
TEST_F(FileUtilsTest, ARememberedPathIsForgottenWhenTheSearchOrItsFilesChange) {
    const std::string front = folder.path() + "front/";
    const std::string back = folder.path() + "back/";
    const std::string other = folder.path() + "other/";
    // One change to make after card.png was found in the back folder, and the path the name must
    // then give. The changes capture the folder names by reference, so they can run only inside
    // this test.
    struct Case {
        const char* name;
        std::function<void()> change;
        std::string expected;
    };
    const Case cases[] = {
        {"written to an earlier search path", [&] { files->writeStringToFile("new", front + "card.png"); },
         front + "card.png"},
        {"renamed into an earlier search path",
         [&] {
             // Written through a stream so that the rename is the only thing FileUtils gets to
             // see.
             std::ofstream(front + "card.tmp") << "new";
             files->renameFile(front + "card.tmp", front + "card.png");
         },
         front + "card.png"},
        {"removed", [&] { files->removeFile(back + "card.png"); }, ""},
        {"its folder removed", [&] { files->removeDirectory(back); }, ""},
        {"search paths set", [&] { files->setSearchPaths({other}); }, other + "card.png"},
        {"search path added in front", [&] { files->addSearchPath(other, true); }, other + "card.png"},
        {"default root set behind the removed file",
         [&] {
             // Removing the file unseen leaves the remembered path in place, so only the new root
             // can make FileUtils drop it and find the file in the other folder.
             std::filesystem::remove(back + "card.png");
             files->setDefaultResourceRootPath(other);
         },
         other + "card.png"},
        {"writable path set after the file went",
         [&] {
             // The same trick for the writable path. The other folder is neither a search path nor
             // the default root in this case, so nothing is left to find.
             std::filesystem::remove(back + "card.png");
             files->setWritablePath(folder.path() + "writable");
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases leave a card.png in front, which would be found before the one in back.
        std::filesystem::remove_all(front);
        files->createDirectory(front);
        // One case removes this folder altogether, so it is made anew for those after it.
        files->createDirectory(back);
        files->createDirectory(other);
        files->writeStringToFile("old", back + "card.png");
        files->writeStringToFile("other", other + "card.png");
        // The default root set by one case would otherwise let the next find card.png in the other
        // folder where an empty answer is expected.
        files->setDefaultResourceRootPath("");
        files->setSearchPaths({front, back});
        // Fills the memory with the back path, the answer that would be stale after the change.
        ASSERT_EQ(files->fullPathForFilename("card.png"), back + "card.png");
        c.change();
        EXPECT_EQ(files->fullPathForFilename("card.png"), c.expected);
    }
}

TEST_F(FileUtilsTest, ReadsDictionaryPlistWithEveryType) {
    ValueMap map = files->getValueMapFromFile(kDataDir + "types.plist");
    ASSERT_FALSE(map.empty());
    // Covers letters outside ASCII together with characters that XML has to escape, which must
    // come back as plain characters.
    EXPECT_EQ(map["name"], Value("Tiến lên & <Phỏm> \xE2\x98\xBA"));
    EXPECT_EQ(map["count"], Value(int64_t(42)));
    // Too large for 32 bits, whose lowest value is -2147483648, so integers must be read as 64
    // bits.
    EXPECT_EQ(map["negative"], Value(int64_t(-9000000000)));
    EXPECT_EQ(map["ratio"], Value(0.75));
    EXPECT_EQ(map["enabled"], Value(true));
    EXPECT_EQ(map["hidden"], Value(false));
    // Dates and data blocks are kept as their text; the blob isn't decoded from base64.
    EXPECT_EQ(map["created"], Value("2024-05-01T10:00:00Z"));
    EXPECT_EQ(map["blob"], Value("SGVsbG8="));
    EXPECT_EQ(map["empty"], Value(""));
    // An empty dictionary is still a map value, and an empty string is still a string.
    EXPECT_EQ(map["emptyDict"], Value(ValueMap()));
    EXPECT_EQ(map["cdata"], Value("a <b> c"));

    const ValueVector& levels = map["nested"].asValueMap().at("levels").asValueVector();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0], Value(ValueVector{Value(1), Value(2)}));
    EXPECT_EQ(levels[1], Value(ValueVector()));
    EXPECT_EQ(levels[2].asValueMap().at("deep"), Value("yes"));

    EXPECT_TRUE(files->getValueVectorFromFile(kDataDir + "types.plist").empty()) << "root is a dict";
}

TEST_F(FileUtilsTest, ReadsArrayPlistThroughSearchPath) {
    // The list is asked for by its bare name, so it can be found only through this path.
    files->addSearchPath(kDataDir);
    ValueVector list = files->getValueVectorFromFile("list.plist");
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], Value("first"));
    EXPECT_EQ(list[1], Value(2));
    EXPECT_EQ(list[2].asValueMap().at("code").asInt(), 7);
    // A root of the wrong type gives the same empty result as a missing file.
    EXPECT_TRUE(files->getValueMapFromFile("list.plist").empty());
    EXPECT_TRUE(files->getValueMapFromFile("missing.plist").empty());
}

TEST_F(FileUtilsTest, MalformedPlistsGiveEmptyContainers) {
    // Each text breaks one rule and must give an empty map, even where a complete pair came before
    // the break: the truncated one has already read a with its value x.
    const char* broken[] = {
        "",
        "<plist><dict><key>a</key><string>x</string>",                    // truncated
        "<plist><dict><key>a</key></dict></plist>",                         // key without value
        "<plist><dict><string>x</string></dict></plist>",                   // value without key
        "<plist><dict><key>a</key><string>x</integer></dict></plist>",      // mismatched close
        "<plist><dict><key>a</key><unknown>1</unknown></dict></plist>",     // unknown element
        "<plist><dict><key>a</key><string>&bogus;</string></dict></plist>", // unknown entity
        "<plist><dict><key>a</key><string>&#0;</string></dict></plist>",
        "<plist><dict></plist>",
        "not xml at all",
    };
    for (const char* text : broken) {
        EXPECT_TRUE(files->getValueMapFromData(text, std::strlen(text)).empty()) << text;
    }
    // Far more open arrays than may be nested; the parser must give up with an empty result
    // instead of following them down until the stack runs out.
    std::string deep = "<plist>";
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    EXPECT_TRUE(files->getValueVectorFromData(deep.data(), deep.size()).empty());

    // Containers may nest as deep as any outside text may, and no deeper.
    const auto arrays = [](int levels) {
        // Wraps one integer in the given number of arrays. The outermost array always has a single
        // element, either the next array or the integer, hence the size of 1 for a list that
        // parses.
        std::string text = "<plist>";
        for (int i = 0; i < levels; ++i) text += "<array>";
        text += "<integer>1</integer>";
        for (int i = 0; i < levels; ++i) text += "</array>";
        return text + "</plist>";
    };
    const std::string deepest = arrays(engine::kMaxNesting);
    // One level past the limit discards the whole list, not just the part that is too deep.
    const std::string tooDeep = arrays(engine::kMaxNesting + 1);
    EXPECT_EQ(files->getValueVectorFromData(deepest.data(), deepest.size()).size(), 1u);
    EXPECT_TRUE(files->getValueVectorFromData(tooDeep.data(), tooDeep.size()).empty());

    // The plist element around the root may be left out.
    const char* bare = "<dict><key>k</key><integer>3</integer></dict>";
    EXPECT_EQ(files->getValueMapFromData(bare, std::strlen(bare)).at("k"), Value(int64_t(3)));
}

// A package may simply not carry a file: that is said once per name, however it is asked for, while
// a file that is there and does not parse is said each time.
TEST_F(FileUtilsTest, MissingPlistsAreReportedOncePerNameAndBrokenOnesEachTime) {
    const std::string package = folder.path() + "package/";
    files->createDirectory(package + "particle");
    files->writeStringToFile("<plist><dict><key>a</key>", package + "particle/broken.plist");
    files->writeStringToFile("<plist><dict><key>a</key><integer>1</integer></dict></plist>",
                             package + "particle/fine.plist");

    // One question to FileUtils; asList picks the array reader over the dictionary reader.
    struct Read {
        bool asList;
        std::string name;
    };
    // The log must match line for line and in order. Asking for glow, twinkle and glow again, for
    // example, gives two lines, since the third question repeats a name already reported.
    struct Case {
        const char* name;
        std::vector<Read> reads;
        std::vector<std::string> expectedLog;
    };
    const Case cases[] = {
        {"one missing name asked again, as a dict and as an array",
         {{false, "particle/glow.plist"}, {false, "particle/glow.plist"}, {true, "particle/glow.plist"}},
         {"FileUtils: particle/glow.plist is missing"}},
        {"two missing names",
         {{false, "particle/glow.plist"}, {false, "particle/twinkle.plist"}, {false, "particle/glow.plist"}},
         {"FileUtils: particle/glow.plist is missing", "FileUtils: particle/twinkle.plist is missing"}},
        {"a broken file each time",
         {{false, "particle/broken.plist"}, {true, "particle/broken.plist"}},
         {"FileUtils: particle/broken.plist is not a readable property list",
          "FileUtils: particle/broken.plist is not a readable property list"}},
        {"a readable file", {{false, "particle/fine.plist"}, {false, "particle/fine.plist"}}, {}},
        {"a missing absolute path",
         {{false, package + "particle/gone.plist"}, {true, package + "particle/gone.plist"}},
         {"FileUtils: " + package + "particle/gone.plist is missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The names already reported live in the instance, so each case needs a new one. Otherwise
        // glow.plist, reported in the first case, would stay silent in the second. The fixture's
        // pointer has to be fetched again along with it.
        FileUtils::destroyInstance();
        files = FileUtils::getInstance();
        files->setSearchPaths({package});
        std::vector<std::string> logged;
        // The capture writes into a local vector, so the previous one is put back before that
        // vector goes out of scope.
        engine::LogCapture previous = engine::setLogCapture([&](const std::string& line) { logged.push_back(line); });
        for (const Read& read : c.reads) {
            if (read.asList) {
                files->getValueVectorFromFile(read.name);
            } else {
                files->getValueMapFromFile(read.name);
            }
        }
        engine::setLogCapture(previous);
        EXPECT_EQ(logged, c.expectedLog);
    }
}

// Saying a name is missing does not stop its file being read once it comes.
TEST_F(FileUtilsTest, AMissingPlistReportedOnceIsReadWhenItComes) {
    files->setSearchPaths({folder.path()});
    std::vector<std::string> logged;
    engine::LogCapture previous = engine::setLogCapture([&](const std::string& line) { logged.push_back(line); });
    // This read reports the name and finds nothing; it must remember only the report, not the
    // absence.
    EXPECT_TRUE(files->getValueMapFromFile("later.plist").empty());
    files->writeStringToFile("<plist><dict><key>a</key><integer>1</integer></dict></plist>", folder.path() + "later.plist");
    // The lookup with at throws on an empty map, so the value arrives only if the file was really
    // read. The log still has its single line afterwards.
    EXPECT_EQ(files->getValueMapFromFile("later.plist").at("a"), Value(int64_t(1)));
    engine::setLogCapture(previous);
    EXPECT_EQ(logged, std::vector<std::string>{"FileUtils: later.plist is missing"});
}

}  // namespace
