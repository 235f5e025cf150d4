/*
 * Builds a button from layers: a background at the bottom, a caption above it and a spinner on
 * top. The create functions differ only in the background they make and share initWithBackground.
 * Caption changes go through fitAndPlaceLabel, which uses the placement remembered in labelX_ and
 * labelY_, while background changes keep the button's size and, for a new sprite, its loading
 * tint. The loading state swaps the caption for the spinner and disables the button until
 * endLoadingAnimation.
 */
#include "widgets/ZQBtn.h"

#include "widgets/ZQWidgetPictures.h"

#include "kit/YWActivityIndicatorView.h"
#include "kit/YWLabel.h"
#include "kit/YWScale9Sprite.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/scene/actions/ScaleTo.h"
#include "engine/scene/actions/Sequence.h"
#include "engine/ui/CreateWith.h"

#include <algorithm>

using engine::Size;

namespace {

constexpr float kPressHalfDuration = 0.05f;

engine::Sprite* scale9Background(const std::string& file) {
    return file.empty() ? nullptr : YWScale9Sprite::create(file);
}

ZQBtn* createOver(const Size& size, const std::string& text, engine::Sprite* background) {
    return engine::createWith<ZQBtn>([&](ZQBtn* button) { return button->initWithBackground(size, text, background); });
}

}  // namespace

ZQBtn* ZQBtn::create(const Size& size, const std::string& text, const std::string& scale9File) {
    return createOver(size, text, scale9Background(scale9File));
}

ZQBtn* ZQBtn::createWithSprite(const Size& size, const std::string& text, const std::string& file) {
    return createOver(size, text, ZQWidgetPictures::spriteOf(file, size));
}

ZQBtn* ZQBtn::createWithUrlSprite(const Size& size, const std::string& text, const std::string& path) {
    return createOver(size, text, YWSprite::createWithUrl(path));
}

bool ZQBtn::initWithBackground(const Size& size, const std::string& text, engine::Sprite* background) {
    if (!YWNode::init()) {
        return false;
    }
    // The size must be set before the background and the caption are added, because both are
    // fitted to or placed by the button's content size.
    setContentSize(size);
    // Presses scale about the middle; the position stays the lower-left corner.
    setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    replaceBackground(background);
    label_ = YWLabel::createWithTTF(text, ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(32));
    if (!label_) {
        return false;
    }
    addChild(label_, 1);
    // The spinner is a square of 0.6 of the shorter side, so it fits in either direction: a button
    // of 200 by 80 gets a spinner of 48.
    float side = std::min(size.width, size.height) * 0.6f;
    spinner_ = YWActivityIndicatorView::create(Size(side, side));
    if (!spinner_) {
        return false;
    }
    spinner_->setVisible(false);
    addChild(spinner_, 2);
    ZQUtils::setHCenter(this, spinner_);
    ZQUtils::setVCenter(this, spinner_);
    fitAndPlaceLabel();
    return true;
}

// Takes the old picture off and puts the new one at the bottom layer; null leaves the button
// without a background, which the other methods allow for.
void ZQBtn::replaceBackground(engine::Sprite* background) {
    if (background_) {
        background_->removeFromParent();
    }
    background_ = background;
    if (background_) {
        // With the anchor ignored, position (0, 0) puts the picture's lower-left corner on the
        // button's corner, whatever anchor the sprite has.
        background_->setIgnoreAnchorPointForPosition(true);
        background_->setContentSize(getContentSize());
        background_->setPosition(0, 0);
        // A picture that is swapped in during loading has to take the grey tint here, since
        // runLoadingAnimation tinted only the one before it.
        background_->setColor(isLoading_ ? engine::Color3B::GRAY : engine::Color3B::WHITE);
        addChild(background_, 0);
    }
}

void ZQBtn::setFont(const std::string& fontFile, float fontSize) {
    label_->setFontName(fontFile);
    label_->setFontSize(fontSize);
    // Changing the font drops any placement given earlier, so a caller that wants the caption off
    // centre must call setText with x and y after setFont.
    labelX_ = -1;
    labelY_ = 0;
    fitAndPlaceLabel();
}

