/*
 * Paints an engine scene into an in-memory picture with cairo, one node for each drawNode call. A
 * frame runs from one of the begin methods through the drawNode calls to endFrame, and the picture
 * stays readable by writePng and pixelAt until the next frame begins. drawNode sets the clip,
 * moves cairo into the node's space, picks a drawing method by the node's type and restores the
 * cairo state afterwards, so those methods may change it freely. Pictures converted for cairo are
 * shared within a frame through pictures_.
 */
#include "host/snapshot/CairoSceneRenderer.h"

#include "host/snapshot/BoxedPictures.h"
#include "host/snapshot/RenderTextureCaptures.h"

#include "engine/platform/Image.h"
#include "engine/platform/Texture2D.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Utf8.h"
#include "engine/ui/WebView.h"
#include "kit/YWSprite.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zqhost {

namespace {

constexpr double kBackground = 0.12;
constexpr double kMinFontSize = 6;
constexpr double kBoxFontSize = 12;

// A matrix that cannot be inverted puts a cairo context into an error state that lasts, and
// nothing more would be drawn in the frame. A node scaled to 0 has determinant 0 and is left out;
// one scaled to 0.001 both ways has 0.000001 and passes.
bool isInvertible(const engine::AffineTransform& t) {
    const double determinant = static_cast<double>(t.a) * t.d - static_cast<double>(t.b) * t.c;
    return std::isfinite(determinant) && std::fabs(determinant) > 1e-12 && std::isfinite(t.tx) && std::isfinite(t.ty);
}

double opacityOf(const engine::Node& node) {
    return node.getDisplayedOpacity() / 255.0;
}

// The colour's own alpha and the node's opacity multiply: 0.5 of each leaves 0.25.
void setColor(cairo_t* cr, const engine::Color4F& color, double opacity) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a * opacity);
}

void addPolygon(cairo_t* cr, const std::vector<engine::Vec2>& points) {
    if (points.empty()) return;
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
    // Closing joins the last point to the first, so a line of two points is traced there and back
    // over itself.
    cairo_close_path(cr);
}

// One device pixel in the current user space (at least a hairline whatever the node's scale).
double hairline(cairo_t* cr) {
    // A node scaled by 2 gives 0.5 and one scaled by 0.25 gives 4. With unequal scales the larger
    // distance is taken, so a line does not get thinner than a pixel in the other direction.
    double dx = 1, dy = 1;
    cairo_device_to_user_distance(cr, &dx, &dy);
    return std::max(std::fabs(dx), std::fabs(dy));
}

// Adds a stencil node's outline to the current path without painting it. A draw node gives its
// dots and its shapes of three or more points; its two-point lines enclose no area and add
// nothing. Other nodes count as their content box, whatever their picture looks like.
void addShapeOf(cairo_t* cr, const engine::Node& node) {
    if (const auto* drawNode = dynamic_cast<const engine::DrawNode*>(&node)) {
        for (const engine::DrawNode::Primitive& primitive : drawNode->getPrimitives()) {
            if (primitive.kind == engine::DrawNode::Kind::DOT && !primitive.points.empty()) {
                // Without a new sub-path, the arc would be joined by a straight line to the end of
                // the shape before it.
                cairo_new_sub_path(cr);
                cairo_arc(cr, primitive.points[0].x, primitive.points[0].y, primitive.radius, 0, 2 * M_PI);
            } else if (primitive.points.size() > 2) {
                addPolygon(cr, primitive.points);
            }
        }
        return;
    }
    const engine::Size& size = node.getContentSize();
    if (size.width > 0 && size.height > 0) cairo_rectangle(cr, 0, 0, size.width, size.height);
}

}  // namespace

CairoSceneRenderer::CairoSceneRenderer() = default;

CairoSceneRenderer::~CairoSceneRenderer() {
    releaseFrame();
}

// Also runs before a first frame and from the destructor, so the pointers may be null here and are
// set to null again at the end.
void CairoSceneRenderer::releaseFrame() {
    for (auto& entry : pictures_) cairo_surface_destroy(entry.second.second);
    pictures_.clear();
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    cr_ = nullptr;
    surface_ = nullptr;
}

void CairoSceneRenderer::beginFrame(const engine::Size& winSize) {
    beginFrameOn(winSize, true);
}

void CairoSceneRenderer::beginTransparentFrame(const engine::Size& size) {
    beginFrameOn(size, false);
}

