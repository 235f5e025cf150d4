/*
 * Checks how picture widgets swap between packaged files, a grey placeholder and pictures loaded
 * by address. The fixture installs a loader that only stores each request, so a test decides when
 * an answer comes, in what order, and whether it is a picture or a failure. Tests then look at the
 * path of the texture on show and at the widget's size, which must survive each swap. The last
 * test covers round avatars, where a stored value picks a packaged picture.
 */
#include "KitFixture.h"

#include "kit/YWCircleSprite.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"

#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"
#include "engine/ui/ClippingNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Size;

// One request waiting for its answer. Calling done with a texture completes the load, and calling
// it with nullptr reports a failure.
struct PendingLoad {
    std::string url;
    YWImageLoadDone done;
};

// Stands in for the picture manager: keeps every request until the test answers it.
class YWSpriteTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        YWSprite::setImageBaseUrl("http://pictures.test:2086");
        // The loader captures this, so it has to be gone before the fixture is.
        // KitFixture::TearDown() removes it.
        YWSprite::setImageLoader([this](const std::string& url, YWImageLoadDone done) {
            loads_.push_back({url, std::move(done)});
        });
    }
    void TearDown() override {
        // A stored callback can keep its sprite alive, so the requests are dropped first, while
        // the engine is still there to release sprites.
        loads_.clear();
        KitFixture::TearDown();
    }
    static engine::Texture2D* picture(const std::string& file) {
        return engine::TextureCache::getInstance()->addImage(file);
    }
    // Gives an empty string for a sprite without a texture. Callers search the path for the file
    // name, because the temporary folder's name differs from run to run.
    static std::string shownFile(engine::Sprite* sprite) {
        return sprite->getTexture() ? sprite->getTexture()->getPath() : std::string();
    }

    std::vector<PendingLoad> loads_;
};

TEST_F(YWSpriteTest, PackagedPicturesKeepTheDisplayedSize) {
    EXPECT_EQ(YWSprite::create("icon/missing.png"), nullptr);
    YWSprite* sprite = YWSprite::create("icon/a.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
    sprite->setContentSize(Size(50, 60));
    sprite->setImage("icon/b.png");
    // b.png is 30x30, yet the size set by the caller stays.
    EXPECT_EQ(sprite->getContentSize(), Size(50, 60));
    EXPECT_NE(shownFile(sprite).find("icon/b.png"), std::string::npos);
    sprite->setImage("icon/missing.png");
    // A missing file leaves the current picture on show, while create() with a missing file gives
    // nullptr.
    EXPECT_NE(shownFile(sprite).find("icon/b.png"), std::string::npos);

    YWScale9Sprite* nine = YWScale9Sprite::create("icon/b.png", engine::Rect(0, 0, 30, 30), engine::Rect(5, 5, 20, 20));
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getCapInsets(), engine::Rect(5, 5, 20, 20));
    EXPECT_EQ(YWScale9Sprite::create("icon/missing.png"), nullptr);
}

TEST_F(YWSpriteTest, RemotePictureReplacesThePlaceholderAtTheSameSize) {
    YWSprite* sprite = YWSprite::createWithUrl("icon/game/chip.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(loads_.size(), 1u);
    // A relative path is joined to the base address with a slash. The placeholder is shown until
    // the answer arrives.
    EXPECT_EQ(loads_[0].url, "http://pictures.test:2086/icon/game/chip.png");
    EXPECT_NE(shownFile(sprite).find("icon/gray_default.png"), std::string::npos);
    // The size is set while the placeholder is up, so the check below shows that the arriving
    // picture does not bring its own 30x30.
    sprite->setContentSize(Size(40, 40));

    loads_[0].done(picture("icon/b.png"));
    EXPECT_NE(shownFile(sprite).find("icon/b.png"), std::string::npos);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));

    sprite->setImageUrlWithPath("icon/game/chip.png");
    EXPECT_EQ(loads_.size(), 1u) << "the address already shown is not loaded again";
}

