/*
 * Checks how pictures are encoded, decoded and refused, and how the texture cache hands them out.
 * A computed gradient is the usual input: it is encoded to PNG or JPEG in memory or in a temporary
 * folder, sometimes damaged or given a false size, then decoded into a fresh image and compared.
 * The cache tests write such pictures under that folder and reach them through the search path, or
 * insert images directly under a key. The file helper, texture cache and autorelease pool are
 * process-wide singletons, so the fixture points them at its own folder and tears them down after
 * a test.
 */
#include "engine/platform/Image.h"

#include "engine/TemporaryFolder.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

using engine::FileUtils;
using engine::Image;
using engine::RefPtr;
using engine::TextureCache;

namespace {

// Images are Refs starting at one reference; the holder adopts it.
RefPtr<Image> newImage() {
    RefPtr<Image> image(new Image());
    // The holder took its own reference, so the one from construction is dropped here; without
    // this the image would never be freed.
    image->release();
    return image;
}

// Red rises with x, green with y, blue is fixed and alpha is x + y, so swapped axes, channels or
// rows show up in a comparison. In a 37 wide picture x = 1 gives red 255 / 36 = 7 and x = 36 gives
// 255.
RefPtr<Image> gradient(int width, int height) {
    // The cast comes before the multiplication so that the product is computed in size_t rather
    // than int.
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // The max keeps the divisor at 1 for a one pixel side, which the 1x1 pictures below
            // rely on.
            p[0] = static_cast<unsigned char>(x * 255 / std::max(1, width - 1));
            p[1] = static_cast<unsigned char>(y * 255 / std::max(1, height - 1));
            p[2] = 128;
            p[3] = static_cast<unsigned char>((x + y) % 256);
        }
    }
    RefPtr<Image> image = newImage();
    // EXPECT rather than ASSERT, because an ASSERT macro returns without a value and so compiles
    // only in a void function.
    EXPECT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), width, height));
    return image;
}

// Writes the low `width` bytes of the value, highest first: 9223 is 0x2407, so a width of 2 stores
// 0x24 and then 0x07. The caller must make sure that at + width stays within the vector, as
// nothing is grown here.
void putBigEndian(std::vector<unsigned char>& bytes, std::size_t at, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> (8 * (width - 1 - i)));
    }
}

// The picture's frame header claims the size; the scan data stays that of the small picture.
std::vector<unsigned char> jpegDeclaring(std::vector<unsigned char> jpeg, uint16_t width, uint16_t height) {
    // Starts behind the two byte start-of-image marker. The bound keeps i + 8, the last byte
    // patched below, inside the data.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        // FF C0 opens a baseline frame header. Two length bytes and one precision byte follow it,
        // so the height sits at i + 5 and the width, which comes second, at i + 7.
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            putBigEndian(jpeg, i + 5, height, 2);
            putBigEndian(jpeg, i + 7, width, 2);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

// The header chunk with its checksum made again, so that only the size check can refuse it.
std::vector<unsigned char> pngDeclaring(std::vector<unsigned char> png, uint32_t width, uint32_t height) {
    // The signature takes 8 bytes and the chunk's length and type 4 each, which puts the width at
    // 16 and the height at 20.
    putBigEndian(png, 16, width, 4);
    putBigEndian(png, 20, height, 4);
    // A PNG checksum covers the chunk type and its data but not the length: 4 + 13 = 17 bytes from
    // offset 12. It is stored right behind them, at 29, and must be computed after both sizes are
    // patched.
    const uLong crc = crc32(0, png.data() + 12, 17);
    putBigEndian(png, 29, static_cast<uint32_t>(crc), 4);
    return png;
}

// For a child process: its address space may grow by `room` bytes from here on, so that a picture
// allocating what a hostile header declares runs out there instead of decoding or failing.
void limitAddressSpaceGrowthTo(std::size_t room) {
    // The first number in statm is the total size of the process in pages, hence the
    // multiplication by the page size below.
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + room;
    // The hard limit is lowered along with the soft one, so an ordinary process can't raise it
    // again; calling this in the test process itself would constrain the tests that follow.
    const struct rlimit bound {limit, limit};
    ::setrlimit(RLIMIT_AS, &bound);
}

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setWritablePath(folder.path());
        // Many of these tests provoke failures on purpose, so log messages are swallowed.
        engine::setLogCapture([](const std::string&) {});
    }
    // The log capture is removed last, so whatever the earlier steps log is still swallowed. The
    // folder is a member and is destroyed only after this method has run.
    void TearDown() override {
        TextureCache::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
        FileUtils::destroyInstance();
        engine::setLogCapture(nullptr);
    }

    // Encodes in memory, without touching the folder. The small default size serves tests that
    // only need some valid PNG.
    std::vector<unsigned char> encodedPng(int width = 16, int height = 9) {
        std::vector<unsigned char> bytes;
        EXPECT_TRUE(gradient(width, height)->encodeToPng(bytes));
        return bytes;
    }
    std::vector<unsigned char> encodedJpeg(int width = 16, int height = 9) {
        std::vector<unsigned char> bytes;
        EXPECT_TRUE(gradient(width, height)->encodeToJpeg(bytes));
        return bytes;
    }

    // GoogleTest builds a new fixture object for a test, so files written by one test are not seen
    // by the next.
    TemporaryFolder folder;
};

