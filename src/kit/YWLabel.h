#pragma once

#include "kit/YWNode.h"

#include "engine/ui/TextAlignment.h"

#include <string>

namespace engine {
class ClippingNode;
class DrawNode;
class Label;
class Sprite;
}  // namespace engine

// A text widget around an engine label. Its size is its own: zero until a fit or an explicit size,
// and kept when the text or the look changes; the text sits where the last fit or alignment put it.
class YWLabel : public YWNode {
public:
    static YWLabel* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    // The same, with the text cut off at the widget's rectangle.
    static YWLabel* createClipToBoundWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    static YWLabel* createWithBMFont(const std::string& text, const std::string& fontFile);

    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, bool clipToBounds);
    bool initWithBMFont(const std::string& text, const std::string& fontFile);

    void setString(const std::string& text);
    const std::string& getString() const;
    void setTextColor(const engine::Color4B& color);
    void setFontName(const std::string& fontFile);
    void setFontSize(float fontSize);
    // The wrapping width; 0 for none.
    void setMaxLineWidth(float width);
    void setHAlignment(engine::TextHAlignment alignment);
    void setVAlignment(engine::TextVAlignment alignment);
    // The text centred both ways in the current size.
    void setCenterAlignment();

    // Size = the rendered text (width = the wrapping width when one is set), text at the origin.
    void sizeToFit();
    // Size = the rendered text with its width capped at the wrapping width, text centred horizontally.
    void sizeToFitForMultilineText();
    void setContentSize(const engine::Size& size) override;

    // A picture under the text, stretched to the widget; the nine-part form stretches only its middle.
    void setBackgroundImage(const std::string& file);
    void set9SpriteBackgroundImage(const std::string& file);
    // Hides (true) or shows (false) the background picture.
    void setBgImageTransparent(bool transparent);
    engine::Sprite* getBackgroundImage() const { return backgroundImage_; }

    // The inner engine label, for letters, colours and shadows.
    engine::Label* getLabel() const { return label_; }

private:
    bool attachLabel(engine::Label* label, bool clipToBounds);
    void replaceBackground(engine::Sprite* background);
    void placeText();
    engine::Size renderedSize() const;

    engine::Label* label_ = nullptr;
    engine::ClippingNode* clipper_ = nullptr;
    engine::DrawNode* clipStencil_ = nullptr;
    engine::Sprite* backgroundImage_ = nullptr;
    engine::TextHAlignment hAlignment_ = engine::TextHAlignment::LEFT;
    engine::TextVAlignment vAlignment_ = engine::TextVAlignment::BOTTOM;
};
