/*
 * Gives lobby bars their size and background, and places their labels.
 */
#include "lobby/ZQLobbyBar.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

bool ZQLobbyBar::initBar(float width, const char* backgroundFile) {
    if (!YWNode::init()) return false;
    const engine::Size size(width, ZQViewUtils::sizeForYSize(kDesignHeight));
    setContentSize(size);
    // A picture that cannot be made does not fail the bar; it just has no background.
    if (YWSprite* background = ZQWidgetPictures::spriteOf(backgroundFile, size)) addChild(background);
    return true;
}

void ZQLobbyBar::setLabelText(YWLabel* label, const std::string& text, float designX) {
    label->setString(text);
    // Fitted before centring, which depends on the label's size.
    label->sizeToFit();
    ZQUtils::setX(label, ZQViewUtils::sizeForXSize(designX));
    ZQUtils::setVCenter(this, label);
}
