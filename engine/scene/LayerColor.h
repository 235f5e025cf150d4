#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour; its alpha is the node's opacity (0 allowed: an invisible hit area).
class LayerColor : public Layer {
public:
    static LayerColor* create();
    // Of the visible size.
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    Color4B getColor4B() const;
    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
};

}  // namespace engine
