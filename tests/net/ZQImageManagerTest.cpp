/*
 * Exercises the picture manager against the fixture's picture server, running frames until the
 * callbacks have come. A request is answered from memory or from a cache file named after the
 * address when either has the picture, and is downloaded otherwise; a cache hit answers inside the
 * call, a download in a later frame. Calling restart() in the middle of a test leaves just the
 * files, which tells the two caches apart. The server's hit counts show whether a picture was
 * fetched again.
 */
#include "net/PicturesFixture.h"

#include "kit/YWSprite.h"
#include "net/ZQImageManager.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"
#include "engine/ui/Sprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using engine::Value;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

ZQImageManager* images() {
    return ZQImageManager::getInstance();
}

bool fileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

}  // namespace

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ImageManagerTest : public PicturesFixture {};

TEST_F(ImageManagerTest, RequestsWaitingForOneUrlShareOneDownloadAndAnswerInOrder) {
    std::string picture = url("/pic/avatar.png");
    engine::RefPtr<engine::Sprite> first(engine::Sprite::create());
    engine::RefPtr<engine::Sprite> second(engine::Sprite::create());
    std::vector<std::string> order;
    std::vector<engine::Texture2D*> textures;
    // Builds a callback that notes its own label. The label is captured by value because the
    // parameter is gone when the callback runs frames later; the lists and the address outlive it
    // and are captured by reference.
    auto record = [&](const char* who) {
        return [&, who](engine::Texture2D* texture, const Value& answered) {
            order.push_back(who);
            textures.push_back(texture);
            EXPECT_EQ(answered.asString(), picture);
        };
    };
    images()->downloadImage(Value(picture), first.get(), record("first"));
    images()->downloadImage(Value(picture), second.get(), record("second"));
    images()->downloadImage(Value(picture), nullptr, record("none"));
    // A miss is not answered inside downloadImage, so all three requests are still waiting here
    // and can share one download.
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(images()->getImageDownloadOps(Value(picture)).size(), 3u);

    ASSERT_TRUE(runFramesUntil([&] { return order.size() == 3; }));
    EXPECT_THAT(order, ElementsAre("first", "second", "none"));
    // Asserted, not just expected, because the size checks below read through this pointer.
    ASSERT_NE(textures[0], nullptr);
    EXPECT_EQ(textures[0], textures[1]);
    EXPECT_EQ(textures[0], textures[2]);
    EXPECT_EQ(textures[0]->getPixelsWide(), 4);
    EXPECT_EQ(textures[0]->getPixelsHigh(), 3);
    // Three requests but one fetch; the single log line checked below confirms it.
    EXPECT_EQ(server->hits("/pic/avatar.png"), 1);
    EXPECT_EQ(images()->getWaitingCount(), 0u);
    EXPECT_THAT(crashLogMessages(), ElementsAre("finish load image " + picture));
}

TEST_F(ImageManagerTest, CacheKeyIsTheUrlWithoutSlashesAndColons) {
    // Dropping "://", the colon before the port and the three slashes of the path leaves one flat
    // name, so a cache file needs no subfolder.
    Value picture("http://host:2086/icon/game/a.png");
    EXPECT_EQ(images()->generateToken(picture).asString(), "httphost2086icongamea.png");
    EXPECT_EQ(images()->getPathToCacheFile(picture).asString(), "httphost2086icongamea.png");
}

TEST_F(ImageManagerTest, SecondRequestIsAnsweredFromMemoryAndAfterARestartFromTheFile) {
    std::string picture = url("/pic/table.png");
    PictureAnswer downloaded;
    images()->downloadImage(Value(picture), nullptr, recordInto(downloaded));
    ASSERT_TRUE(runFramesUntil([&] { return downloaded.calls == 1; }));
    ASSERT_NE(downloaded.texture, nullptr);
    EXPECT_TRUE(fileExists(cacheFileOf(picture)));

    PictureAnswer fromMemory;
    images()->downloadImage(Value(picture), nullptr, recordInto(fromMemory));
    EXPECT_EQ(fromMemory.calls, 1) << "answered before downloadImage returned";
    EXPECT_EQ(fromMemory.texture, downloaded.texture);

    // Forgets the textures in memory, so the next answer has to come from the file. The hit count
    // at the end stays at 1, which rules out a second download.
    restart();
    EXPECT_TRUE(images()->isImageInCache(Value(picture)));
    PictureAnswer fromFile;
    images()->downloadImage(Value(picture), nullptr, recordInto(fromFile));
    EXPECT_EQ(fromFile.calls, 1);
    ASSERT_NE(fromFile.texture, nullptr);
    EXPECT_EQ(fromFile.texture->getPixelsWide(), 4);
    EXPECT_EQ(server->hits("/pic/table.png"), 1);
}

