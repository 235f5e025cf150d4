/*
 * Adds an icon to the base button and combines two states, active and loading, into whether it
 * takes taps and how it is tinted. applyActiveState is the one place that works this out, and it
 * runs when either the active mark changes or loading ends.
 */
#include "widgets/ZQIconTextBtn.h"

#include "widgets/ZQWidgetPictures.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"

#include "engine/ui/CreateWith.h"
#include "engine/ui/Label.h"

namespace {

constexpr engine::Color3B kInactiveTint{148, 120, 123};

}  // namespace

ZQIconTextBtn* ZQIconTextBtn::createWithSprite(const engine::Size& size, const std::string& iconFile,
                                               const std::string& text, const std::string& backgroundFile) {
    return engine::createWith<ZQIconTextBtn>(
        [&](ZQIconTextBtn* button) { return button->initWithIcon(size, iconFile, text, backgroundFile); });
}

bool ZQIconTextBtn::initWithIcon(const engine::Size& size, const std::string& iconFile, const std::string& text,
                                 const std::string& backgroundFile) {
    if (!initWithBackground(size, text, ZQWidgetPictures::spriteOf(backgroundFile, size))) {
        return false;
    }
    // At a height of 80 the icon is 48 wide and starts at x = 16, the same margin as above and
    // below it.
    float side = size.height * 0.6f;
    icon_ = ZQWidgetPictures::spriteOf(iconFile, engine::Size(side, side));
    if (!icon_) {
        return false;
    }
    ZQUtils::setX(icon_, size.height * 0.2f);
    ZQUtils::setVCenter(this, icon_);
    addChild(icon_, 1);
    return true;
}

void ZQIconTextBtn::setAlignTextByIcon() {
    alignTextByIcon_ = true;
    fitAndPlaceLabel();
}

// The base places the caption first, then only x is changed. With a width of 300, an icon ending
// at 64 and a caption 100 wide, x is 64 + (236 - 100) / 2 = 132.
void ZQIconTextBtn::placeLabels() {
    ZQBtn::placeLabels();
    if (alignTextByIcon_ && icon_) {
        float spaceLeft = ZQUtils::getMaxX(icon_);
        float space = ZQUtils::getWidth(this) - spaceLeft;
        ZQUtils::setX(label_, spaceLeft + (space - ZQUtils::getWidth(label_)) / 2);
    }
}

void ZQIconTextBtn::setIsActive(bool isActive) {
    isActive_ = isActive;
    applyActiveState();
}

void ZQIconTextBtn::applyActiveState() {
    // Activating the button while it loads doesn't enable taps yet; endLoadingAnimation calls this
    // again and does so then.
    setIsEnable(isActive_ && !getIsLoading());
    engine::Color3B tint = isActive_ ? engine::Color3B::WHITE : kInactiveTint;
    icon_->setColor(tint);
    label_->getLabel()->setColor(tint);
}

void ZQIconTextBtn::runLoadingAnimation() {
    ZQBtn::runLoadingAnimation();
    icon_->setColor(engine::Color3B::GRAY);
}

void ZQIconTextBtn::endLoadingAnimation() {
    ZQBtn::endLoadingAnimation();
    icon_->setColor(engine::Color3B::WHITE);
    // Comes after the base call and the white colour, so an inactive button gets its tint back.
    applyActiveState();
}
