#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;

// Captures a subtree once into an off-screen picture of a fixed size. Headless, the capture is a text
// description of the subtree (for tests) and a snapshot id; a renderer that wants pixels installs a
// capture hook and draws the subtree when it is called. The result is shown by getSprite(), which is
// flipped vertically as off-screen pictures are.
class RenderTexture : public Node {
public:
    using CaptureHook = std::function<void(const std::string& snapshotId, Node& subtree, const Size& size)>;

    // Null for a zero or negative size.
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);
    ~RenderTexture() override;

    // Replaces any earlier capture.
    void capture(Node* subtree);
    bool hasCapture() const { return !snapshotId_.empty(); }
    const std::string& getSnapshotId() const { return snapshotId_; }
    const std::string& getCapturedDescription() const { return description_; }
    // A child sprite of the texture's size showing the capture.
    Sprite* getSprite() const { return sprite_; }

    // The description format: one line per node, indented by depth.
    static std::string describeTree(const Node& node);
    // Replaces the hook; returns the previous one.
    static CaptureHook setCaptureHook(CaptureHook hook);

private:
    Sprite* sprite_ = nullptr;  // child
    std::string snapshotId_;
    std::string description_;
};

}  // namespace engine