void CairoSceneRenderer::beginFrameOn(const engine::Size& winSize, bool withBackground) {
    releaseFrame();
    // Held between 1 and 8192 pixels, so a size of 0 still gives a usable surface; 720.4 rounds to
    // 720.
    width_ = std::clamp(static_cast<int>(std::lround(winSize.width)), 1, 8192);
    height_ = std::clamp(static_cast<int>(std::lround(winSize.height)), 1, 8192);
    drawn_ = 0;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
    // cairo creates the surface fully transparent, so a frame without a background needs no
    // painting.
    if (withBackground) {
        cairo_set_source_rgb(cr_, kBackground, kBackground, kBackground);
        cairo_paint(cr_);
    }
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

// Lets go of the images and their converted copies, so the next frame reads their pixels anew. The
// context and the surface stay, because the finished picture is still to be read.
void CairoSceneRenderer::endFrame() {
    for (auto& entry : pictures_) cairo_surface_destroy(entry.second.second);
    pictures_.clear();
    if (surface_) cairo_surface_flush(surface_);
}

void CairoSceneRenderer::drawNode(engine::Node& node, const engine::AffineTransform& nodeToWorld) {
    if (!cr_ || !isInvertible(nodeToWorld)) return;
    cairo_save(cr_);
    // The clip comes first, because finding it sets the matrix to the ancestors' spaces. The clip
    // itself is kept in device space and is not moved by the matrix set next.
    clipToAncestors(node);
    useNodeSpace(nodeToWorld);
    bool drew = false;
    // The first type that matches wins, so a class has to be tested before a class it derives
    // from. A node of none of these types draws nothing and is not counted.
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) {
        drew = drawLabel(*label);
    } else if (const auto* layer = dynamic_cast<const engine::LayerColor*>(&node)) {
        drew = drawLayerColor(*layer);
    } else if (const auto* drawNode = dynamic_cast<const engine::DrawNode*>(&node)) {
        drew = drawPrimitives(*drawNode);
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node)) {
        drew = drawSprite(*sprite);
    } else if (const auto* progress = dynamic_cast<const engine::ProgressTimer*>(&node)) {
        drew = drawProgress(*progress);
    } else if (const auto* page = dynamic_cast<const engine::WebView*>(&node)) {
        // Nothing renders web pages here: the box names the address the page was told to load.
        drawNamedBox(*page, page->getURL().empty() ? "(no page)" : page->getURL());
        drew = true;
    }
    cairo_restore(cr_);
    if (drew) ++drawn_;
}

// Engine space has its origin at the bottom left, y up; the picture's is the top left, y down.
void CairoSceneRenderer::useNodeSpace(const engine::AffineTransform& t) {
    cairo_matrix_t node;
    cairo_matrix_init(&node, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_matrix_t flip;
    // Turns y into height minus y: in a picture 720 pixels high, engine y 0 lands on 720 and y 100
    // on 620.
    cairo_matrix_init(&flip, 1, 0, 0, -1, 0, height_);
    cairo_matrix_t both;
    // cairo applies the first operand first, so a point goes from the node to the world and is
    // then flipped.
    cairo_matrix_multiply(&both, &node, &flip);
    // Replaces the matrix instead of adding to it, so callers can switch from one node's space to
    // another without undoing anything.
    cairo_set_matrix(cr_, &both);
}

// Node space with the origin at the top left of a content box of that height, y down (text, pictures).
void CairoSceneRenderer::topDown(float height) {
    // With a height of 50, the new (0, 0) is the node's (0, 50) and the new (0, 10) its (0, 40).
    // It changes the matrix in place, so a second call would turn y up again.
    cairo_translate(cr_, 0, height);
    cairo_scale(cr_, 1, -1);
}

void CairoSceneRenderer::clipToAncestors(const engine::Node& node) {
    std::vector<const engine::Node*> ancestors;
    for (const engine::Node* parent = node.getParent(); parent; parent = parent->getParent()) {
        ancestors.push_back(parent);
    }
    // cairo intersects a new clip with the one in force, so each ancestor can narrow what is left
    // but not widen it. The restore in drawNode lifts them together.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        const engine::Node* ancestor = *it;
        if (const auto* clipper = dynamic_cast<const engine::ClippingNode*>(ancestor)) {
            clipToStencil(*clipper);
        } else if (const auto* scroll = dynamic_cast<const engine::ScrollView*>(ancestor)) {
            if (!isInvertible(scroll->getLastWorldTransform())) continue;
            useNodeSpace(scroll->getLastWorldTransform());
            // The path is not part of what cairo_save keeps, so leftovers of earlier drawing would
            // join the clip.
            cairo_new_path(cr_);
            cairo_rectangle(cr_, 0, 0, scroll->getViewSize().width, scroll->getViewSize().height);
            // The path was fixed in device space when the rectangle was added, so resetting the
            // matrix does not move it.
            cairo_identity_matrix(cr_);
            cairo_clip(cr_);
        }
    }
}

