/*
 * Extends the one-line button with a second label and lays both out as one centred block. The
 * second label is made before the base is initialised and attached afterwards, so the layout has
 * to work in both stages. Changes of text or font end in fitAndPlaceLabel, so the block follows
 * the new contents.
 */
#include "widgets/ZQTwoRowBtn.h"

#include "widgets/ZQWidgetPictures.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/CreateWith.h"

ZQTwoRowBtn* ZQTwoRowBtn::createWithSprite(const engine::Size& size, const std::string& file) {
    return engine::createWith<ZQTwoRowBtn>(
        [&](ZQTwoRowBtn* button) { return button->initWithSizeAndFile(size, file); });
}

bool ZQTwoRowBtn::initWithSizeAndFile(const engine::Size& size, const std::string& file) {
    secondRowLabel_ = YWLabel::createWithTTF("", ZQWidgetPictures::kDefaultFont, ZQViewUtils::fontSizeForSize(24));
    if (!secondRowLabel_) {
        return false;
    }
    // Kept alive until it joins the button, which may happen only after the base has built its label.
    secondRowLabel_->retain();
    bool built = initWithBackground(size, "", ZQWidgetPictures::spriteOf(file, size));
    if (built) {
        addChild(secondRowLabel_, 1);
        fitAndPlaceLabel();
    }
    // Balances the retain above on both outcomes; after a successful build the button holds the
    // label as its child.
    secondRowLabel_->release();
    return built;
}

void ZQTwoRowBtn::setSecondRowFont(const std::string& fontFile, float fontSize) {
    secondRowLabel_->setFontName(fontFile);
    secondRowLabel_->setFontSize(fontSize);
    fitAndPlaceLabel();
}

void ZQTwoRowBtn::setSecondRowText(const std::string& text) {
    secondRowLabel_->setString(text);
    fitAndPlaceLabel();
}

void ZQTwoRowBtn::placeLabels() {
    // A layout asked for before the second label is attached is left to the base, which places its
    // own label alone.
    if (!secondRowLabel_ || !secondRowLabel_->getParent()) {
        ZQBtn::placeLabels();
        return;
    }
    secondRowLabel_->sizeToFit();
    float blockHeight = ZQUtils::getHeight(label_) + ZQUtils::getHeight(secondRowLabel_);
    // In a button 100 high with rows of 30 and 20, the block is 50 high and starts at 25: the
    // second row fills 25 to 45, the first 45 to 75.
    float bottom = (ZQUtils::getHeight(this) - blockHeight) / 2;
    ZQUtils::setY(secondRowLabel_, bottom);
    ZQUtils::setNodeAboveNode(secondRowLabel_, label_, 0);
    ZQUtils::setHCenter(this, label_);
    ZQUtils::setHCenter(this, secondRowLabel_);
}

void ZQTwoRowBtn::runLoadingAnimation() {
    ZQBtn::runLoadingAnimation();
    secondRowLabel_->setVisible(false);
}

void ZQTwoRowBtn::endLoadingAnimation() {
    ZQBtn::endLoadingAnimation();
    secondRowLabel_->setVisible(true);
}