TEST_F(YWSpriteTest, StaleAnswersAndCancelledLoadsAreIgnored) {
    YWSprite* sprite = YWSprite::createWithUrl("first.png");
    EXPECT_TRUE(sprite->isImageLoading());
    sprite->setImageUrlWithPath("second.png");
    ASSERT_EQ(loads_.size(), 2u);
    // The first request is answered after the second was made. Its picture must be dropped, since
    // the sprite now waits for second.png.
    loads_[0].done(picture("icon/a.png"));
    EXPECT_NE(shownFile(sprite).find("icon/gray_default.png"), std::string::npos);
    EXPECT_TRUE(sprite->isImageLoading()) << "a stale answer does not end the current load";
    // A failed load keeps the placeholder and ends the loading state.
    loads_[1].done(nullptr);
    EXPECT_NE(shownFile(sprite).find("icon/gray_default.png"), std::string::npos);
    EXPECT_FALSE(sprite->isImageLoading()) << "a failed load is over too";

    sprite->setImageUrl("http://elsewhere.test/third.png");
    EXPECT_TRUE(sprite->isImageLoading());
    // Setting a packaged picture gives up the pending load and empties the address, so the answer
    // that follows changes nothing.
    sprite->setImage("icon/a.png");
    EXPECT_FALSE(sprite->isImageLoading());
    loads_[2].done(picture("icon/b.png"));
    EXPECT_NE(shownFile(sprite).find("icon/a.png"), std::string::npos);
    EXPECT_EQ(sprite->getImageUrl(), "");
}

TEST_F(YWSpriteTest, AnswerAfterTheSpriteLeftTheScreenIsSafe) {
    {
        // The test's own reference ends with this block. After the engine reset the stored
        // callback is what keeps the sprite alive, so done() still has an object to work on until
        // loads_ is cleared.
        engine::RefPtr<YWSprite> sprite(YWSprite::createWithUrl("late.png"));
    }
    testsupport::resetEngine();  // drains the release pool: only the pending load holds the sprite
    ASSERT_EQ(loads_.size(), 1u);
    loads_[0].done(picture("icon/b.png"));
    loads_.clear();
}

TEST_F(YWSpriteTest, CircleAvatarsShowTheStoredValueOrThePlaceholder) {
    YWCircleSprite* circle = YWCircleSprite::create(Size(60, 60), "icon/gray_default.png");
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(circle->getClippingNode(), nullptr);
    EXPECT_EQ(circle->getSprite()->getContentSize(), Size(60, 60));
    EXPECT_TRUE(circle->isCascadeOpacityEnabled());

    circle->setImageUrl("http://pictures.test/p.png");
    // The avatar is set while a remote load is open, and the late answer must not cover it.
    ZQUtils::setAvatarImageWithValue(circle, "avatar3.png");
    loads_.at(0).done(picture("icon/b.png"));
    EXPECT_NE(shownFile(circle->getSprite()).find("avatar/avatar3.png"), std::string::npos);
    EXPECT_EQ(circle->getSprite()->getContentSize(), Size(60, 60));

    // setAvatarImage accepts this local type, so it asks the player only for getAvatarImageUrl()
    // and is not tied to one player class.
    struct Player {
        std::string getAvatarImageUrl() const { return avatar; }
        std::string avatar;
    };
    // The circle shows avatar3 at first, so the empty value also proves that an old picture is
    // replaced. Several rows contain the name of a picture that exists, but with a folder, a
    // second ending, another extension or capitals, and the placeholder must still win. The
    // numbers 0, 63 and 07 are refused too.
    for (const char* value : {"", "../icon/a.png", "sub/avatar3.png", "avatar63.png", "avatar0.png", "avatar07.png",
                              "avatar.png", "avatar3.png.png", "avatar3.jpg", "avatar-1.png", "AVATAR3.png",
                              "icon/game/baicao_icon.png", "avatar62.png/../../x"}) {
        Player player{value};
        ZQUtils::setAvatarImage(circle, &player);
        EXPECT_NE(shownFile(circle->getSprite()).find("icon/gray_default.png"), std::string::npos) << value;
    }
    // 1 and 62 are the lowest and highest numbers accepted here, next to the refused 0 and 63.
    for (const char* value : {"avatar1.png", "avatar62.png"}) {
        Player player{value};
        ZQUtils::setAvatarImage(circle, &player);
        EXPECT_NE(shownFile(circle->getSprite()).find(std::string("avatar/") + value), std::string::npos) << value;
    }
}

}  // namespace
