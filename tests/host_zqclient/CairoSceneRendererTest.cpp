#include "engine/base/Ref.h"
#include "engine/platform/Image.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RenderTexture.h"
#include "host/snapshot/CairoSceneRenderer.h"
#include "host/snapshot/RenderTextureCaptures.h"
#include "host/snapshot/SnapshotWriter.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

engine::Texture2D* solidTexture(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    image->initWithRawData(rgba.data(), rgba.size(), width, height);
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image.get(), "solid");
    return texture;
}

engine::LayerColor* layer(const engine::Color4B& color, float x, float y, float w, float h) {
    engine::LayerColor* layer = engine::LayerColor::create(color, w, h);
    layer->setPosition(x, y);
    return layer;
}

class FontCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { zqhost::CairoSceneRenderer::releaseProcessCaches(); }
};

const ::testing::Environment* const fontCacheRelease = ::testing::AddGlobalTestEnvironment(new FontCacheRelease());

class CairoSceneRendererTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        testsupport::EngineFixture::SetUp();
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }

    // Picture coordinates: x from the left, y from the top of the 1136x640 screen.
    uint32_t drawAndRead(int x, int yFromTop) {
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        renderer_.beginFrame(engine::Director::getInstance()->getWinSize());
        scene_->visit(&renderer_, engine::AffineTransform::IDENTITY);
        renderer_.endFrame();
        return renderer_.pixelAt(x, yFromTop);
    }

    engine::Scene* scene_ = nullptr;
    zqhost::CairoSceneRenderer renderer_;
};

}  // namespace

TEST_F(CairoSceneRendererTest, ColourLayersFillTheirRectangleWithEngineYGoingUp) {
    scene_->addChild(layer(engine::Color4B(255, 0, 0, 255), 0, 0, 100, 100));
    EXPECT_EQ(drawAndRead(50, 640 - 50), kRed);
    EXPECT_NE(drawAndRead(50, 50), kRed);
    EXPECT_EQ(renderer_.getWidth(), 1136);
    EXPECT_EQ(renderer_.getDrawnCount(), 1);
}

TEST_F(CairoSceneRendererTest, SpritesShowTheirPictureAndTheirTransform) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(solidTexture(20, 10, 0, 255, 0));
    sprite->setPosition(200, 200);  // the anchor is the middle
    sprite->setScale(2);
    scene_->addChild(sprite);
    EXPECT_EQ(drawAndRead(200, 640 - 200), kGreen);
    EXPECT_EQ(drawAndRead(219, 640 - 209), kGreen);
    EXPECT_NE(drawAndRead(221, 640 - 200), kGreen);
    EXPECT_NE(drawAndRead(200, 640 - 211), kGreen);
}

TEST_F(CairoSceneRendererTest, ASpriteWithoutAPictureIsALabelledBoxAndHiddenNodesDrawNothing) {
    engine::Sprite* empty = engine::Sprite::create();
    empty->setContentSize(engine::Size(120, 40));
    empty->setName("icon/missing.png");
    empty->setPosition(300, 300);
    scene_->addChild(empty);
    engine::LayerColor* hidden = layer(engine::Color4B(255, 0, 0, 255), 0, 0, 50, 50);
    hidden->setVisible(false);
    scene_->addChild(hidden);
    const uint32_t edge = drawAndRead(240, 640 - 300);
    const uint32_t background = renderer_.pixelAt(1000, 10);
    EXPECT_EQ(renderer_.getDrawnCount(), 1);
    EXPECT_NE(edge, background);
    EXPECT_NE(renderer_.pixelAt(300, 640 - 300), background);
    EXPECT_NE(drawAndRead(25, 640 - 25), kRed);
}

TEST_F(CairoSceneRendererTest, LabelsDrawTextInTheirColour) {
    engine::Label* label = engine::Label::createWithTTF("HHHH", "fonts/missing.ttf", 40);
    label->setTextColor(engine::Color4B(0, 0, 255, 255));
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(100, 100);
    scene_->addChild(label);
    drawAndRead(0, 0);
    int blue = 0;
    const engine::Size size = label->getContentSize();
    for (int x = 100; x < 100 + static_cast<int>(size.width); ++x) {
        for (int y = 640 - 100 - static_cast<int>(size.height); y < 640 - 100; ++y) {
            if (renderer_.pixelAt(x, y) == kBlue) ++blue;
        }
    }
    EXPECT_GT(blue, 50);
}

