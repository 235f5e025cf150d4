#pragma once

#include "engine/scene/Node.h"

namespace engine {
class LayerColor;
}

// The widget kit's base node: positioned by its lower-left corner (the anchor only centres scale and
// rotation), with an enabled flag that the tap helpers honour and a background colour layer that
// stays hidden until a colour is set.
class YWNode : public engine::Node {
public:
    static YWNode* create();
    bool init() override;

    void setContentSize(const engine::Size& size) override;
    // The colour's RGB, its alpha as the layer's opacity.
    void setBackgroundColor(const engine::Color4B& color);
    engine::LayerColor* getBackgroundLayer() const { return backgroundLayer_; }

    bool getIsEnable() const { return isEnable_; }
    virtual void setIsEnable(bool isEnable) { isEnable_ = isEnable; }

private:
    engine::LayerColor* backgroundLayer_ = nullptr;
    bool isEnable_ = true;
};
