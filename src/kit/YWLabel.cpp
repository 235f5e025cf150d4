/*
 * Wraps an engine label in a widget whose size does not follow the text. The factories build the
 * engine label first and hand it to attachLabel, which adds it directly or puts it under a
 * clipping node whose stencil setContentSize redraws. The text, font and colour setters go
 * straight to the label and neither resize the widget nor move the text, so a caller who wants the
 * frame to follow calls a fit method afterwards. The alignment setters place the text against the
 * size of that moment, so they come after the size is set.
 */
#include "kit/YWLabel.h"

#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"

#include "engine/platform/Texture2D.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/CreateWith.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/Label.h"

#include <algorithm>

using engine::Size;
using engine::Vec2;

YWLabel* YWLabel::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    return engine::createWith<YWLabel>(
        [&](YWLabel* label) { return label->initWithTTF(text, fontFile, fontSize, false); });
}

YWLabel* YWLabel::createClipToBoundWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    return engine::createWith<YWLabel>(
        [&](YWLabel* label) { return label->initWithTTF(text, fontFile, fontSize, true); });
}

YWLabel* YWLabel::createWithBMFont(const std::string& text, const std::string& fontFile) {
    return engine::createWith<YWLabel>([&](YWLabel* label) { return label->initWithBMFont(text, fontFile); });
}

bool YWLabel::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize, bool clipToBounds) {
    return YWNode::init() && attachLabel(engine::Label::createWithTTF(text, fontFile, fontSize), clipToBounds);
}

bool YWLabel::initWithBMFont(const std::string& text, const std::string& fontFile) {
    return YWNode::init() && attachLabel(engine::Label::createWithBMFont(fontFile, text), false);
}

// The other methods use label_ without a check, so a null label has to fail the init here.
bool YWLabel::attachLabel(engine::Label* label, bool clipToBounds) {
    if (!label) {
        return false;
    }
    label_ = label;
    // The widget fades as a whole: a fade run on it reaches the text and the background picture.
    setCascadeOpacityEnabled(true);
    label_->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    label_->setPosition(Vec2::ZERO);
    label_->setTextColor(engine::Color4B::WHITE);
    if (!clipToBounds) {
        addChild(label_);
        return true;
    }
    // The stencil holds no shape until setContentSize draws one, so a clipped label needs a fit or
    // an explicit size.
    clipStencil_ = engine::DrawNode::create();
    clipper_ = engine::ClippingNode::create(clipStencil_);
    if (!clipStencil_ || !clipper_) {
        return false;
    }
    // The clipper stands between the widget and the label, so it has to pass the fade on too.
    clipper_->setCascadeOpacityEnabled(true);
    clipper_->addChild(label_);
    addChild(clipper_);
    return true;
}

const std::string& YWLabel::getString() const {
    return label_->getString();
}

void YWLabel::setString(const std::string& text) {
    label_->setString(text);
}

void YWLabel::setTextColor(const engine::Color4B& color) {
    label_->setTextColor(color);
}

void YWLabel::setFontName(const std::string& fontFile) {
    if (label_->isBitmapFont()) {
        label_->setBMFontFilePath(fontFile);
    } else {
        // The config carries the size as well as the file, so the current size is passed along to
        // survive the change of font.
        label_->setTTFConfig(engine::TTFConfig{fontFile, label_->getFontSize()});
    }
}

void YWLabel::setFontSize(float fontSize) {
    if (label_->isBitmapFont()) {
        label_->setBMFontSize(fontSize);
    } else {
        label_->setSystemFontSize(fontSize);
    }
}

void YWLabel::setMaxLineWidth(float width) {
    label_->setMaxLineWidth(width);
}

Size YWLabel::renderedSize() const {
    return label_->getContentSize();
}

