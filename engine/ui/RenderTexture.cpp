/*
 * Gives each capture a fresh id, writes the subtree as indented text and then lets an installed
 * hook draw it. The hook and the id counter are shared by all textures in the process, while the
 * id and description belong to one texture. capture() uses the sprite made by initWithSize(), so
 * initialisation must have succeeded first.
 */
#include "engine/ui/RenderTexture.h"

#include <cstdio>

#include "engine/ui/CreateWith.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// A function-local static is constructed on first use, so the hook can be installed even from
// another file's static initialiser.
RenderTexture::CaptureHook& captureHook() {
    static RenderTexture::CaptureHook hook;
    return hook;
}

unsigned long& snapshotCounter() {
    static unsigned long counter = 0;
    return counter;
}

// A full line reads: Label "Play" name=start at (10.0, 20.0) size 80.0x30.0 hidden.
std::string describeNode(const Node& node) {
    char geometry[96];
    std::snprintf(geometry, sizeof geometry, " at (%.1f, %.1f) size %.1fx%.1f", node.getPositionX(),
                  node.getPositionY(), node.getContentSize().width, node.getContentSize().height);
    std::string kind = "Node";
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        kind = "Label \"" + label->getString() + "\"";
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        kind = "Sprite " + (sprite->getFileName().empty() ? sprite->getTextureKey() : sprite->getFileName());
    }
    if (!node.getName().empty()) kind += " name=" + node.getName();
    return kind + geometry + (node.isVisible() ? "" : " hidden");
}

void describeInto(const Node& node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += describeNode(node);
    out += '\n';
    for (const Node* child : node.getChildren()) describeInto(*child, depth + 1, out);
}

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createWith<RenderTexture>([&](RenderTexture* texture) { return texture->initWithSize(width, height); });
}

RenderTexture::~RenderTexture() = default;

bool RenderTexture::initWithSize(int width, int height) {
    if (width <= 0 || height <= 0 || !Node::init()) return false;
    const Size size(static_cast<float>(width), static_cast<float>(height));
    setContentSize(size);
    sprite_ = Sprite::create();
    sprite_->setContentSize(size);
    sprite_->setFlippedY(true);
    sprite_->setPosition(Vec2(size.width / 2, size.height / 2));
    addChild(sprite_);
    return true;
}

void RenderTexture::capture(Node* subtree) {
    // A null subtree leaves the earlier capture in place.
    if (!subtree) return;
    snapshotId_ = "render-texture-" + std::to_string(++snapshotCounter());
    description_ = describeTree(*subtree);
    sprite_->setSnapshotId(snapshotId_);
    // Runs last, so the id, the description and the sprite are already up to date when the hook
    // draws.
    if (captureHook()) captureHook()(snapshotId_, *subtree, getContentSize());
}

std::string RenderTexture::describeTree(const Node& node) {
    std::string out;
    describeInto(node, 0, out);
    return out;
}

// An empty hook turns the call in capture() off; keep the returned one to restore it later.
RenderTexture::CaptureHook RenderTexture::setCaptureHook(CaptureHook hook) {
    CaptureHook previous = std::move(captureHook());
    captureHook() = std::move(hook);
    return previous;
}

}  // namespace engine
