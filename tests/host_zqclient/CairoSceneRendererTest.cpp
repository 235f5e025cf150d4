/*
 * Checks the scene renderer, the snapshot writer and the render texture captures by building small
 * scenes and reading back single pixels. Most tests add nodes to the fixture's scene, have it
 * drawn through drawAndRead, and then read further pixels of the same frame straight from the
 * renderer. Engine positions count y upwards from the bottom and picture positions count it
 * downwards from the top, so an engine height y is read at 640 - y. A pixel read reflects the last
 * frame drawn, so a changed scene must be drawn again first.
 */
#include "engine/base/Ref.h"
#include "engine/platform/Image.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/RenderTexture.h"
#include "host/snapshot/CairoSceneRenderer.h"
#include "host/snapshot/RenderTextureCaptures.h"
#include "host/snapshot/SnapshotWriter.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Pixels are 32-bit values with alpha in the top byte, then red, green and blue.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kGreen = 0xFF00FF00;
constexpr uint32_t kBlue = 0xFF0000FF;

// Builds four bytes per pixel in the order red, green, blue, alpha, with full alpha, so that a
// drawn pixel can be compared exactly with one of the constants above.
engine::Texture2D* solidTexture(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = r;
        rgba[i + 1] = g;
        rgba[i + 2] = b;
        rgba[i + 3] = 255;
    }
    engine::RefPtr<engine::Image> image(new engine::Image());
    // The RefPtr holds a reference of its own, so the one that came with new is given up here;
    // otherwise the image would outlive this function.
    image->release();
    image->initWithRawData(rgba.data(), rgba.size(), width, height);
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image.get(), "solid");
    return texture;
}

// The position is the lower left corner in engine points, so a layer at (0, 0) of 100 by 100
// covers the bottom left of the screen.
engine::LayerColor* layer(const engine::Color4B& color, float x, float y, float w, float h) {
    engine::LayerColor* layer = engine::LayerColor::create(color, w, h);
    layer->setPosition(x, y);
    return layer;
}

// A global environment is torn down once, after the last test, so the process-wide caches serve
// the whole run and are released only when no test needs them.
class FontCacheRelease : public ::testing::Environment {
public:
    void TearDown() override { zqhost::CairoSceneRenderer::releaseProcessCaches(); }
};

// The test framework takes ownership of the environment and deletes it, so it must come from new
// and must not be deleted here. Initialising a namespace-scope constant registers it before the
// tests are run.
const ::testing::Environment* const fontCacheRelease = ::testing::AddGlobalTestEnvironment(new FontCacheRelease());

class CairoSceneRendererTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        testsupport::EngineFixture::SetUp();
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        // One step of the main loop follows at once, so that tests add their nodes to a scene the
        // director has already taken through a frame.
        engine::Director::getInstance()->mainLoop(1.0f / 60);
    }

    // Picture coordinates: x from the left, y from the top of the 1136x640 screen.
    uint32_t drawAndRead(int x, int yFromTop) {
        // The engine is stepped before the scene is visited, so the picture shows the nodes after
        // their update for this frame. The visit has to lie between beginFrame and endFrame, and
        // pixels are read after that. Tests that need many pixels call this with (0, 0) for the
        // drawing alone and ignore the result.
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
    // The layer covers engine heights 0 to 100, which are picture rows 540 to 639. Row 590 is
    // therefore red and row 50, near the top, is not.
    EXPECT_EQ(drawAndRead(50, 640 - 50), kRed);
    EXPECT_NE(drawAndRead(50, 50), kRed);
    EXPECT_EQ(renderer_.getWidth(), 1136);
    // Only the layer counts as drawn; the scene node that holds it does not.
    EXPECT_EQ(renderer_.getDrawnCount(), 1);
}

