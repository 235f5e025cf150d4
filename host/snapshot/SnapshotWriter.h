#pragma once

#include "host/snapshot/CairoSceneRenderer.h"
#include "host/snapshot/RenderTextureCaptures.h"

#include <string>

namespace engine {
class Scene;
}  // namespace engine

namespace zqhost {

// Writes numbered PNG pictures of a scene into one folder: "<NNN>-<what>.png" (what: the scene's
// class names, letters, digits, "-" and "_" only), at the director's window size.
class SnapshotWriter {
public:
    // The folder is created when missing.
    explicit SnapshotWriter(std::string directory);

    // The written file's path, or "" (with the reason in getError) when it could not be written.
    std::string write(engine::Scene* scene, const std::string& what);
    const std::string& getError() const { return error_; }
    int getCount() const { return count_; }

    static std::string fileNameFor(int number, const std::string& what);

private:
    std::string directory_;
    // While pictures are written, what render textures capture is drawn too.
    RenderTextureCaptures captures_;
    CairoSceneRenderer renderer_;
    int count_ = 0;
    std::string error_;
};

}  // namespace zqhost
