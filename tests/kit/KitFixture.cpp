/*
 * Gives each kit test a running engine whose only search path is a new temporary folder with a few
 * small pictures in it. SetUp() starts the engine before it replaces the search paths, and keeps
 * the old ones. TearDown() clears the image loader, shuts the engine down, then empties the
 * texture cache, restores the paths and deletes the folder.
 */
#include "KitFixture.h"

#include "kit/YWSprite.h"
#include "util/ZQViewUtils.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Image.h"
#include "engine/platform/TextureCache.h"

#include <cstdlib>
#include <filesystem>

void KitFixture::writePicture(const std::string& path, int width, int height) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Four bytes per pixel, so a 4x4 picture takes 64 bytes. With each byte at 200, the pixels are
    // a slightly see-through grey.
    std::vector<unsigned char> rgba(static_cast<size_t>(width * height * 4), 200);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), rgba.size(), width, height));
    ASSERT_TRUE(image.saveToFile(path));
}

void KitFixture::SetUp() {
    EngineFixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "zq-kit-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so pattern must be a writable string and holds
    // the real folder afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
    writePicture(folder_ + "icon/gray_default.png", 4, 4);
    writePicture(folder_ + "icon/a.png", 10, 20);
    writePicture(folder_ + "icon/b.png", 30, 30);
    writePicture(folder_ + "icon/loading.png", 8, 8);
    for (const char* avatar : {"avatar1", "avatar3", "avatar62"}) {
        writePicture(folder_ + "avatar/" + avatar + ".png", 6, 6);
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    savedSearchPaths_ = files->getSearchPaths();
    files->setSearchPaths({folder_});
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
}

void KitFixture::TearDown() {
    // A loader may hold a pointer to the test object, so it must not outlive the test.
    YWSprite::setImageLoader(nullptr);
    YWSprite::setImageBaseUrl("");
    EngineFixture::TearDown();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::FileUtils::getInstance()->setSearchPaths(savedSearchPaths_);
    // With an error code, remove_all reports a failed delete here instead of throwing out of
    // TearDown().
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}