TEST_F(CairoSceneRendererTest, SpritesShowTheirPictureAndTheirTransform) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(solidTexture(20, 10, 0, 255, 0));
    sprite->setPosition(200, 200);  // the anchor is the middle
    // The 20 by 10 picture becomes 40 by 20 around (200, 200), so it spans x 180 to 220 and y 190
    // to 210. The points at 219 and 209 lie just inside it, those at 221 and 211 just outside.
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
    // The box is 120 wide around x = 300, so x = 240 is its left edge. The background is taken at
    // (1000, 10), which no node in this test reaches.
    const uint32_t edge = drawAndRead(240, 640 - 300);
    const uint32_t background = renderer_.pixelAt(1000, 10);
    // Only the box is counted, so a hidden node must be skipped and not merely drawn without
    // effect.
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
            // Only fully blue pixels count, because the smoothed edges of the letters mix with the
            // background. The scan covers the label's measured box, whose lower left corner is at
            // (100, 100).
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
        // The stencil is placed in the clipper's own coordinates, so on screen it covers 100 to
        // 150 both ways, while the red child covers 100 to 300. The point at 125 lies in both and
        // the one at 250 only in the child, so inverting the clipper swaps which of the two is
        // red.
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
    // The process id keeps test runs at the same time out of each other's folder, and clearing it
    // first removes what an earlier run with the same id may have left.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zqclient-snapshot-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    scene_->addChild(layer(engine::Color4B(0, 255, 0, 255), 0, 0, 1136, 640));
    zqhost::SnapshotWriter writer(folder.string());
    // The name has to become a usable file name: the slash turns into an underscore, the space and
    // quote together into a single one, and the closing quote leaves nothing behind.
    const std::string first = writer.write(scene_, "ZQScene/StartMenuScene \"lobby\"");
    const std::string second = writer.write(scene_, "end");
    EXPECT_EQ(std::filesystem::path(first).filename(), "001-ZQScene_StartMenuScene_lobby.png");
    EXPECT_EQ(std::filesystem::path(second).filename(), "002-end.png");
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    ASSERT_TRUE(image->initWithImageFile(first));
    EXPECT_EQ(image->getWidth(), 1136);
    EXPECT_EQ(image->getHeight(), 640);
    // A null scene gives an empty path and leaves the reason in getError.
    EXPECT_EQ(writer.write(nullptr, "none"), "");
    EXPECT_EQ(writer.getError(), "no scene is running");
    std::filesystem::remove_all(folder);
}

TEST_F(CairoSceneRendererTest, ARenderTextureShowsWhatItCapturedTheRightWayUp) {
    // This object has to exist while capture is called; the next test makes the same kind of
    // capture without it and gets no picture.
    zqhost::RenderTextureCaptures captures;
    // Red over blue, captured while a snapshot writer's captures are installed.
    engine::RefPtr<engine::Node> subtree(engine::Node::create());
    subtree->addChild(layer(engine::Color4B(0, 0, 255, 255), 0, 0, 40, 20));
    subtree->addChild(layer(engine::Color4B(255, 0, 0, 255), 0, 20, 40, 20));
    auto* texture = engine::RenderTexture::create(40, 40);
    // The texture covers x 300 to 340 and y 100 to 140. Height 130 lies in its upper half, where
    // the subtree is red, and 110 in the lower, blue half, so a picture drawn upside down would
    // swap the two.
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
    // The texture covers this point and was asked to capture a red layer, so red here would mean
    // that a capture was kept with nothing installed to keep it.
    EXPECT_NE(drawAndRead(320, 640 - 120), kRed);
}

namespace {

// The box of the picture (x from the left, y from the top) where pixels differ from the background.
struct Inked {
    // The limits start inside out, so the first pixel found sets all four. They are inclusive,
    // which makes a width right - left + 1; if nothing is found, count stays 0 and right stays
    // below left.
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    int count = 0;
};

// Looks at x0 up to but not including x1, and likewise for y, in picture coordinates. The caller's
// test decides what counts as ink, so the same scan can look for one colour or for whatever is not
// background.
Inked inkedIn(const zqhost::CairoSceneRenderer& renderer, int x0, int y0, int x1, int y1,
              const std::function<bool(uint32_t)>& isInk) {
    Inked inked;
    for (int x = x0; x < x1; ++x) {
        for (int y = y0; y < y1; ++y) {
            if (!isInk(renderer.pixelAt(x, y))) continue;
            ++inked.count;
            inked.left = std::min(inked.left, x);
            inked.right = std::max(inked.right, x);
            inked.top = std::min(inked.top, y);
            inked.bottom = std::max(inked.bottom, y);
        }
    }
    return inked;
}

// A shift of 16 gives red, 8 green and 0 blue. The shift binds tighter than the mask, so the byte
// is moved down before it is cut out.
int channel(uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 0xFF);
}

