/*
 * Builds a fixed-size row with a coloured layer behind a message label, which starts empty and is
 * filled and centred by updateView.
 */
#include "widgets/EmptyResultCell.h"

#include "engine/scene/Creation.h"
#include "engine/scene/LayerColor.h"
#include "kit/YWLabel.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

EmptyResultCell* EmptyResultCell::create(const engine::Size& size) {
    return engine::createInitialised<EmptyResultCell>(size);
}

bool EmptyResultCell::init(const engine::Size& size) {
    if (!engine::TableViewCell::init()) return false;
    setContentSize(size);
    background_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 150), size.width, size.height);
    messageLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(24));
    // Both parts are checked before either is added, as the other methods use them without a null
    // test.
    if (!background_ || !messageLabel_) return false;
    addChild(background_);
    // A row 600 wide wraps the text at 540.
    messageLabel_->setMaxLineWidth(size.width * 0.9f);
    addChild(messageLabel_);
    return true;
}

void EmptyResultCell::setBackgroundColor(const engine::Color4B& color) {
    background_->setColor(engine::Color3B(color.r, color.g, color.b));
    background_->setOpacity(color.a);
}

void EmptyResultCell::updateView(const engine::Value& text) {
    messageLabel_->setString(text.asString());
    // Fitting must come before centring, which reads the label's new size.
    messageLabel_->sizeToFitForMultilineText();
    ZQUtils::setHCenter(this, messageLabel_);
    ZQUtils::setVCenter(this, messageLabel_);
}