TEST_F(ImageTest, PngRoundTripKeepsEveryPixel) {
    // The first pixel has alpha 0 but blue 128, so a decoder that multiplied colours by alpha
    // would fail the byte comparison at the end.
    RefPtr<Image> original = gradient(37, 21);
    // The upper case extension checks that the format is chosen without regard to case.
    std::string path = folder.path() + "picture.PNG";
    ASSERT_TRUE(original->saveToFile(path));

    RefPtr<Image> loaded = newImage();
    ASSERT_TRUE(loaded->initWithImageFile(path));
    EXPECT_EQ(loaded->getFileType(), Image::Format::PNG);
    EXPECT_EQ(loaded->getWidth(), 37);
    EXPECT_EQ(loaded->getHeight(), 21);
    EXPECT_TRUE(loaded->hasAlpha());
    EXPECT_EQ(loaded->getFilePath(), path);
    // An ASSERT, since the memcmp below reads this many bytes from both buffers.
    ASSERT_EQ(loaded->getDataLen(), original->getDataLen());
    EXPECT_EQ(0, std::memcmp(loaded->getData(), original->getData(), original->getDataLen()));
}

TEST_F(ImageTest, PngWithoutAlphaDecodesOpaque) {
    std::vector<unsigned char> bytes;
    // The second argument drops the alpha channel. The gradient's own alpha runs only from 0 to 14
    // here, so the 255 found below can't come from the source pixels.
    ASSERT_TRUE(gradient(8, 8)->encodeToPng(bytes, true));
    RefPtr<Image> loaded = newImage();
    ASSERT_TRUE(loaded->initWithImageData(bytes.data(), bytes.size()));
    EXPECT_FALSE(loaded->hasAlpha());
    // Decoded pixels take four bytes even without alpha; starting at 3 and stepping by 4 visits
    // just the alpha bytes.
    for (std::size_t i = 3; i < loaded->getDataLen(); i += 4) ASSERT_EQ(loaded->getData()[i], 255);
}

TEST_F(ImageTest, JpegRoundTripIsCloseAndOpaque) {
    RefPtr<Image> original = gradient(40, 30);
    std::string path = folder.path() + "picture.JpEg";
    ASSERT_TRUE(original->saveToFile(path));

    RefPtr<Image> loaded = newImage();
    ASSERT_TRUE(loaded->initWithImageFile(path));
    EXPECT_EQ(loaded->getFileType(), Image::Format::JPG);
    EXPECT_EQ(loaded->getWidth(), 40);
    EXPECT_EQ(loaded->getHeight(), 30);
    EXPECT_FALSE(loaded->hasAlpha());
    ASSERT_EQ(loaded->getDataLen(), original->getDataLen());
    // JPEG loses detail, so the largest difference of a colour byte is tracked instead of
    // demanding equality. Alpha is left out: the format can't carry it and it must come back as
    // exactly 255.
    int worst = 0;
    for (std::size_t i = 0; i < loaded->getDataLen(); ++i) {
        if (i % 4 == 3) {
            ASSERT_EQ(loaded->getData()[i], 255);
        } else {
            worst = std::max(worst, std::abs(loaded->getData()[i] - original->getData()[i]));
        }
    }
    EXPECT_LT(worst, 24);
}