// Adds the label to the parent with its lower left corner at (x, y), so the text's box runs right
// and up from there.
engine::Label* labelAt(engine::Node* parent, const std::string& text, float x, float y) {
    engine::Label* label = engine::Label::createWithTTF(text, "fonts/missing.ttf", 40);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

}  // namespace

TEST_F(CairoSceneRendererTest, LabelsDrawInTheirDisplayedColourAndOpacity) {
    // Yellow on the label times cyan cascaded from its parent leaves green; the parent's opacity fades it.
    struct Case {
        uint8_t parentOpacity;
        int expectedGreen;  // the strongest green over the dark background
    };
    // At opacity 0 only the background's green of 31 is left. At 128 the label gives 255 * 128 /
    // 255 = 128 and the background 31 * 127 / 255, about 15, together 143.
    const Case cases[] = {{255, 255}, {128, 143}, {0, 31}};
    for (const Case& c : cases) {
        scene_->removeAllChildren();
        engine::Node* parent = engine::Node::create();
        // Both cascade flags are switched on so that the parent's colour and opacity reach the
        // label.
        parent->setCascadeColorEnabled(true);
        parent->setCascadeOpacityEnabled(true);
        parent->setColor(engine::Color3B(0, 255, 255));
        parent->setOpacity(c.parentOpacity);
        scene_->addChild(parent);
        engine::Label* label = labelAt(parent, "HHHH", 100, 100);
        label->setColor(engine::Color3B(255, 255, 0));
        drawAndRead(0, 0);
        const engine::Size size = label->getContentSize();
        int strongest = 0;
        int strongestRedOrBlue = 0;
        for (int x = 100; x < 100 + static_cast<int>(size.width); ++x) {
            for (int y = 640 - 100 - static_cast<int>(size.height); y < 640 - 100; ++y) {
                const uint32_t pixel = renderer_.pixelAt(x, y);
                // The strongest value is kept because only pixels wholly inside a stroke have the
                // full colour; those at the edges are blends.
                strongest = std::max(strongest, channel(pixel, 8));
                strongestRedOrBlue = std::max({strongestRedOrBlue, channel(pixel, 16), channel(pixel, 0)});
            }
        }
        EXPECT_NEAR(strongest, c.expectedGreen, 3) << int(c.parentOpacity);
        // Yellow times cyan has neither red nor blue, so a label drawn in just one of the two
        // colours would go far over this limit.
        EXPECT_LE(strongestRedOrBlue, 32) << int(c.parentOpacity);
    }
}

TEST_F(CairoSceneRendererTest, LettersWithASpriteOfTheirOwnShowItsColourAndVisibility) {
    engine::Label* label = labelAt(scene_, "HHHH", 100, 100);
    label->getLetter(1)->setColor(engine::Color3B(253, 115, 60));
    label->getLetter(2)->setVisible(false);
    drawAndRead(0, 0);
    auto inLetter = [&](int index, const std::function<bool(uint32_t)>& isInk) {
        const engine::Sprite* letter = label->getLetter(index);
        // A letter's position is its middle within the label, so half its width is taken off and
        // the label's own 100 added. The scan below leaves out one column at each side to keep a
        // neighbour's edge from being counted.
        const int left = 100 + static_cast<int>(letter->getPositionX() - letter->getContentSize().width / 2);
        const int right = left + static_cast<int>(letter->getContentSize().width);
        return inkedIn(renderer_, left + 1, 640 - 100 - static_cast<int>(label->getContentSize().height), right - 1,
                       640 - 100, isInk)
            .count;
    };
    const auto white = [](uint32_t p) { return p == 0xFFFFFFFF; };
    // 0xFD, 0x73 and 0x3C are the 253, 115 and 60 given to letter 1 above.
    const auto orange = [](uint32_t p) { return p == 0xFFFD733C; };
    const auto anything = [&](uint32_t p) { return p != renderer_.pixelAt(1000, 10); };
    EXPECT_GT(inLetter(0, white), 30);
    EXPECT_EQ(inLetter(0, orange), 0);
    EXPECT_GT(inLetter(1, orange), 30);
    EXPECT_EQ(inLetter(1, white), 0);
    EXPECT_EQ(inLetter(2, anything), 0);
    EXPECT_GT(inLetter(3, white), 30);
}