void CairoSceneRenderer::clipToStencil(const engine::ClippingNode& clipper) {
    const engine::Node* stencil = clipper.getStencil();
    // Without a stencil there is nothing to cut with, and the children are drawn whole.
    if (!stencil) return;
    cairo_new_path(cr_);
    // The stencil and its visible children, each in its own space under the clipping node.
    std::vector<std::pair<const engine::Node*, engine::AffineTransform>> pending = {
        {stencil, stencil->getNodeToParentTransform().then(clipper.getLastWorldTransform())}};
    while (!pending.empty()) {
        auto [shape, toWorld] = pending.back();
        pending.pop_back();
        // A hidden shape takes its children out of the stencil with it. If no shape is left, the
        // path stays empty and clips everything away, unless the clipping is inverted.
        if (!shape->isVisible() || !isInvertible(toWorld)) continue;
        useNodeSpace(toWorld);
        addShapeOf(cr_, *shape);
        for (const engine::Node* child : shape->getChildren()) {
            // then applies the child's own transform first and its parent's after it.
            pending.emplace_back(child, child->getNodeToParentTransform().then(toWorld));
        }
    }
    cairo_identity_matrix(cr_);
    if (clipper.isInverted()) {
        // With the even-odd rule, a point inside a stencil shape lies within two outlines, the
        // shape's and this rectangle's, and is cut out. A point outside the shape lies within one
        // and stays.
        cairo_rectangle(cr_, 0, 0, width_, height_);
        cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
    }
    cairo_clip(cr_);
    // The fill rule is part of the cairo state and would otherwise carry over to the fills of the
    // node about to be drawn.
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

bool CairoSceneRenderer::drawSprite(const engine::Sprite& sprite) {
    // A label's letters are part of its text, which the label draws itself.
    if (const auto* label = dynamic_cast<const engine::Label*>(sprite.getParent())) {
        // The background sprite is a child of the label as well, but drawLabel does not paint it,
        // so it is drawn like an ordinary sprite.
        if (label->getBackgroundSprite() != &sprite) return false;
    }
    return drawSpriteBody(sprite);
}

// The part of its sprite that the timer shows, in the timer's space: a sweep from twelve o'clock
// (clockwise unless reversed) or a bar growing from the midpoint.
bool CairoSceneRenderer::drawProgress(const engine::ProgressTimer& progress) {
    const engine::Sprite* sprite = progress.getSprite();
    const double share = progress.getPercentage() / 100.0;
    if (!sprite || share <= 0 || !progress.isVisible()) return false;
    const engine::Size& size = sprite->getContentSize();
    const engine::Vec2& mid = progress.getMidpoint();
    cairo_new_path(cr_);
    if (progress.getType() == engine::ProgressTimer::Type::RADIAL) {
        const double cx = mid.x * size.width;
        const double cy = mid.y * size.height;
        // The box's diagonal is long enough for the sweep to pass the corners from a midpoint
        // inside the box: a box of 100x60 gives about 116.6.
        const double reach = std::hypot(size.width, size.height);
        cairo_move_to(cr_, cx, cy);
        // Engine space has y up, so a clockwise sweep on screen turns the angle down.
        if (progress.isReverseDirection()) {
            // The angle grows with y up, so a quarter runs from twelve to nine o'clock.
            cairo_arc(cr_, cx, cy, reach, M_PI / 2, M_PI / 2 + 2 * M_PI * share);
        } else {
            // A quarter runs from pi/2 down to 0, which is from twelve to three o'clock.
            cairo_arc_negative(cr_, cx, cy, reach, M_PI / 2, M_PI / 2 - 2 * M_PI * share);
        }
        cairo_close_path(cr_);
    } else {
        const engine::Vec2& rate = progress.getBarChangeRate();
        // A rate of 1 makes a side follow the share and a rate of 0 keeps it at full length. With
        // rate (1, 0) and a share of 0.25, a sprite 200 wide shows 50 of its width at full height.
        const double width = size.width * (1 - rate.x * (1 - share));
        const double height = size.height * (1 - rate.y * (1 - share));
        // The midpoint says where the bar stays put: for 50 of 200, a midpoint x of 0 starts it at
        // 0, 0.5 at 75 and 1 at 150.
        cairo_rectangle(cr_, mid.x * (size.width - width), mid.y * (size.height - height), width, height);
    }
    // The sprite is then drawn whole in the timer's space, and this clip leaves the share that is
    // to be seen.
    cairo_clip(cr_);
    return drawSpriteBody(*sprite);
}

bool CairoSceneRenderer::drawSpriteBody(const engine::Sprite& sprite) {
    const engine::Size& size = sprite.getContentSize();
    if (size.width <= 0 || size.height <= 0 || sprite.getDisplayedOpacity() == 0) return false;
    engine::Texture2D* texture = sprite.getTexture();
    engine::Image* image = texture ? texture->getImage() : nullptr;
    if (!sprite.getSnapshotId().empty()) image = RenderTextureCaptures::pictureOf(sprite.getSnapshotId());
    if (image && image->getWidth() > 0 && image->getHeight() > 0) {
        drawPicture(sprite, image);
        return true;
    }
    // The name is taken from the file name, then from the address of a remote picture, then from
    // the node's own name; the first that is not empty decides.
    std::string name = sprite.getFileName();
    if (const auto* remote = dynamic_cast<const YWSprite*>(&sprite); remote && name.empty()) {
        name = remote->getImageUrl();
    }
    // A sprite whose picture the package lacks may carry the picture's name as its own.
    if (name.empty()) name = sprite.getName();
    const StandInPicture::Subject subject = StandInPicture::subjectOf(name);
    if (subject.kind != StandInPicture::Kind::BOX) {
        drawStandIn(sprite, subject);
        return true;
    }
    // Noted even when there is no name at all, while the box is then drawn without a caption.
    BoxedPictures::note(name.empty() ? "(a sprite without a picture or a name)" : name);
    drawNamedBox(sprite, name);
    return true;
}

void CairoSceneRenderer::drawStandIn(const engine::Sprite& sprite, const StandInPicture::Subject& subject) {
    const engine::Size& size = sprite.getContentSize();
    topDown(size.height);
    cairo_rectangle(cr_, 0, 0, size.width, size.height);
    cairo_clip(cr_);
    // The shapes are gathered in a group first, so tint and opacity act once on the finished
    // picture. Applied to each shape, they would let overlapping ones show through one another.
    cairo_push_group(cr_);
    StandInPicture::draw(cr_, subject, size.width, size.height);
    paintGroup(sprite);
}

// Paints what was drawn since cairo_push_group, tinted by the node's displayed colour and faded by its
// displayed opacity.
void CairoSceneRenderer::paintGroup(const engine::Node& node) {
    cairo_pattern_t* group = cairo_pop_group(cr_);
    const engine::Color3B& tint = node.getDisplayedColor();
    cairo_surface_t* drawn = nullptr;
    // Tinting needs direct access to the pixels, so a group on another kind of surface is painted
    // untinted. The surface still belongs to the pattern and must not be destroyed here.
    if (tint != engine::Color3B::WHITE && cairo_pattern_get_surface(group, &drawn) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_get_type(drawn) == CAIRO_SURFACE_TYPE_IMAGE) {
        multiply(drawn, tint);
    }
    // cairo gives the group a matrix that puts it back where it was drawn, whatever the current
    // node space is.
    cairo_set_source(cr_, group);
    cairo_paint_with_alpha(cr_, opacityOf(node));
    cairo_pattern_destroy(group);
}

void CairoSceneRenderer::drawPicture(const engine::Sprite& sprite, engine::Image* image) {
    const engine::Size& size = sprite.getContentSize();
    engine::Rect rect = sprite.getTextureRect();
    // An empty texture rectangle stands for the whole image. It also must not reach the divisions
    // below.
    if (rect.size.width <= 0 || rect.size.height <= 0) {
        rect = engine::Rect(0, 0, static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    }
    topDown(size.height);
    if (sprite.isFlippedX()) {
        // Mirrors inside the content box: in a sprite 100 wide, x 10 lands on 90.
        cairo_translate(cr_, size.width, 0);
        cairo_scale(cr_, -1, 1);
    }
    if (sprite.isFlippedY()) {
        cairo_translate(cr_, 0, size.height);
        cairo_scale(cr_, 1, -1);
    }
    cairo_rectangle(cr_, 0, 0, size.width, size.height);
    // Set before the picture is scaled and moved. It hides the rest of a shared image around the
    // rectangle, and it bounds the paint below, which would otherwise spread the padded edge over
    // the whole frame.
    cairo_clip(cr_);
    cairo_scale(cr_, size.width / rect.size.width, size.height / rect.size.height);
    // For a rectangle at (64, 0) of 32x32 shown at 64x64, the scale is 2, and image pixel (64, 0)
    // lands on (0, 0) and (96, 32) on (64, 64).
    cairo_translate(cr_, -rect.origin.x, -rect.origin.y);
    const bool tinted = sprite.getDisplayedColor() != engine::Color3B::WHITE;
    // Without a tint the picture can be painted straight onto the frame, which saves the group.
    if (tinted) cairo_push_group(cr_);
    cairo_set_source_surface(cr_, surfaceFor(image), 0, 0);
    // Scaled pictures would otherwise blend their edge with the transparent outside.
    cairo_pattern_set_extend(cairo_get_source(cr_), CAIRO_EXTEND_PAD);
    if (!tinted) {
        cairo_paint_with_alpha(cr_, opacityOf(sprite));
        return;
    }
    // Painted at full strength, because paintGroup applies the opacity and it would otherwise
    // count twice.
    cairo_paint(cr_);
    paintGroup(sprite);
}

// Gives cairo's copy of an image, converted once in a frame however many sprites share it.
// pictures_ owns the surface, so callers must not destroy it.
cairo_surface_t* CairoSceneRenderer::surfaceFor(engine::Image* image) {
    auto found = pictures_.find(image);
    if (found != pictures_.end()) return found->second.second;
    const int width = image->getWidth();
    const int height = image->getHeight();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_flush(surface);
    unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* rgba = image->getData();
    // With fewer bytes than four for each pixel nothing is copied, and the picture stays
    // transparent instead of being read past its end.
    if (rows && image->getDataLen() >= static_cast<std::size_t>(width) * height * 4) {
        for (int y = 0; y < height; ++y) {
            // Rows are found through cairo's stride, which may be longer than the pixels of a row
            // need.
            auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < width; ++x) {
                const unsigned char* p = rgba + (static_cast<std::size_t>(y) * width + x) * 4;
                const uint32_t a = p[3];
                // cairo wants alpha in the top byte and colours already multiplied by it: red 200,
                // green 100, blue 0 at alpha 128 becomes 128, 100, 50, 0, which is 0x80643200.
                row[x] = a << 24 | (p[0] * a / 255) << 16 | (p[1] * a / 255) << 8 | (p[2] * a / 255);
            }
        }
    }
    // Tells cairo that the pixels changed behind its back, so that it does not use older content
    // it may have cached.
    cairo_surface_mark_dirty(surface);
    // The reference keeps the image alive, so its address cannot pass to another image while it
    // serves as the key.
    pictures_[image] = {engine::RefPtr<engine::Image>(image), surface};
    return surface;
}

// Multiplies every pixel's colour by the tint (premultiplied colours scale the same way).
void CairoSceneRenderer::multiply(cairo_surface_t* surface, const engine::Color3B& tint) {
    // Drawing that cairo still holds back has to reach the memory before the pixels are read.
    cairo_surface_flush(surface);
    unsigned char* rows = cairo_image_surface_get_data(surface);
    if (!rows) return;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            // A red of 100 under a tint of 128 becomes 50. Colours can only shrink here, so they
            // stay within their alpha, as premultiplied pixels must.
            const uint32_t r = (p >> 16 & 0xFF) * tint.r / 255;
            const uint32_t g = (p >> 8 & 0xFF) * tint.g / 255;
            const uint32_t b = (p & 0xFF) * tint.b / 255;
            row[x] = (p & 0xFF000000) | r << 16 | g << 8 | b;
        }
    }
    cairo_surface_mark_dirty(surface);
}

