/*
 * Checks how sprites are built from files and textures, and what they keep after a failed load, a
 * flip or a resize. Tests that need a picture write one of known size into the fixture's temporary
 * folder and load it by full path. The texture cache is a singleton, so the fixture empties it
 * after each test.
 */
#include "engine/ui/Sprite.h"
#include "engine/ui/Scale9Sprite.h"

#include <gtest/gtest.h>

#include "engine/platform/TextureCache.h"
#include "engine_ui/UiTestFiles.h"
#include "support/EngineFixture.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::Sprite;

class SpriteTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        testsupport::EngineFixture::TearDown();
    }
    uitest::TempFolder folder;
};

TEST_F(SpriteTest, MissingOrUndecodableFilesGiveNull) {
    // The eight bytes of a real PNG signature come first, so recognising the format is not enough:
    // the decoding itself has to fail.
    const std::string garbage = folder.write("broken.png", "\x89PNG\r\n\x1a\nnot really");
    for (const std::string& name : {std::string("icon/none.png"), garbage, std::string()}) {
        EXPECT_EQ(Sprite::create(name), nullptr) << name;
        EXPECT_EQ(Sprite::create(name, Rect(0, 0, 4, 4)), nullptr) << name;
        EXPECT_EQ(engine::Scale9Sprite::create(name), nullptr) << name;
    }
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteTest, FromFileKeepsItsNameRectAndStretchedSize) {
    const std::string path = folder.writePng("card.png", 30, 40);
    Sprite* sprite = Sprite::create(path);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getFileName(), path);
    EXPECT_EQ(sprite->getTextureKey(), sprite->getTexture()->getPath());
    EXPECT_EQ(sprite->getContentSize(), Size(30, 40));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 30, 40));

    Sprite* part = Sprite::createWithTexture(sprite->getTexture(), Rect(10, 10, 5, 6));
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getTexture(), sprite->getTexture());
    EXPECT_EQ(part->getContentSize(), Size(5, 6));
    part->setFlippedX(true);
    part->setContentSize(Size(50, 60));
    EXPECT_TRUE(part->isFlippedX());
    EXPECT_FALSE(part->isFlippedY());
    // Stretching to 50 x 60 changes only the content size; the area read from the texture stays 5
    // x 6.
    EXPECT_EQ(part->getTextureRect().size, Size(5, 6));

    // A failed load must not overwrite the name of the picture loaded before.
    EXPECT_FALSE(sprite->setTexture("icon/none.png"));
    EXPECT_EQ(sprite->getFileName(), path);
}

TEST_F(SpriteTest, EmptySpriteIsAPlaceholder) {
    Sprite* sprite = Sprite::create();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTextureKey(), "");
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
}

TEST_F(SpriteTest, ScaleNineKeepsInsetsAndPreferredSize) {
    const std::string path = folder.writePng("frame.png", 30, 30);
    auto* whole = engine::Scale9Sprite::create(Rect(10, 10, 10, 10), path);
    ASSERT_NE(whole, nullptr);
    whole->setPreferredSize(Size(200, 80));
    EXPECT_EQ(whole->getContentSize(), Size(200, 80));
    EXPECT_EQ(whole->getOriginalSize(), Size(30, 30));
    EXPECT_EQ(whole->getCapInsets(), Rect(10, 10, 10, 10));

    auto* part = engine::Scale9Sprite::create(path, Rect(0, 0, 12, 12), Rect::ZERO);
    ASSERT_NE(part, nullptr);
    // Zero insets fall back to an even split in thirds: 12 / 3 = 4, so the middle patch is 4 x 4
    // and starts at (4, 4).
    EXPECT_EQ(part->getEffectiveCapInsets(), Rect(4, 4, 4, 4));
}

}  // namespace