TEST_F(CairoSceneRendererTest, LettersColouredAsARangeShowAsLettersColouredOneByOne) {
    struct Case {
        const char* name;
        engine::Color3B labelColour;
        uint8_t opacity;
        bool cascadeColour;
    };
    const Case cases[] = {
        {"plain label", engine::Color3B::WHITE, 255, false},
        {"tinted and faded label", engine::Color3B(120, 255, 200), 160, false},
        {"label that cascades its tint", engine::Color3B(120, 255, 200), 255, true},
    };
    const engine::Color3B orange(253, 115, 60);
    enum class Colouring { NONE, SPRITES, RANGE };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each call builds the label afresh, so letter sprites made for one way of colouring
        // cannot influence the next. The result is every pixel of the label's box, row by row, for
        // an exact comparison.
        auto draw = [&](Colouring colouring) {
            scene_->removeAllChildren();
            engine::Label* label = labelAt(scene_, "Đức Hưng nói", 100, 100);
            label->setColor(c.labelColour);
            label->setOpacity(c.opacity);
            label->setCascadeColorEnabled(c.cascadeColour);
            // Eight characters, the space included, make up the first two words. Some of them take
            // several bytes in UTF-8, so both ways of colouring have to count characters, not
            // bytes.
            if (colouring == Colouring::RANGE) label->setLettersColor(0, 8, orange);
            for (int i = 0; colouring == Colouring::SPRITES && i < 8; ++i) label->getLetter(i)->setColor(orange);
            drawAndRead(0, 0);
            std::vector<uint32_t> pixels;
            for (int y = 640 - 100 - static_cast<int>(label->getContentSize().height); y < 640 - 100; ++y) {
                for (int x = 100; x < 100 + static_cast<int>(label->getContentSize().width); ++x) {
                    pixels.push_back(renderer_.pixelAt(x, y));
                }
            }
            return pixels;
        };
        const std::vector<uint32_t> bySprites = draw(Colouring::SPRITES);
        // Makes sure that the colouring changes the picture at all; without this, the comparison
        // below would also hold if neither way had any effect.
        EXPECT_NE(bySprites, draw(Colouring::NONE));
        EXPECT_EQ(draw(Colouring::RANGE), bySprites);
    }
}