void CairoSceneRenderer::drawNamedBox(const engine::Node& node, const std::string& name) {
    const engine::Size& size = node.getContentSize();
    const double opacity = opacityOf(node);
    topDown(size.height);
    cairo_rectangle(cr_, 0, 0, size.width, size.height);
    cairo_set_source_rgba(cr_, 0.35, 0.35, 0.42, 0.35 * opacity);
    // Keeps the rectangle's path, so that the stroke below follows the same edge.
    cairo_fill_preserve(cr_);
    cairo_set_source_rgba(cr_, 0.75, 0.75, 0.85, opacity);
    // Measured after topDown, whose mirrored axis makes no difference to the width.
    cairo_set_line_width(cr_, hairline(cr_));
    cairo_stroke(cr_);
    // A picture nothing names is only its frame: a word like "sprite" over a button hides its caption.
    if (name.empty()) return;
    cairo_rectangle(cr_, 0, 0, size.width, size.height);
    // A caption that is too long even at the smallest size ends at the box's edge instead of
    // running over its neighbours.
    cairo_clip(cr_);
    // A box 20 high gets size 8, one 100 high is held at 12 and one 10 high is raised to 6.
    double fontSize = std::clamp(size.height * 0.4, kMinFontSize, kBoxFontSize);
    cairo_set_font_size(cr_, fontSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, name.c_str(), &extents);
    if (extents.x_advance > size.width - 4 && extents.x_advance > 0) {
        // Leaves 2 units free on each side: a name 120 wide at size 12 in a box 94 wide goes down
        // to 9. It does not go below 6, not even in a box narrower than the margins.
        fontSize = std::max(kMinFontSize, fontSize * (size.width - 4) / extents.x_advance);
        cairo_set_font_size(cr_, fontSize);
        cairo_text_extents(cr_, name.c_str(), &extents);
    }
    // The baseline sits a little below the middle, taking letters to be about 0.7 of the font size
    // high: a box 40 high at size 10 gets 23.5. A name wider than its box starts left of it and
    // loses both ends to the clip.
    cairo_move_to(cr_, (size.width - extents.x_advance) / 2, (size.height + fontSize * 0.7) / 2);
    cairo_show_text(cr_, name.c_str());
}