TEST_F(ImageTest, SaveNeedsAKnownExtensionAndPixels) {
    RefPtr<Image> image = gradient(4, 4);
    EXPECT_FALSE(image->saveToFile(folder.path() + "picture.bmp"));
    // Ending in the letters is not enough without a dot, and on the next line a dot in a directory
    // name must not count as the file's extension.
    EXPECT_FALSE(image->saveToFile(folder.path() + "png"));
    EXPECT_FALSE(image->saveToFile(folder.path() + "dir.png/picture"));
    EXPECT_FALSE(newImage()->saveToFile(folder.path() + "empty.png"));
    // A refused save must not leave an empty file behind.
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(folder.path() + "empty.png"));
}

TEST_F(ImageTest, TruncatedAndCorruptBytesFailCleanly) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    std::vector<unsigned char> png = encodedPng(64, 64);
    std::vector<unsigned char> jpeg = encodedJpeg(64, 64);
    std::vector<Case> cases;
    // These lengths cut at different stages: after the signature, inside the header chunk, just
    // past the 33 bytes that signature and header chunk take, in the middle, and one byte short of
    // the end, where only the final checksum is incomplete.
    for (std::size_t keep : {std::size_t(8), std::size_t(20), std::size_t(40), png.size() / 2, png.size() - 1}) {
        cases.push_back({"truncated png", std::vector<unsigned char>(png.begin(), png.begin() + keep)});
    }
    for (std::size_t keep : {std::size_t(3), std::size_t(30), std::size_t(200), jpeg.size() / 2}) {
        cases.push_back({"truncated jpeg", std::vector<unsigned char>(jpeg.begin(), jpeg.begin() + keep)});
    }
    std::vector<unsigned char> badCrc = png;
    // Offsets 29 to 32 hold the stored checksum, so this leaves the header fields intact and only
    // makes the checksum disagree.
    badCrc[30] ^= 0xFF;  // inside the header chunk
    cases.push_back({"png header crc", badCrc});
    std::vector<unsigned char> badData = png;
    // Begins behind the header and stops 20 bytes early, so the 12 byte end chunk stays whole and
    // the damage lies in between.
    for (std::size_t i = 60; i < badData.size() - 20; i += 7) badData[i] ^= 0x5A;
    cases.push_back({"png scrambled data", badData});
    // Guards the fill below, which writes up to offset 39.
    ASSERT_GT(jpeg.size(), 40u);
    std::vector<unsigned char> badJpeg = jpeg;
    // The first two bytes stay, so the data still starts like a JPEG.
    std::fill(badJpeg.begin() + 2, badJpeg.begin() + 40, static_cast<unsigned char>(0xFF));
    cases.push_back({"jpeg scrambled header", badJpeg});
    cases.push_back({"empty", {}});
    cases.push_back({"text", {'h', 'e', 'l', 'l', 'o'}});

    for (const Case& c : cases) {
        RefPtr<Image> image = newImage();
        EXPECT_FALSE(image->initWithImageData(c.bytes.data(), c.bytes.size())) << c.name << " " << c.bytes.size();
        // A failed decode must leave the image as a new one is: no size, no pixels, no format.
        EXPECT_EQ(image->getWidth(), 0) << c.name;
        EXPECT_EQ(image->getDataLen(), 0u) << c.name;
        EXPECT_EQ(image->getFileType(), Image::Format::UNKNOWN) << c.name;
    }
    // A null pointer is refused even when the length claims there is data.
    EXPECT_FALSE(newImage()->initWithImageData(nullptr, 10));
}