TEST_F(CairoSceneRendererTest, BitmapFontTextWithoutItsFontDrawsAtTheSizeItIsMeasuredAt) {
    struct Case {
        const char* font;
        float size;  // 0: the nominal size
    };
    // The goldenfont case must stay last, because the checks after the loop read the frame that
    // its pass leaves in the renderer.
    const Case cases[] = {{"fonts/titlefont.fnt", 0}, {"fonts/titlefont.fnt", 36}, {"fonts/goldenfont.fnt", 0}};
    for (const Case& c : cases) {
        scene_->removeAllChildren();
        engine::Label* label = engine::Label::createWithBMFont(c.font, "HHHH");
        if (c.size > 0) label->setBMFontSize(c.size);
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setPosition(100, 100);
        scene_->addChild(label);
        drawAndRead(0, 0);
        const engine::Size size = label->getContentSize();
        const uint32_t background = renderer_.pixelAt(1000, 10);
        // The scan reaches 10 pixels beyond the measured box on each side, so text that spills
        // over its box is noticed instead of being cut off.
        const Inked inked = inkedIn(renderer_, 90, 640 - 110 - static_cast<int>(size.height),
                                    110 + static_cast<int>(size.width), 640 - 90,
                                    [&](uint32_t p) { return p != background; });
        // With no size set the fallback size applies. For a size of 36 the height check expects
        // 26.3 give or take 2.9, so 24 to 29 rows of ink pass.
        const float fontSize = c.size > 0 ? c.size : engine::Label::BITMAP_FALLBACK_SIZE;
        // A capital H is about three quarters of the font size high; the drawn row is as wide as the measured one.
        EXPECT_NEAR(inked.bottom - inked.top + 1, fontSize * 0.73, fontSize * 0.08) << c.font << " " << c.size;
        EXPECT_NEAR(inked.right - inked.left + 1, size.width, fontSize * 0.2) << c.font << " " << c.size;
        EXPECT_GE(inked.top, 640 - 100 - static_cast<int>(size.height)) << c.font;
        EXPECT_LE(inked.bottom, 640 - 100) << c.font;
    }
    // The last case: the golden font's glyphs are gold.
    const Inked golden = inkedIn(renderer_, 90, 640 - 200, 300, 640 - 90,
                                 [](uint32_t p) { return channel(p, 16) > 200 && channel(p, 0) < 100; });
    // Pure white here would mean that the text was drawn without its gold colour.
    const Inked white = inkedIn(renderer_, 90, 640 - 200, 300, 640 - 90, [](uint32_t p) { return p == 0xFFFFFFFF; });
    EXPECT_GT(golden.count, 50);
    EXPECT_EQ(white.count, 0);
}

TEST_F(CairoSceneRendererTest, ProgressTimersShowThePartOfTheirSpriteTheirPercentageGives) {
    // A 100 x 100 red square at (200, 200)-(300, 300), a quarter shown.
    struct Case {
        engine::ProgressTimer::Type type;
        bool reverse;
        engine::Vec2 midpoint;
        engine::Vec2 rate;
        std::vector<std::pair<int, int>> shown;   // engine points
        std::vector<std::pair<int, int>> hidden;
    };
    // A quarter of the radial timer is the upper right part, since it runs clockwise from the top;
    // reversed, it is the upper left. The bar grows in x alone from its left edge, so 25 percent
    // of 100 reaches x = 225: 210 and 220 are shown, 240 and 290 are not.
    const Case cases[] = {
        {engine::ProgressTimer::Type::RADIAL, false, {0.5f, 0.5f}, {1, 1}, {{270, 280}}, {{230, 280}, {270, 220}, {230, 220}}},
        {engine::ProgressTimer::Type::RADIAL, true, {0.5f, 0.5f}, {1, 1}, {{230, 280}}, {{270, 280}, {270, 220}, {230, 220}}},
        {engine::ProgressTimer::Type::BAR, false, {0, 0.5f}, {1, 0}, {{210, 250}, {220, 290}}, {{240, 250}, {290, 250}}},
    };
    for (const Case& c : cases) {
        scene_->removeAllChildren();
        engine::ProgressTimer* timer =
            engine::ProgressTimer::create(engine::Sprite::createWithTexture(solidTexture(100, 100, 255, 0, 0)));
        timer->setType(c.type);
        timer->setReverseDirection(c.reverse);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(25);
        timer->setAnchorPoint(engine::Vec2(0, 0));
        timer->setPosition(200, 200);
        scene_->addChild(timer);
        drawAndRead(0, 0);
        // The points are listed in engine coordinates, so y is turned round for the picture.
        for (const auto& [x, y] : c.shown) EXPECT_EQ(renderer_.pixelAt(x, 640 - y), kRed) << x << "," << y;
        for (const auto& [x, y] : c.hidden) EXPECT_NE(renderer_.pixelAt(x, 640 - y), kRed) << x << "," << y;
    }
}