void ZQBtn::setText(const std::string& text) {
    setText(text, -1, 0);
}

void ZQBtn::setText(const std::string& text, float x, float y) {
    label_->setString(text);
    labelX_ = x;
    labelY_ = y;
    fitAndPlaceLabel();
}

const std::string& ZQBtn::getText() const {
    return label_->getString();
}

void ZQBtn::fitAndPlaceLabel() {
    // Fitting comes first because centring and the distance from the top depend on the label's new
    // size.
    label_->sizeToFit();
    placeLabels();
}

// The stored values are in design units and are converted at each placement. Zero means different
// things on the two axes: x = 0 is the left edge, while y = 0 is the vertical centre.
void ZQBtn::placeLabels() {
    if (labelX_ >= 0) {
        ZQUtils::setX(label_, ZQViewUtils::sizeForXSize(labelX_));
    } else {
        ZQUtils::setHCenter(this, label_);
    }
    if (labelY_ > 0) {
        ZQUtils::setY(label_, ZQViewUtils::sizeForYSize(labelY_));
    } else if (labelY_ == 0) {
        ZQUtils::setVCenter(this, label_);
    } else {
        ZQUtils::setPaddingTop(this, label_, ZQViewUtils::sizeForYSize(-labelY_));
    }
}

// A YWSprite loads the new picture itself, another kind of sprite gets a new texture, and a button
// without a background gets a new sprite. If the texture cannot be set, the current picture stays.
void ZQBtn::setBackgroundSpriteImage(const std::string& file) {
    if (auto* sprite = dynamic_cast<YWSprite*>(background_)) {
        sprite->setImage(file);
        return;
    }
    if (background_ && background_->setTexture(file)) {
        // The size is set again so that the picture keeps filling the button whatever the size of
        // the new texture.
        background_->setContentSize(getContentSize());
        return;
    }
    if (!background_) {
        replaceBackground(ZQWidgetPictures::spriteOf(file, getContentSize()));
    }
}

void ZQBtn::setBackgroundUrlSpriteImage(const std::string& path) {
    if (auto* sprite = dynamic_cast<YWSprite*>(background_)) {
        sprite->setImageUrlWithPath(path);
        return;
    }
    // Only a YWSprite can load from a path here, so a nine-part background or a missing one is
    // replaced; a pointer taken earlier from getBackground then no longer refers to the button's
    // picture.
    replaceBackground(YWSprite::createWithUrl(path));
}

void ZQBtn::runLoadingAnimation() {
    isLoading_ = true;
    setIsEnable(false);
    if (background_) {
        background_->setColor(engine::Color3B::GRAY);
    }
    label_->setVisible(false);
    spinner_->setVisible(true);
    spinner_->startAnimation();
}

// Starts are not counted: one call ends the loading state, however often runLoadingAnimation was
// called.
void ZQBtn::endLoadingAnimation() {
    isLoading_ = false;
    setIsEnable(true);
    spinner_->stopAnimation();
    spinner_->setVisible(false);
    label_->setVisible(true);
    if (background_) {
        background_->setColor(engine::Color3B::WHITE);
    }
}

void ZQBtn::runTapAnimation() {
    float pressedScale = 0;
    if (btnType_ == ZQBtnTypeShrinkMore) {
        pressedScale = 0.85f;
    } else if (btnType_ == ZQBtnTypeShrink) {
        pressedScale = 0.9f;
    } else {
        // The types without an animation return before the scale or a running press is touched.
        return;
    }
    // A quick second tap can come in mid-press, with the scale at 0.95 for example. The old press
    // is stopped and the scale reset, so that each press starts from full size and takes the full
    // 0.1 s.
    stopActionByTag(kPressActionTag);
    setScale(1);
    auto* press = engine::Sequence::create(engine::ScaleTo::create(kPressHalfDuration, pressedScale),
                                           engine::ScaleTo::create(kPressHalfDuration, 1.f), nullptr);
    press->setTag(kPressActionTag);
    runAction(press);
}
