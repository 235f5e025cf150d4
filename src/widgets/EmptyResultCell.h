#pragma once

#include "engine/base/Types.h"
#include "engine/base/Value.h"
#include "engine/ui/TableViewCell.h"

namespace engine {
class LayerColor;
}  // namespace engine

class YWLabel;

// The one row of a list that holds nothing: a translucent black layer with a centred message.
class EmptyResultCell : public engine::TableViewCell {
public:
    static EmptyResultCell* create(const engine::Size& size);
    bool init(const engine::Size& size);

    // Colour and opacity of the background layer.
    void setBackgroundColor(const engine::Color4B& color);
    // The message, fitted and centred in the row.
    void updateView(const engine::Value& text);

    YWLabel* getMessageLabel() const { return messageLabel_; }

private:
    engine::LayerColor* background_ = nullptr;
    YWLabel* messageLabel_ = nullptr;
};