TEST_F(ImageManagerTest, OnlyPngAndJpgNamesAreKeptAsFiles) {
    struct Case {
        std::string path;
        bool keptAsFile;
    };
    // The extension is matched without regard to case and must end the name: the address with a
    // query ends in "2", not in "png". The name with 300 x's is well past the 255 characters that
    // a cache name may have.
    const Case cases[] = {
        {"/pic/a.png", true},
        {"/pic/b.jpg", true},
        {"/pic/c.PNG", true},
        {"/pic/d.gif", false},
        {"/pic/e.png?v=2", false},
        {"/pic/" + std::string(300, 'x') + ".png", false},
    };
    for (const Case& c : cases) {
        std::string picture = url(c.path);
        PictureAnswer answer;
        images()->downloadImage(Value(picture), nullptr, recordInto(answer));
        ASSERT_TRUE(runFramesUntil([&] { return answer.calls == 1; })) << c.path;
        EXPECT_NE(answer.texture, nullptr) << c.path << ": in memory in any case";
        // Before the restart these pictures would be found in memory whatever their name;
        // afterwards a hit proves that a file was written.
        restart();
        EXPECT_EQ(images()->isImageInCache(Value(picture)), c.keptAsFile) << c.path;
        EXPECT_EQ(images()->getImageFromCache(Value(picture)) != nullptr, c.keptAsFile) << c.path;
    }
}

TEST_F(ImageManagerTest, FailedDownloadsAnswerNullCacheNothingAndAreFetchedAgain) {
    const char* paths[] = {"/gone.png", "/error.png", "/corrupt.png", "/empty.png", "/wide.png", "/huge.png", "/padded.png"};
    for (const char* path : paths) {
        std::string picture = url(path);
        // The second round shows that a failure is not remembered: the hit count must rise to 2,
        // so the server was asked again instead of the manager repeating the old null.
        for (int attempt = 1; attempt <= 2; ++attempt) {
            PictureAnswer answer;
            images()->downloadImage(Value(picture), nullptr, recordInto(answer));
            ASSERT_TRUE(runFramesUntil([&] { return answer.calls == 1; })) << path;
            EXPECT_EQ(answer.texture, nullptr) << path;
            EXPECT_FALSE(images()->isImageInCache(Value(picture))) << path;
            EXPECT_FALSE(fileExists(cacheFileOf(picture))) << path;
            EXPECT_EQ(server->hits(path), attempt) << path;
        }
    }
    EXPECT_EQ(images()->getWaitingCount(), 0u);
}

// Only the body counts: a picture that comes with a refusing status is a picture like any other.
TEST_F(ImageManagerTest, APictureAnsweredWithAnErrorStatusIsCached) {
    std::string picture = url("/missing.png");
    PictureAnswer answer;
    images()->downloadImage(Value(picture), nullptr, recordInto(answer));
    ASSERT_TRUE(runFramesUntil([&] { return answer.calls == 1; }));
    ASSERT_NE(answer.texture, nullptr);
    EXPECT_EQ(answer.texture->getPixelsWide(), 4);
    EXPECT_TRUE(fileExists(cacheFileOf(picture)));
}

TEST_F(ImageManagerTest, UnreachableServerFails) {
    std::string picture = url("/pic/gone.png");
    // Taken down after the address was built, so the request goes to an address that nobody serves
    // any more.
    server.reset();
    PictureAnswer answer;
    images()->downloadImage(Value(picture), nullptr, recordInto(answer));
    ASSERT_TRUE(runFramesUntil([&] { return answer.calls == 1; }));
    EXPECT_EQ(answer.texture, nullptr);
    EXPECT_FALSE(images()->isImageInCache(Value(picture)));
}

TEST_F(ImageManagerTest, AddressesOtherThanHttpAreRefusedAtOnce) {
    const char* refused[] = {"", "file:///etc/hostname", "ftp://127.0.0.1/a.png", "http://", "icon/a.png",
                             "javascript:alert(1)"};
    for (const char* address : refused) {
        PictureAnswer answer;
        images()->downloadImage(Value(address), nullptr, recordInto(answer));
        // No frames are run here: a refused address is answered with null inside the call and
        // leaves no request waiting.
        EXPECT_EQ(answer.calls, 1) << address;
        EXPECT_EQ(answer.texture, nullptr) << address;
    }
    EXPECT_EQ(images()->getWaitingCount(), 0u);
    // The scheme is matched without regard to case.
    EXPECT_TRUE(ZQImageManager::isFetchableUrl("HTTPS://example.com/a.png"));
}