// Each offset is the room the text leaves free, halved for centring. In a 200 x 50 widget a 120 x
// 30 text gets x = 40 when centred and 80 when right-aligned, y = 10 when centred and 20 at the
// top. Text larger than the widget gets a negative offset: 240 wide and centred starts at -20 and
// sticks out equally on both sides.
void YWLabel::placeText() {
    const Size& size = getContentSize();
    Size text = renderedSize();
    float x = 0;
    if (hAlignment_ == engine::TextHAlignment::CENTER) x = (size.width - text.width) / 2;
    if (hAlignment_ == engine::TextHAlignment::RIGHT) x = size.width - text.width;
    float y = 0;
    if (vAlignment_ == engine::TextVAlignment::CENTER) y = (size.height - text.height) / 2;
    if (vAlignment_ == engine::TextVAlignment::TOP) y = size.height - text.height;
    label_->setPosition(x, y);
}

void YWLabel::setHAlignment(engine::TextHAlignment alignment) {
    hAlignment_ = alignment;
    // The label gets the alignment too, for its lines among themselves; placeText moves only the
    // text block as a whole.
    label_->setHorizontalAlignment(alignment);
    placeText();
}

void YWLabel::setVAlignment(engine::TextVAlignment alignment) {
    vAlignment_ = alignment;
    placeText();
}

void YWLabel::setCenterAlignment() {
    hAlignment_ = engine::TextHAlignment::CENTER;
    vAlignment_ = engine::TextVAlignment::CENTER;
    label_->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    placeText();
}

// With a wrapping width of 300, a text 180 x 40 makes the widget 300 x 40; without one, 180 x 40.
// The stored alignment is not applied here, so an alignment setter has to follow for the text to
// leave the origin.
void YWLabel::sizeToFit() {
    Size text = renderedSize();
    float wrap = label_->getMaxLineWidth();
    setContentSize(Size(wrap > 0 ? wrap : text.width, text.height));
    label_->setPosition(Vec2::ZERO);
}

void YWLabel::sizeToFitForMultilineText() {
    Size text = renderedSize();
    float wrap = label_->getMaxLineWidth();
    float width = wrap > 0 ? std::min(text.width, wrap) : text.width;
    setContentSize(Size(width, text.height));
    // The offset is zero unless the text is wider than the wrapping width: 320 against 300 gives a
    // width of 300 and x = -10.
    label_->setPosition((width - text.width) / 2, 0);
}

// The text keeps its position; only the colour layer, the picture and the clipping rectangle
// follow the new size.
void YWLabel::setContentSize(const Size& size) {
    YWNode::setContentSize(size);
    if (backgroundImage_) {
        backgroundImage_->setContentSize(size);
    }
    if (clipStencil_) {
        // Without clearing, the earlier rectangle would stay in the stencil and a smaller size
        // would not cut the text.
        clipStencil_->clear();
        clipStencil_->drawSolidRect(Vec2::ZERO, Vec2(size.width, size.height), engine::Color4F(1, 1, 1, 1));
        if (clipper_) clipper_->setContentSize(size);
    }
}

// Takes the old picture off before looking at the new one, so a null picture, as from a file that
// could not be loaded, leaves the widget without a background.
void YWLabel::replaceBackground(engine::Sprite* background) {
    if (backgroundImage_) {
        backgroundImage_->removeFromParent();
        backgroundImage_ = nullptr;
    }
    if (!background) {
        return;
    }
    backgroundImage_ = background;
    backgroundImage_->setPosition(Vec2::ZERO);
    backgroundImage_->setContentSize(getContentSize());
    addChild(backgroundImage_, -1);
}

void YWLabel::setBackgroundImage(const std::string& file) {
    replaceBackground(YWSprite::create(file));
}

void YWLabel::set9SpriteBackgroundImage(const std::string& file) {
    replaceBackground(YWScale9Sprite::create(file));
}

void YWLabel::setBgImageTransparent(bool transparent) {
    if (backgroundImage_) {
        // The choice is kept in the picture, not in the widget, so it has no effect without a
        // picture and does not carry over to a later one.
        backgroundImage_->setVisible(!transparent);
    }
}