TEST_F(ImageTest, OversizeHeaderIsRefusedBeforeAllocating) {
    RefPtr<Image> wide = newImage();
    // The buffer has exactly the size that the dimensions ask for, so a length mismatch can't be
    // the reason for the refusal.
    std::vector<unsigned char> row(static_cast<std::size_t>(Image::kMaxSide + 1) * 4, 7);
    EXPECT_FALSE(wide->initWithRawData(row.data(), row.size(), Image::kMaxSide + 1, 1));

    // A valid 1x1 PNG with its width patched to 100000 (header CRC recomputed is not needed:
    // the size check or the CRC check refuses it either way).
    std::vector<unsigned char> png = encodedPng(1, 1);
    // The four width bytes become 00 01 86 A0, that is 65536 + 34464 = 100000.
    png[16] = 0;
    png[17] = 0x01;
    png[18] = 0x86;
    png[19] = 0xA0;
    EXPECT_FALSE(newImage()->initWithImageData(png.data(), png.size()));
}

// A picture whose header declares more pixels than the budget fails as a damaged one does, before its
// pixels are allocated: with 64 MB to spare the process neither runs out nor holds the picture. A
// full-screen background still decodes in that room.
TEST_F(ImageTest, PicturesDeclaringMorePixelsThanTheBudgetFailWithoutTheirPixelsAllocated) {
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool decodes;
    };
    // Two cases lie just past a round size: 4097 x 4096 is one column over 4096 x 4096, and 8192 x
    // 4097 one row over 8192 x 4096. The full-screen picture needs 2340 * 1080 * 4 bytes, about 10
    // MB, and fits in the room. The pictures are encoded here, before a child lowers its limit, so
    // encoding doesn't use up that room.
    const Case cases[] = {
        {"JPEG declaring 9223 x 15105", jpegDeclaring(encodedJpeg(8, 8), 9223, 15105), false},
        {"JPEG declaring 4097 x 4096", jpegDeclaring(encodedJpeg(8, 8), 4097, 4096), false},
        {"PNG declaring 16384 x 16384", pngDeclaring(encodedPng(1, 1), 16384, 16384), false},
        {"PNG declaring 8192 x 4097", pngDeclaring(encodedPng(1, 1), 8192, 4097), false},
        {"full-screen PNG of 2340 x 1080", encodedPng(2340, 1080), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The block runs in a child process, so the lowered limit dies with it. It exits with 0
        // only if both the result and the presence of pixels match the case; running out of memory
        // ends the child another way and fails the test. _Exit leaves at once, without running
        // destructors or exit handlers.
        EXPECT_EXIT(
            {
                limitAddressSpaceGrowthTo(std::size_t{64} << 20);
                RefPtr<Image> image = newImage();
                const bool decoded = image->initWithImageData(c.bytes.data(), c.bytes.size());
                std::_Exit(decoded == c.decodes && (image->getDataLen() > 0) == c.decodes ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST_F(ImageTest, TextureCacheKeysFilesByFullPath) {
    FileUtils* files = FileUtils::getInstance();
    files->createDirectory(folder.path() + "icon");
    ASSERT_TRUE(gradient(12, 10)->saveToFile(folder.path() + "icon/card.png"));
    // This file exists but can't be decoded, which is a different failure from the missing one
    // requested further down.
    files->writeStringToFile("not a picture", folder.path() + "icon/broken.png");
    files->addSearchPath(folder.path());

    TextureCache* cache = TextureCache::getInstance();
    engine::Texture2D* texture = cache->addImage("icon/card.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 12);
    EXPECT_EQ(texture->getPixelsHigh(), 10);
    EXPECT_EQ(texture->getContentSize(), engine::Size(12, 10));
    EXPECT_EQ(texture->getPath(), folder.path() + "icon/card.png");
    // The relative name and the full path lead to one entry, so the same texture comes back.
    EXPECT_EQ(cache->addImage(folder.path() + "icon/card.png"), texture);
    EXPECT_EQ(cache->getTextureForKey("icon/card.png"), texture);

    EXPECT_EQ(cache->addImage("icon/missing.png"), nullptr);
    EXPECT_EQ(cache->addImage("icon/broken.png"), nullptr);
    // Neither failed load leaves an entry behind.
    EXPECT_EQ(cache->getTextureCount(), 1u);

    // Keeps the texture alive past its removal. The count of 1 below is then this reference alone,
    // which shows that the cache gave up its own.
    texture->retain();
    cache->removeTextureForKey("icon/card.png");
    EXPECT_EQ(cache->getTextureForKey("icon/card.png"), nullptr);
    EXPECT_EQ(texture->getReferenceCount(), 1u);
    texture->release();
}

TEST_F(ImageTest, AStandInSourceGivesPicturesOnlyForPackagedFilesThatAreMissing) {
    FileUtils* files = FileUtils::getInstance();
    files->createDirectory(folder.path() + "icon");
    ASSERT_TRUE(gradient(12, 10)->saveToFile(folder.path() + "icon/card.png"));
    files->addSearchPath(folder.path());
    std::vector<std::string> asked;
    const std::vector<unsigned char> png = encodedPng(7, 5);
    // The source captures `asked` and `png` by reference, so it must not be called after this test
    // returns; it is reset below. An empty result means that it has no picture for the path.
    TextureCache::setStandInSource([&](const std::string& path) {
        asked.push_back(path);
        return path == "icon/none.png" ? std::vector<char>() : std::vector<char>(png.begin(), png.end());
    });
    TextureCache* cache = TextureCache::getInstance();
    // Width 12 tells the real file from the supplied picture, which is 7 wide.
    EXPECT_EQ(cache->addImage("icon/card.png")->getPixelsWide(), 12) << "a packaged file is itself";
    engine::Texture2D* standIn = cache->addImage("icon/yellow_btn.png");
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->getContentSize(), engine::Size(7, 5));
    EXPECT_EQ(cache->addImage("icon/yellow_btn.png"), standIn);
    EXPECT_EQ(cache->addImage("icon/none.png"), nullptr);
    EXPECT_EQ(cache->addImage(folder.path() + "downloads/avatar.png"), nullptr) << "written files are never stood in for";
    // The second request for yellow_btn came from the cache, and neither the existing file nor the
    // absolute path reached the source.
    EXPECT_EQ(asked, (std::vector<std::string>{"icon/yellow_btn.png", "icon/none.png"}));
    TextureCache::setStandInSource(nullptr);
    // Uses a new name, because yellow_btn would still be found in the cache.
    EXPECT_EQ(cache->addImage("icon/other_btn.png"), nullptr);
}

TEST_F(ImageTest, TextureCacheHoldsImagesByKey) {
    TextureCache* cache = TextureCache::getInstance();
    RefPtr<Image> image = gradient(3, 3);
    engine::Texture2D* texture = cache->addImage(image.get(), "avatar_17");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getImage(), image.get());
    EXPECT_EQ(cache->addImage(gradient(5, 5).get(), "avatar_17"), texture) << "first one under a key stays";
    EXPECT_EQ(cache->addImage(nullptr, "null"), nullptr);
    // An image without pixels is refused just like a null one.
    EXPECT_EQ(cache->addImage(newImage().get(), "empty"), nullptr);

    cache->addImage(gradient(2, 2).get(), "other");
    // With this extra reference the texture counts as used, while "other" is held by the cache
    // alone and is dropped.
    texture->retain();
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("avatar_17"), texture) << "held elsewhere";
    EXPECT_EQ(cache->getTextureForKey("other"), nullptr);
    // Removal by pointer instead of key; the reference taken above keeps the texture valid until
    // the release.
    cache->removeTexture(texture);
    EXPECT_EQ(cache->getTextureCount(), 0u);
    texture->release();

    cache->addImage(gradient(2, 2).get(), "again");
    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureForKey("again"), nullptr);
}

}  // namespace