TEST_F(ImageManagerTest, CacheNamesThatAreNoPlainFileNameAreNeverFiles) {
    struct Case {
        std::string key;
        bool storable;
    };
    // The length limit is 255 characters with the extension: 251 + 4 = 255 passes, 252 + 4 = 256
    // does not. The key with a zero byte is built with its length, 7, because a string made from
    // the bare literal would stop at that byte and be just "a".
    const Case cases[] = {
        {"httphosta.png", true},     {"httphosta.JPG", true},
        {"", false},                 {".", false},
        {"..", false},               {std::string(251, 'a') + ".png", true},
        {std::string(252, 'a') + ".png", false},
        {std::string("a\0b.png", 7), false},
        {"httphosta.gif", false},
    };
    for (const Case& c : cases) {
        // The length is printed instead of the key, since a key here can be empty, hold a zero
        // byte or be 256 characters long.
        EXPECT_EQ(ZQImageManager::isStorableCacheName(c.key), c.storable) << c.key.size();
    }
}

TEST_F(ImageManagerTest, CorruptCacheFileIsAMissAndTheDownloadRewritesIt) {
    std::string picture = url("/pic/broken.png");
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile("garbage", cacheFileOf(picture)));
    // Presence is judged without decoding the file, so the cache reports the picture although
    // loading it yields null.
    EXPECT_TRUE(images()->isImageInCache(Value(picture)));
    EXPECT_EQ(images()->getImageFromCache(Value(picture)), nullptr);

    PictureAnswer answer;
    images()->downloadImage(Value(picture), nullptr, recordInto(answer));
    // The unreadable file counts as a miss, so this request waits for the download instead of
    // being answered in the call.
    EXPECT_EQ(answer.calls, 0);
    ASSERT_TRUE(runFramesUntil([&] { return answer.calls == 1; }));
    ASSERT_NE(answer.texture, nullptr);
    // With the memory gone, a texture can come only from the file, which shows that the garbage
    // was replaced.
    restart();
    EXPECT_NE(images()->getImageFromCache(Value(picture)), nullptr);
}

TEST_F(ImageManagerTest, RemovingAPictureEmptiesBothCaches) {
    std::string picture = url("/pic/old.png");
    PictureAnswer answer;
    images()->downloadImage(Value(picture), nullptr, recordInto(answer));
    ASSERT_TRUE(runFramesUntil([&] { return answer.calls == 1; }));
    images()->removeImageFromCache(Value(picture));
    EXPECT_FALSE(images()->isImageInCache(Value(picture)));
    EXPECT_FALSE(fileExists(cacheFileOf(picture)));
    // Removing a picture that is no longer cached must do no harm.
    images()->removeImageFromCache(Value(picture));
}

TEST_F(ImageManagerTest, CancelMarksOnlyTheRequestOfThatSpriteAndItIsNeverAnswered) {
    // Once with a download that succeeds and once with one that fails, because both ways of
    // answering have to pass over the cancelled request.
    for (const char* path : {"/pic/cancel.png", "/gone.png"}) {
        std::string picture = url(path);
        engine::RefPtr<engine::Sprite> mine(engine::Sprite::create());
        engine::RefPtr<engine::Sprite> other(engine::Sprite::create());
        PictureAnswer batch;
        PictureAnswer cancelled;
        PictureAnswer kept;
        images()->downloadImage(Value(picture), nullptr, recordInto(batch));
        images()->downloadImage(Value(picture), mine.get(), recordInto(cancelled));
        images()->downloadImage(Value(picture), other.get(), recordInto(kept));

        // Cancelling with a null sprite matches no request, not even the one that was made without
        // a sprite; the first check below depends on that.
        images()->cancelDownloadImage(Value(picture), nullptr);
        images()->cancelDownloadImage(Value(picture), mine.get());
        // Cancelling sets a mark and leaves the request in the list, so all three can still be
        // looked up by their sprite.
        EXPECT_FALSE(images()->getImageDownloadOp(Value(picture), nullptr)->getShouldCancel()) << path;
        EXPECT_TRUE(images()->getImageDownloadOp(Value(picture), mine.get())->getShouldCancel()) << path;
        EXPECT_FALSE(images()->getImageDownloadOp(Value(picture), other.get())->getShouldCancel()) << path;
        mine.reset();  // the cancelled sprite may be gone before the answer

        // The cancelled request stands between these two in the queue, so once both are answered
        // its turn has passed as well.
        ASSERT_TRUE(runFramesUntil([&] { return batch.calls == 1 && kept.calls == 1; })) << path;
        EXPECT_EQ(cancelled.calls, 0) << path;
        EXPECT_EQ(batch.texture != nullptr, std::string(path) != "/gone.png") << path;
    }
}

