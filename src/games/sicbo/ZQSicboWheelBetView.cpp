/*
 * Draws one betting cell: a border picture, a short text worked out from the bet code, and a chip
 * for the stake in the centre. The chip is created with the cell and kept hidden; setBet shows,
 * relabels or hides it, while setHighlight swaps the border picture. The two do not touch each
 * other's state, so a cell can be lit with or without a stake.
 */
#include "games/sicbo/ZQSicboWheelBetView.h"

#include "engine/scene/Creation.h"
#include "games/sicbo/ZQSicboGame.h"
#include "games/common/ZQSicboLabels.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQGameManager.h"
#include "table/ZQRouletteBigChipView.h"
#include "util/ZQSoundUtils.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include <cmath>

ZQSicboWheelBetView* ZQSicboWheelBetView::create(const engine::Size& size, const std::string& code) {
    return engine::createInitialised<ZQSicboWheelBetView>(size, code);
}

// Examples: pair_3 gives "3-3", tri_3 gives "3-3-3" and sum_11 gives "11". The whole-code names
// are tested first because any_triplet also contains an underscore and would otherwise be split.
std::string ZQSicboWheelBetView::textOf(const std::string& code) {
    if (code == "tai") return "TÀI";
    if (code == "xiu") return "XỈU";
    if (code == "any_triplet") return "Bất kỳ";
    const size_t split = code.find('_');
    if (split == std::string::npos) return code;
    const std::string kind = code.substr(0, split);
    const std::string face = code.substr(split + 1);
    if (kind == "pair") return face + "-" + face;
    if (kind == "tri") return face + "-" + face + "-" + face;
    if (kind == "sum" || kind == "one") return face;
    // "groupA_B"
    if (kind.size() > 5) return kind.substr(5) + "-" + face;
    return code;
}

bool ZQSicboWheelBetView::init(const engine::Size& size, const std::string& code) {
    if (!YWNode::init()) return false;
    code_ = code;
    setName(code);
    setContentSize(size);
    // borderFileFor reads the content size, so the size has to be set before this call.
    borderFile_ = borderFileFor(false);
    borderSprite_ = ZQWidgetPictures::spriteOf(borderFile_, size);
    YWLabel* text = ZQSicboLabels::fitted(textOf(code), ZQSicboLabels::kBold, 36);
    ZQSicboLabels::shrinkToFit(text, size.width * 0.9f, size.height * 0.9f);
    const float chipSide = ZQViewUtils::sizeForXSize(64);
    chipView_ = ZQRouletteBigChipView::create(engine::Size(chipSide, chipSide), 0, "icon/game/chip_text_blue.png");
    // setHighlight and setBet use these two without a null check, so init must fail when either is
    // missing.
    if (!borderSprite_ || !chipView_) return false;
    addChild(borderSprite_);
    addChild(text);
    ZQUtils::setHCenter(this, text);
    ZQUtils::setVCenter(this, text);
    addChild(chipView_);
    ZQUtils::setHCenter(this, chipView_);
    ZQUtils::setVCenter(this, chipView_);
    chipView_->setVisible(false);
    return true;
}

std::string ZQSicboWheelBetView::borderFileFor(bool highlighted) const {
    // Scaled widths are floats, so they are compared with a tolerance of half a unit. A width
    // other than the scaled 88 takes the 115 picture.
    const bool narrow = std::fabs(getContentSize().width - ZQViewUtils::sizeForXSize(88)) < 0.5f;
    return std::string(highlighted ? "icon/overlay_green_border_" : "icon/green_border_") + (narrow ? "88" : "115") +
           ".png";
}

void ZQSicboWheelBetView::setHighlight(bool on) {
    isHighlighted_ = on;
    borderFile_ = borderFileFor(on);
    ZQUtils::setImage(borderSprite_, borderFile_);
}

void ZQSicboWheelBetView::setBet(int64_t amount) {
    if (amount == 0) {
        chipView_->setVisible(false);
        return;
    }
    chipView_->setVisible(true);
    std::string picture = "icon/game/chip_gold.png";
    if (!ZQSoundUtils::getInstance()->isGeoTarget()) {
        auto* money = dynamic_cast<ZQSicboGame*>(ZQGameManager::getInstance()->getMinigame("sicbo", "money"));
        // The cast gives null when there is no such model or it has another type; the gold chip
        // then stays.
        if (money) picture = money->getChipFileNameFromBetAmount(amount);
    }
    chipView_->getChipSprite()->setImageUrlWithPath(picture);
    YWLabel* label = chipView_->getAmountLbl();
    label->setString(ZQUtils::formatNumberCompact(amount));
    label->sizeToFit();
    // The new text may have another width, so it is centred again.
    ZQUtils::setHCenter(chipView_, label);
    ZQUtils::setVCenter(chipView_, label);
}
