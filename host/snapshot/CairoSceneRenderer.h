#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/SceneRenderer.h"
#include "engine/ui/TextLayout.h"
#include "host/snapshot/StandInPicture.h"

#include <map>
#include <string>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace engine {
class ClippingNode;
class DrawNode;
class Image;
class Label;
class LayerColor;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace zqhost {

// A wireframe picture of the scene on cairo: sprites as their picture when they have one, otherwise
// the readable stand-in of their file name (a card, chip, die or avatar; see StandInPicture) or a box
// labelled with the picture's name; labels as text in their displayed colour and
// opacity (each letter that has a sprite or a colour of its own in that letter's), bitmap-font labels in the bold
// face the engine measures them with; colour layers filled;
// draw nodes' primitives drawn; progress timers show the part of their sprite
// that their percentage gives; clipping nodes (by their stencil's shape), scroll views and
// clipping labels cut what they hold; a render texture's sprite shows what it captured
// (RenderTextureCaptures). Everything else draws nothing. One frame per begin/end.
class CairoSceneRenderer : public engine::SceneRenderer {
public:
    CairoSceneRenderer();
    ~CairoSceneRenderer() override;
    CairoSceneRenderer(const CairoSceneRenderer&) = delete;
    CairoSceneRenderer& operator=(const CairoSceneRenderer&) = delete;

    void beginFrame(const engine::Size& winSize) override;
    // A frame without the background, for drawing one subtree on its own (render textures).
    void beginTransparentFrame(const engine::Size& size);
    void drawNode(engine::Node& node, const engine::AffineTransform& nodeToWorld) override;
    void endFrame() override;

    // The last frame as PNG; false when there is none or the file cannot be written.
    bool writePng(const std::string& path) const;
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // Nodes that put something on the picture in the last frame.
    int getDrawnCount() const { return drawn_; }
    // Frees the font caches that cairo and fontconfig keep for the whole process, so that a leak
    // checker at exit sees only real leaks. Call once no renderer is left.
    static void releaseProcessCaches();

    // The last frame's pixel at (x, y) from the top left, as 0xAARRGGBB (premultiplied); 0 outside.
    uint32_t pixelAt(int x, int y) const;

private:
    struct Ink {
        double r, g, b, a;
    };

    void beginFrameOn(const engine::Size& size, bool withBackground);
    void releaseFrame();
    void useNodeSpace(const engine::AffineTransform& nodeToWorld);
    void clipToAncestors(const engine::Node& node);
    void clipToStencil(const engine::ClippingNode& clipper);
    bool drawSprite(const engine::Sprite& sprite);
    bool drawProgress(const engine::ProgressTimer& progress);
    bool drawSpriteBody(const engine::Sprite& sprite);
    void drawPicture(const engine::Sprite& sprite, engine::Image* image);
    void drawNamedBox(const engine::Node& node, const std::string& name);
    void drawStandIn(const engine::Sprite& sprite, const StandInPicture::Subject& subject);
    void paintGroup(const engine::Node& node);
    static void multiply(cairo_surface_t* surface, const engine::Color3B& tint);
    bool drawLabel(const engine::Label& label);
    void showLine(const engine::Label& label, const engine::TextLayout::Line& line, double x, double y,
                  const Ink* ink);
    static Ink inkOf(const engine::Label& label, const engine::Node& tinted);
    static Ink inkOfLetter(const engine::Label& label, const engine::Sprite& letter);
    static Ink tinted(const Ink& ink, const engine::Color3B& tint);
    static Ink glyphInkOf(const engine::Label& label);
    void useInk(const Ink& ink);
    bool drawLayerColor(const engine::LayerColor& layer);
    bool drawPrimitives(const engine::DrawNode& drawNode);
    void topDown(float height);
    cairo_surface_t* surfaceFor(engine::Image* image);

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int drawn_ = 0;
    // Pictures converted for this frame, keyed by the image they came from (held until the end).
    std::map<engine::Image*, std::pair<engine::RefPtr<engine::Image>, cairo_surface_t*>> pictures_;
};

}  // namespace zqhost
