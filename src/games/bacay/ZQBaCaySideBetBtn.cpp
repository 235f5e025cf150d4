/*
 * Draws a round bet button and switches its look. initWithColourDisc stacks the two discs and the
 * label; afterwards applyLook picks the disc to show and updateBet writes the amount. Both use the
 * child nodes unchecked, so they must follow a successful init.
 */
#include "games/bacay/ZQBaCaySideBetBtn.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

namespace {

constexpr const char* kWhiteDiscFile = "icon/white_circle.png";
constexpr const char* kFont = "fonts/MyriadPro-BoldCondIt.otf";

}  // namespace

bool ZQBaCaySideBetBtn::initWithColourDisc(const std::string& colourDiscFile) {
    if (!YWNode::init()) return false;
    const float side = ZQViewUtils::sizeForMinScale(40);
    setContentSize(engine::Size(side, side));
    colourDiscFile_ = colourDiscFile;
    colourDisc_ = ZQWidgetPictures::spriteOf(colourDiscFile, getContentSize());
    whiteDisc_ = ZQWidgetPictures::spriteOf(kWhiteDiscFile, getContentSize());
    amountLbl_ = YWLabel::createWithTTF("", kFont, ZQViewUtils::fontSizeForSize(20));
    if (!colourDisc_ || !whiteDisc_ || !amountLbl_) return false;
    addChild(colourDisc_);
    addChild(whiteDisc_);
    amountLbl_->sizeToFit();
    ZQUtils::setHCenter(this, amountLbl_);
    ZQUtils::setVCenter(this, amountLbl_);
    addChild(amountLbl_);
    return true;
}

void ZQBaCaySideBetBtn::updateBet(int64_t bet) {
    bet_ = bet;
    amountLbl_->setString(ZQUtils::formatMoneyCompact(bet));
    // The new text may have another width, so the label is fitted again before it is centred;
    // centring first would use the old size.
    amountLbl_->sizeToFit();
    ZQUtils::setHCenter(this, amountLbl_);
    ZQUtils::setVCenter(this, amountLbl_);
}

void ZQBaCaySideBetBtn::setTextColour(bool black) {
    const uint8_t level = black ? 0 : 255;
    amountLbl_->setTextColor(engine::Color4B(level, level, level, 255));
}

// The rows stand in the order of SharedLook, whose value is the index: WON is 3, the fourth row,
// with black text and the white disc tinted 255, 254, 0. A new enum value needs its row at the
// same place.
const ZQBaCaySideBetBtn::Look& ZQBaCaySideBetBtn::sharedLook(SharedLook which) {
    // shown, enabled, black text, colour disc, its opacity, white disc tint
    static const std::array<Look, 5> looks = {{
        {true, true, false, true, 255, 255, 255, 255},
        {true, false, true, false, 255, 0, 253, 255},
        {false, false, false, false, 0, 0, 0, 0},
        {true, false, true, false, 255, 255, 254, 0},
        {true, false, false, false, 255, 119, 16, 62},
    }};
    return looks[static_cast<size_t>(which)];
}

void ZQBaCaySideBetBtn::applyLook(const Look& look) {
    setIsEnable(look.enabled);
    setVisible(look.shown);
    // The text colour and the discs stay as they were, so the zeros of a hidden row are not
    // applied. The next shown row sets them again.
    if (!look.shown) return;
    setTextColour(look.blackText);
    colourDisc_->setVisible(look.colourDisc);
    whiteDisc_->setVisible(!look.colourDisc);
    // The opacity counts only for the coloured disc and the tint only for the white one; the row's
    // values for the other disc are ignored.
    if (look.colourDisc) {
        colourDisc_->setImage(colourDiscFile_);
        colourDisc_->setContentSize(getContentSize());
        colourDisc_->setOpacity(look.colourOpacity);
    } else {
        whiteDisc_->setColor(engine::Color3B(look.tintRed, look.tintGreen, look.tintBlue));
    }
}