// The text's colour as shown: the text colour tinted by the label's displayed colour (its own and
// what its parents cascade) and by the glyphs' own colour, faded by the displayed opacity.
CairoSceneRenderer::Ink CairoSceneRenderer::inkOf(const engine::Label& label, const engine::Node& tinted) {
    // The text colour comes from the label, but tint and opacity from the other node, which is the
    // label itself or one of its letters. The factors multiply: 255 under a tint of 128 and a
    // glyph factor of 0.82 gives about 0.41.
    const engine::Color4B& text = label.getTextColor();
    const engine::Color3B& tint = tinted.getDisplayedColor();
    const Ink glyphs = glyphInkOf(label);
    return Ink{text.r / 255.0 * tint.r / 255.0 * glyphs.r, text.g / 255.0 * tint.g / 255.0 * glyphs.g,
               text.b / 255.0 * tint.b / 255.0 * glyphs.b, text.a / 255.0 * opacityOf(tinted)};
}

// No bitmap font of the package is here; each draws in DejaVu Sans Bold, the face the engine measures
// it with, and the golden one in gold.
CairoSceneRenderer::Ink CairoSceneRenderer::glyphInkOf(const engine::Label& label) {
    if (label.isBitmapFont() && label.getBMFontFilePath().find("golden") != std::string::npos) {
        return Ink{1.0, 0.82, 0.3, 1};
    }
    return Ink{1, 1, 1, 1};
}

