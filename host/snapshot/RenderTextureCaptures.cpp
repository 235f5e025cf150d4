/*
 * Turns each render texture capture into an image that can be looked up later by its snapshot id.
 * The constructor installs a hook; when it is called, the subtree is drawn with a temporary cairo
 * renderer, converted to plain RGBA, turned upside down and put in a store shared by the whole
 * process. Lookups read that store, which the destructor empties after putting the earlier hook
 * back.
 */
#include "host/snapshot/RenderTextureCaptures.h"

#include "host/snapshot/CairoSceneRenderer.h"

#include "engine/scene/Node.h"

#include <cstdint>
#include <vector>

namespace zqhost {

namespace {

constexpr std::size_t kKeptCaptures = 256;

}  // namespace

RenderTextureCaptures::RenderTextureCaptures()
    : previous_(engine::RenderTexture::setCaptureHook(&RenderTextureCaptures::capture)) {}

// Each instance puts back the hook it found, so overlapping instances must be destroyed in reverse
// order. The store is static and would otherwise keep its pictures after the instance is gone.
RenderTextureCaptures::~RenderTextureCaptures() {
    engine::RenderTexture::setCaptureHook(std::move(previous_));
    store().pictures.clear();
    store().order.clear();
}

RenderTextureCaptures::Store& RenderTextureCaptures::store() {
    static Store captures;
    return captures;
}

// The pointer is borrowed: the store may drop its reference on a later capture or in the
// destructor, so a caller that keeps the image must hold its own.
engine::Image* RenderTextureCaptures::pictureOf(const std::string& snapshotId) {
    auto found = store().pictures.find(snapshotId);
    return found == store().pictures.end() ? nullptr : found->second.get();
}

engine::RefPtr<engine::Image> RenderTextureCaptures::draw(engine::Node& subtree, const engine::Size& size) {
    CairoSceneRenderer renderer;
    renderer.beginTransparentFrame(size);
    subtree.visit(&renderer, engine::AffineTransform::IDENTITY);
    renderer.endFrame();
    const int width = renderer.getWidth();
    const int height = renderer.getHeight();
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = renderer.pixelAt(x, y);
            const uint32_t alpha = pixel >> 24;
            unsigned char* out = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            for (int channel = 0; channel < 3; ++channel) {
                const uint32_t premultiplied = (pixel >> (16 - 8 * channel)) & 0xff;
                // Undoes the premultiplication, rounding down: 64 at alpha 128 becomes 127. Alpha
                // 0 gives black and avoids dividing by zero.
                out[channel] = static_cast<unsigned char>(alpha ? premultiplied * 255 / alpha : 0);
            }
            out[3] = static_cast<unsigned char>(alpha);
        }
    }
    engine::RefPtr<engine::Image> image(new engine::Image());
    // The RefPtr holds its own reference, so the one from new is given up here.
    image->release();
    if (!image->initWithRawData(rgba.data(), rgba.size(), width, height)) return nullptr;
    return image;
}

void RenderTextureCaptures::capture(const std::string& snapshotId, engine::Node& subtree, const engine::Size& size) {
    const engine::Size whole(static_cast<float>(static_cast<int>(size.width)),
                             static_cast<float>(static_cast<int>(size.height)));
    engine::RefPtr<engine::Image> drawn = draw(subtree, whole);
    if (!drawn) return;
    // A texture holds its bottom row first; the sprite that shows it is flipped back.
    const int width = drawn->getWidth();
    const int height = drawn->getHeight();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> flipped(drawn->getDataLen());
    for (int y = 0; y < height; ++y) {
        // With three rows, output row 0 is read from row 2.
        const unsigned char* from = drawn->getData() + static_cast<std::size_t>(height - 1 - y) * rowBytes;
        std::copy(from, from + rowBytes, flipped.begin() + static_cast<std::ptrdiff_t>(y * rowBytes));
    }
    engine::RefPtr<engine::Image> texture(new engine::Image());
    texture->release();
    if (!texture->initWithRawData(flipped.data(), flipped.size(), width, height)) return;
    Store& captures = store();
    captures.pictures[snapshotId] = texture;
    captures.order.push_back(snapshotId);
    // The front is the oldest entry, so entry 257 evicts the picture under the first id.
    while (captures.order.size() > kKeptCaptures) {
        captures.pictures.erase(captures.order.front());
        captures.order.pop_front();
    }
}

}  // namespace zqhost