TEST_F(ImageManagerTest, ACallbackMayAskForTheSameUrlAgainAfterAFailure) {
    std::string picture = url("/gone.png");
    PictureAnswer again;
    // The new request is made while the failed one is still being answered. It must start a
    // download of its own, not join the finished one, or it would wait for ever; hence the two
    // hits expected below.
    images()->downloadImage(Value(picture), nullptr, [&](engine::Texture2D*, const Value& answered) {
        images()->downloadImage(answered, nullptr, recordInto(again));
    });
    ASSERT_TRUE(runFramesUntil([&] { return again.calls == 1; }));
    EXPECT_EQ(server->hits("/gone.png"), 2);
}

TEST_F(ImageManagerTest, AThrowingCallbackDoesNotKeepOthersFromTheirAnswer) {
    std::string picture = url("/pic/throw.png");
    PictureAnswer after;
    // The throwing callback is first in line, so an exception that escaped the answering loop
    // would leave the second request without its texture.
    images()->downloadImage(Value(picture), nullptr,
                            [](engine::Texture2D*, const Value&) { throw std::runtime_error("boom"); });
    images()->downloadImage(Value(picture), nullptr, recordInto(after));
    ASSERT_TRUE(runFramesUntil([&] { return after.calls == 1; }));
    EXPECT_NE(after.texture, nullptr);
}

TEST_F(ImageManagerTest, WidgetKitSpritesLoadTheirUrlThroughTheManager) {
    // The loader and the base address come before the sprite, because createWithUrl is given just
    // a relative path. Joined with the base it has to yield the same address, and so the same
    // cache key, as the full one used below.
    ZQImageManager::installAsSpriteImageLoader();
    YWSprite::setImageBaseUrl(url(""));
    engine::RefPtr<YWSprite> sprite(YWSprite::createWithUrl("pic/chip.png"));
    ASSERT_TRUE(sprite);
    sprite->setContentSize(engine::Size(40, 40));
    std::string picture = url("/pic/chip.png");
    ASSERT_TRUE(runFramesUntil([&] { return images()->isImageInCache(Value(picture)); }));
    EXPECT_EQ(sprite->getTexture(), images()->getImageFromCache(Value(picture)));
    // The size set before the picture arrived is kept; the texture's own size does not replace it.
    EXPECT_EQ(sprite->getContentSize().width, 40);
}

TEST_F(ImageManagerTest, PackagedPicturesAreLoadedThroughTheTextureCache) {
    std::vector<char> png = PictureServer::pngBytes(2, 2);
    std::string path = writable + "packaged.png";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeDataToFile(png.data(), png.size(), path));
    engine::Texture2D* texture = images()->cacheImageResource(Value(path));
    ASSERT_NE(texture, nullptr);
    // The texture cache holds the picture under its full path, and what the manager returned is
    // that same object, not a second copy.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(path), texture);
    EXPECT_EQ(images()->cacheImageResource(Value(writable + "absent.png")), nullptr);
}

// Where the writable folder is searched first (as for a device's downloaded updates), a picture the
// manager writes there is what its name finds from then on, not an older copy found before.
TEST_F(ImageManagerTest, ADownloadedPictureIsFoundByItsNameInPlaceOfAnOlderCopy) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Search paths belong to the shared FileUtils object, so they are kept here and put back at
    // the end for the tests that follow.
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    const std::string picture = url("/pic/face.png");
    const std::string name = images()->getPathToCacheFile(Value(picture)).asString();
    const std::string package = writable + "package/";
    ASSERT_TRUE(files->createDirectory(package));
    const std::vector<char> older = PictureServer::pngBytes(2, 2);
    ASSERT_TRUE(files->writeDataToFile(older.data(), older.size(), package + name));
    files->setSearchPaths({writable, package});
    // The writable folder is searched first but does not have the name yet, so the older copy is
    // found. This lookup matters: it gives FileUtils a result that it must not go on using once
    // the download has written the newer file.
    ASSERT_EQ(files->fullPathForFilename(name), package + name);

    PictureAnswer downloaded;
    images()->downloadImage(Value(picture), nullptr, recordInto(downloaded));
    ASSERT_TRUE(runFramesUntil([&] { return downloaded.calls == 1; }));
    EXPECT_EQ(files->fullPathForFilename(name), writable + name);
    files->setSearchPaths(searchPaths);
}