void CairoSceneRenderer::useInk(const Ink& ink) {
    cairo_set_source_rgba(cr_, ink.r, ink.g, ink.b, ink.a);
}

bool CairoSceneRenderer::drawLabel(const engine::Label& label) {
    const std::vector<engine::TextLayout::Line>& lines = label.getLayoutLines();
    const Ink ink = inkOf(label, label);
    // Text with no opacity ends here, and its shadow is not drawn either.
    if (lines.empty() || ink.a <= 0) return false;
    const engine::Size& size = label.getContentSize();
    const double fontSize = label.getRenderingFontSize() > 0 ? label.getRenderingFontSize() : label.getFontSize();
    const double lineHeight = label.getLineHeight() > 0 ? label.getLineHeight() : fontSize * 1.2;
    topDown(size.height);
    // Without the margin clip, text larger than its content box runs past it.
    if (label.isClipMarginEnabled()) {
        cairo_rectangle(cr_, 0, 0, size.width, size.height);
        cairo_clip(cr_);
    }
    // Chosen anew for each label; the restore in drawNode brings back the face that the frame
    // began with.
    cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           label.isBitmapFont() ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, fontSize);
    cairo_font_extents_t font;
    cairo_font_extents(cr_, &font);
    const double blockHeight = lineHeight * static_cast<double>(lines.size());
    double top = 0;
    // Three lines of 24 in a box 100 high start at 14 when centred and at 28 when set to the
    // bottom. A block taller than the box gets a negative start and runs over.
    if (label.getVerticalAlignment() == engine::TextVAlignment::CENTER) top = (size.height - blockHeight) / 2;
    if (label.getVerticalAlignment() == engine::TextVAlignment::BOTTOM) top = size.height - blockHeight;
    // Centres the font's own height in the line: a line of 24 with ascent 15 and descent 5 has its
    // baseline at 17.
    const double baselineInLine = (lineHeight - (font.ascent + font.descent)) / 2 + font.ascent;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const engine::TextLayout::Line& line = lines[i];
        double x = 0;
        if (label.getHorizontalAlignment() == engine::TextHAlignment::CENTER) x = (size.width - line.width) / 2;
        if (label.getHorizontalAlignment() == engine::TextHAlignment::RIGHT) x = size.width - line.width;
        const double y = top + lineHeight * static_cast<double>(i) + baselineInLine;
        // Drawn before the text, so that the line's letters lie on top of their shadow.
        if (label.isShadowEnabled()) {
            const engine::Color4B& shadow = label.getShadowColor();
            cairo_set_source_rgba(cr_, shadow.r / 255.0, shadow.g / 255.0, shadow.b / 255.0,
                                  shadow.a / 255.0 * opacityOf(label));
            // The offset counts upwards as the engine does while y runs down here, so its height
            // is subtracted. Passing no ink keeps the letters in the shadow's colour.
            showLine(label, line, x + label.getShadowOffset().width, y - label.getShadowOffset().height, nullptr);
        }
        // Set again for each line, because the shadow has changed the source.
        useInk(ink);
        showLine(label, line, x, y, &ink);
    }
    return true;
}

