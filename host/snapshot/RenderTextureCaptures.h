#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/platform/Image.h"
#include "engine/ui/RenderTexture.h"

#include <deque>
#include <map>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace zqhost {

// What the engine's render textures captured, drawn as the snapshots draw the scene, so that a
// sprite showing a capture shows its picture. While an instance lives it is the engine's capture
// hook; the pictures are kept by snapshot id (the newest few hundred).
class RenderTextureCaptures {
public:
    RenderTextureCaptures();
    ~RenderTextureCaptures();
    RenderTextureCaptures(const RenderTextureCaptures&) = delete;
    RenderTextureCaptures& operator=(const RenderTextureCaptures&) = delete;

    // The picture of that capture, stored bottom row first as a texture is (the showing sprite is
    // flipped); null when it is not known.
    static engine::Image* pictureOf(const std::string& snapshotId);
    // The subtree drawn on a transparent picture of that size, top row first.
    static engine::RefPtr<engine::Image> draw(engine::Node& subtree, const engine::Size& size);

private:
    struct Store {
        std::map<std::string, engine::RefPtr<engine::Image>> pictures;
        std::deque<std::string> order;
    };
    static Store& store();
    static void capture(const std::string& snapshotId, engine::Node& subtree, const engine::Size& size);

    engine::RenderTexture::CaptureHook previous_;
};

}  // namespace zqhost
