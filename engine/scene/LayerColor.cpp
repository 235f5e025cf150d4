/*
 * Sets up a layer whose tint, opacity and size come from the caller, with the init variants all
 * ending in the three-argument initWithColor.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

namespace engine {

LayerColor* LayerColor::create() {
    return createInitialised<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* layer = new LayerColor();
    return autoreleasedIf(layer, layer->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* layer = new LayerColor();
    return autoreleasedIf(layer, layer->initWithColor(color, width, height));
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size visible = Director::getInstance()->getVisibleSize();
    return initWithColor(color, visible.width, visible.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified name matters: a plain init() would reach the override above and recurse. It
    // also sets the visible size, so it must come before setContentSize.
    if (!Layer::init()) {
        return false;
    }
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

Color4B LayerColor::getColor4B() const {
    // Displayed values include what the parent passes down: alpha 128 under a cascading opacity of
    // 128 reads 64.
    return Color4B(getDisplayedColor(), getDisplayedOpacity());
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

}  // namespace engine