// One line in the current source; with `ink`, letters that have a sprite of their own (getLetter)
// show in that sprite's colour and visibility instead, and letters given a colour of their own
// (setLettersColor) tinted by it, as their sprite would be.
void CairoSceneRenderer::showLine(const engine::Label& label, const engine::TextLayout::Line& line, double x, double y,
                                  const Ink* ink) {
    // A line without special letters is shown in one call.
    if (!label.hasLetters() && !label.hasLetterColors()) {
        cairo_move_to(cr_, x, y);
        cairo_show_text(cr_, line.text.c_str());
        return;
    }
    // Letter positions and indices count code points and not bytes, so the UTF-8 text is decoded
    // first.
    const std::vector<char32_t> letters = engine::Utf8::decode(line.text);
    for (std::size_t k = 0; k < letters.size() && k < line.letterX.size(); ++k) {
        // Counts through the whole label and not just the line: the third letter of a line that
        // begins at 6 is number 8.
        const int index = static_cast<int>(line.firstCodePoint + k);
        const engine::Sprite* own = label.findLetter(index);
        // A hidden letter leaves its gap, since the others keep the places the layout gave them.
        // It casts no shadow either.
        if (own && !own->isVisible()) continue;
        if (ink) useInk(own ? inkOfLetter(label, *own) : tinted(*ink, label.getLetterColor(index)));
        cairo_move_to(cr_, x + line.letterX[k], y);
        cairo_show_text(cr_, engine::Utf8::encode(letters[k]).c_str());
    }
    // The last letter may have left its own colour as the source.
    if (ink) useInk(*ink);
}

CairoSceneRenderer::Ink CairoSceneRenderer::tinted(const Ink& ink, const engine::Color3B& tint) {
    return Ink{ink.r * (tint.r / 255.0), ink.g * (tint.g / 255.0), ink.b * (tint.b / 255.0), ink.a};
}

// A letter's colour is the label's text colour tinted by the letter's own colour (and its label's,
// when the label does not cascade it); its opacity cascades from the label.
CairoSceneRenderer::Ink CairoSceneRenderer::inkOfLetter(const engine::Label& label, const engine::Sprite& letter) {
    Ink ink = inkOf(label, letter);
    // When the label cascades its colour, the letter's displayed colour already holds it, and
    // multiplying again would apply it twice. The opacity below follows the same rule: a label at
    // half opacity would come out at a quarter.
    if (!label.isCascadeColorEnabled()) {
        const engine::Color3B& tint = label.getDisplayedColor();
        ink.r *= tint.r / 255.0;
        ink.g *= tint.g / 255.0;
        ink.b *= tint.b / 255.0;
    }
    if (!label.isCascadeOpacityEnabled()) ink.a *= opacityOf(label);
    return ink;
}