TEST_F(CairoSceneRendererTest, DrawNodesDrawTheirPrimitives) {
    engine::DrawNode* shapes = engine::DrawNode::create();
    shapes->drawSolidRect(engine::Vec2(10, 10), engine::Vec2(60, 60), engine::Color4F(0, 0, 1, 1));
    shapes->drawDot(engine::Vec2(500, 300), 10, engine::Color4F(0, 1, 0, 1));
    scene_->addChild(shapes);
    EXPECT_EQ(drawAndRead(30, 640 - 30), kBlue);
    EXPECT_EQ(drawAndRead(500, 640 - 300), kGreen);
}

TEST_F(CairoSceneRendererTest, ClippingNodesShowTheirChildrenOnlyInsideTheStencilOrOutsideWhenInverted) {
    for (bool inverted : {false, true}) {
        scene_->removeAllChildren();
        engine::DrawNode* stencil = engine::DrawNode::create();
        stencil->drawSolidRect(engine::Vec2(0, 0), engine::Vec2(50, 50), engine::Color4F(1, 1, 1, 1));
        engine::ClippingNode* clipper = engine::ClippingNode::create(stencil);
        clipper->setInverted(inverted);
        clipper->setPosition(100, 100);
        clipper->addChild(layer(engine::Color4B(255, 0, 0, 255), 0, 0, 200, 200));
        scene_->addChild(clipper);
        EXPECT_EQ(drawAndRead(125, 640 - 125) == kRed, !inverted) << inverted;
        EXPECT_EQ(drawAndRead(250, 640 - 250) == kRed, inverted) << inverted;
    }
}

TEST_F(CairoSceneRendererTest, SnapshotsAreNumberedPngFilesOfTheWindowSize) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zqclient-snapshot-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    scene_->addChild(layer(engine::Color4B(0, 255, 0, 255), 0, 0, 1136, 640));
    zqhost::SnapshotWriter writer(folder.string());
    const std::string first = writer.write(scene_, "ZQScene/StartMenuScene \"lobby\"");
    const std::string second = writer.write(scene_, "end");
    EXPECT_EQ(std::filesystem::path(first).filename(), "001-ZQScene_StartMenuScene_lobby.png");
    EXPECT_EQ(std::filesystem::path(second).filename(), "002-end.png");
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    ASSERT_TRUE(image->initWithImageFile(first));
    EXPECT_EQ(image->getWidth(), 1136);
    EXPECT_EQ(image->getHeight(), 640);
    EXPECT_EQ(writer.write(nullptr, "none"), "");
    EXPECT_EQ(writer.getError(), "no scene is running");
    std::filesystem::remove_all(folder);
}

TEST_F(CairoSceneRendererTest, ARenderTextureShowsWhatItCapturedTheRightWayUp) {
    zqhost::RenderTextureCaptures captures;
    // Red over blue, captured while a snapshot writer's captures are installed.
    engine::RefPtr<engine::Node> subtree(engine::Node::create());
    subtree->addChild(layer(engine::Color4B(0, 0, 255, 255), 0, 0, 40, 20));
    subtree->addChild(layer(engine::Color4B(255, 0, 0, 255), 0, 20, 40, 20));
    auto* texture = engine::RenderTexture::create(40, 40);
    texture->setPosition(300, 100);
    texture->capture(subtree.get());
    scene_->addChild(texture);
    EXPECT_EQ(drawAndRead(320, 640 - 130), kRed);
    EXPECT_EQ(drawAndRead(320, 640 - 110), kBlue);

    // A capture taken again shows the subtree as it is then.
    subtree->removeAllChildren();
    subtree->addChild(layer(engine::Color4B(0, 255, 0, 255), 0, 0, 40, 40));
    texture->capture(subtree.get());
    EXPECT_EQ(drawAndRead(320, 640 - 110), kGreen);
}

TEST_F(CairoSceneRendererTest, WithoutCapturesARenderTextureIsAnEmptyFrame) {
    auto* texture = engine::RenderTexture::create(40, 40);
    texture->setPosition(300, 100);
    engine::RefPtr<engine::Node> subtree(engine::Node::create());
    subtree->addChild(layer(engine::Color4B(255, 0, 0, 255), 0, 0, 40, 40));
    texture->capture(subtree.get());
    scene_->addChild(texture);
    EXPECT_NE(drawAndRead(320, 640 - 120), kRed);
}