bool CairoSceneRenderer::drawLayerColor(const engine::LayerColor& layer) {
    const engine::Size& size = layer.getContentSize();
    const double opacity = opacityOf(layer);
    // A layer that would leave no mark returns false, so that drawNode does not count it.
    if (opacity <= 0 || size.width <= 0 || size.height <= 0) return false;
    const engine::Color3B& color = layer.getDisplayedColor();
    cairo_rectangle(cr_, 0, 0, size.width, size.height);
    cairo_set_source_rgba(cr_, color.r / 255.0, color.g / 255.0, color.b / 255.0, opacity);
    cairo_fill(cr_);
    return true;
}

bool CairoSceneRenderer::drawPrimitives(const engine::DrawNode& drawNode) {
    const double opacity = opacityOf(drawNode);
    const double pixel = hairline(cr_);
    bool drew = false;
    for (const engine::DrawNode::Primitive& primitive : drawNode.getPrimitives()) {
        // The cases below read the first point without asking again.
        if (primitive.points.empty()) continue;
        cairo_new_path(cr_);
        switch (primitive.kind) {
            case engine::DrawNode::Kind::RECT:
            case engine::DrawNode::Kind::LINE:
                // The outline is stroked in the fill colour, one device pixel wide whatever the
                // node's scale.
                addPolygon(cr_, primitive.points);
                setColor(cr_, primitive.fillColor, opacity);
                cairo_set_line_width(cr_, pixel);
                cairo_stroke(cr_);
                break;
            case engine::DrawNode::Kind::SOLID_RECT:
                addPolygon(cr_, primitive.points);
                setColor(cr_, primitive.fillColor, opacity);
                cairo_fill(cr_);
                break;
            case engine::DrawNode::Kind::SEGMENT:
                // Continues with the next primitive and skips the line that marks something as
                // drawn.
                if (primitive.points.size() < 2) continue;
                cairo_move_to(cr_, primitive.points[0].x, primitive.points[0].y);
                cairo_line_to(cr_, primitive.points[1].x, primitive.points[1].y);
                setColor(cr_, primitive.fillColor, opacity);
                cairo_set_line_width(cr_, std::max(2.0 * primitive.radius, pixel));
                cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
                cairo_stroke(cr_);
                break;
            case engine::DrawNode::Kind::DOT:
                cairo_arc(cr_, primitive.points[0].x, primitive.points[0].y, primitive.radius, 0, 2 * M_PI);
                setColor(cr_, primitive.fillColor, opacity);
                cairo_fill(cr_);
                break;
            case engine::DrawNode::Kind::POLYGON:
                addPolygon(cr_, primitive.points);
                setColor(cr_, primitive.fillColor, opacity);
                // Keeps the outline for the border, which is painted over the edge of the fill.
                cairo_fill_preserve(cr_);
                if (primitive.borderWidth > 0) {
                    setColor(cr_, primitive.borderColor, opacity);
                    cairo_set_line_width(cr_, std::max(static_cast<double>(primitive.borderWidth), pixel));
                    cairo_stroke(cr_);
                }
                // Without a border the kept outline is still there, and a path outlives the
                // cairo_restore at the end of drawNode.
                cairo_new_path(cr_);
                break;
        }
        drew = true;
    }
    return drew;
}

bool CairoSceneRenderer::writePng(const std::string& path) const {
    // Gives false before a first frame as well as when the file cannot be written.
    return surface_ && cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void CairoSceneRenderer::releaseProcessCaches() {
    // cairo allows this when none of its objects are left, so it must run after the renderers are
    // gone. Fontconfig comes second, because the fonts that cairo lets go of here may still use
    // it.
    cairo_debug_reset_static_data();
    FcFini();
}

uint32_t CairoSceneRenderer::pixelAt(int x, int y) const {
    // Outside the picture the answer is 0, the same as for a fully transparent pixel. Row 0 is the
    // top one, and colours are premultiplied by alpha: opaque red reads 0xFFFF0000.
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* rows = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const uint32_t*>(rows + static_cast<std::ptrdiff_t>(y) * stride)[x];
}

}  // namespace zqhost
