/*
 * Lays out a tier picture, a currency icon and an animated amount in one of two forms fixed at
 * creation. Both update paths set the look, start the amount's animation and then choose the icon.
 * The view is the label's delegate, and didChangePosition refits the text beside the icon.
 */
#include "games/slots/ZQPokerSlotJackpotView.h"

#include "engine/scene/Creation.h"
#include "engine/ui/CreateWith.h"
#include "games/slots/ZQSlotGame.h"
#include "games/slots/ZQSlotLayout.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQMoneyLabel.h"

namespace {

struct TierLook {
    const char* tier;
    const char* picture;
    engine::Color4B colour;
};

// The table is static, so the returned reference stays valid. Its last row doubles as the
// fallback, which makes the order of the rows matter.
const TierLook& lookOf(const std::string& tier) {
    static const TierLook looks[] = {
        {"rapid", "icon/game/emerald_jackpot_bg.png", engine::Color4B(0, 255, 0, 255)},
        {"major", "icon/game/ruby_jackpot_bg.png", engine::Color4B(255, 0, 0, 255)},
        {"mega", "icon/game/diamond_jackpot_bg.png", engine::Color4B(244, 0, 255, 255)},
    };
    for (const TierLook& look : looks) {
        if (tier == look.tier) return look;
    }
    return looks[2];
}

// Only "test_money" has an icon of its own; every other currency type, the empty one included,
// gets the money icon.
const char* iconOf(const std::string& currencyType) {
    return currencyType == "test_money" ? "icon/test_money_icon.png" : "icon/money_icon.png";
}

}  // namespace

ZQPokerSlotJackpotView* ZQPokerSlotJackpotView::create() {
    return engine::createInitialised<ZQPokerSlotJackpotView>();
}

ZQPokerSlotJackpotView* ZQPokerSlotJackpotView::createToDisplay(const std::string& tier) {
    return engine::createWith<ZQPokerSlotJackpotView>(
        [&](ZQPokerSlotJackpotView* view) { return view->initToDisplay(tier); });
}

bool ZQPokerSlotJackpotView::init() {
    return initWithForm(false);
}

bool ZQPokerSlotJackpotView::initToDisplay(const std::string& tier) {
    if (!initWithForm(true)) return false;
    // Gives the tile its tier, an amount of 0 and the money icon until the first real update.
    updateToDisplay(tier, 0, "money");
    return true;
}

// The bar form takes the top bar's width ratio, as the bar itself does; the tile form follows the
// tile's vertical ratio.
float ZQPokerSlotJackpotView::length(float value) const {
    return isTileForm_ ? ZQViewUtils::sizeForYSize(value) : ZQViewUtils::sizeForXSize(value);
}

bool ZQPokerSlotJackpotView::initWithForm(bool tileForm) {
    if (!YWNode::init()) return false;
    // Must come before the first call of length(), which picks its ratio by this flag.
    isTileForm_ = tileForm;
    setContentSize(tileForm ? engine::Size(length(260), length(74)) : engine::Size(length(259), length(81)));
    tierShown_ = "rapid";
    background_ = ZQSlotPictures::sprite(lookOf(tierShown_).picture, getContentSize(), true);
    const float iconSide = length(tileForm ? 25 : 40);
    currencyIcon_ = ZQSlotPictures::sprite("icon/test_money_icon.png", engine::Size(iconSide, iconSide));
    moneyLbl_ = ZQMoneyLabel::createWithTTF(tileForm ? "0" : "12220", "fonts/MyriadPro-BoldCond.otf",
                                           tileForm ? length(22) : ZQViewUtils::fontSizeForSize(30));
    if (!background_ || !currencyIcon_ || !moneyLbl_) return false;
    addChild(background_);
    ZQUtils::setPaddingTop(this, currencyIcon_, length(10));
    ZQUtils::setX(currencyIcon_, length(tileForm ? 75 : 80));
    addChild(currencyIcon_);
    moneyLbl_->setDelegate(this);
    moneyLbl_->setName("jackpot_amount");
    moneyLbl_->setTextColor(lookOf(tierShown_).colour);
    moneyLbl_->sizeToFit();
    ZQUtils::setPaddingTop(this, moneyLbl_, length(tileForm ? 6 : 12));
    // These are starting positions: the tile sets the amount to the right of the icon, the bar
    // sets it 20 units from the right edge. didChangePosition later places both forms beside the
    // icon.
    if (tileForm) {
        ZQUtils::setNodeToTheRightOfNode(currencyIcon_, moneyLbl_, ZQViewUtils::sizeForXSize(10));
    } else {
        ZQUtils::setPaddingRight(this, moneyLbl_, length(20));
    }
    addChild(moneyLbl_);
    return true;
}

void ZQPokerSlotJackpotView::showTier(const std::string& tier) {
    const TierLook& look = lookOf(tier);
    // Keeps the tier of the look found, not the argument, so an unknown tier is reported by
    // getTierShown as "mega".
    tierShown_ = look.tier;
    ZQSlotPictures::setPicture(background_, look.picture, true);
    moneyLbl_->setTextColor(look.colour);
}

void ZQPokerSlotJackpotView::showCurrency(const std::string& currencyType) {
    ZQSlotPictures::setPicture(currencyIcon_, iconOf(currencyType));
}

// Without a chip value equal to the bet, the look of the last update stays.
void ZQPokerSlotJackpotView::updateData(ZQSlotGame* game) {
    if (!game) return;
    const Tier tier = tierOf(game);
    // Only the picture and colour depend on a match; the amount and the currency are refreshed
    // either way.
    if (tier.matched) showTier(tier.name);
    moneyLbl_->runAnimation(tier.amount);
    showCurrency(game->getCurrencyType());
}

void ZQPokerSlotJackpotView::updateToDisplay(const std::string& tier, int64_t amount, const std::string& currencyType) {
    showTier(tier);
    moneyLbl_->runAnimation(amount);
    showCurrency(currencyType);
}

// The amount stands beside the icon and shrinks rather than leave the picture.
void ZQPokerSlotJackpotView::didChangePosition(ZQMoneyLabel*) {
    // Measured first, so that the width fitted below is that of the current text.
    moneyLbl_->sizeToFit();
    const float gap = ZQViewUtils::sizeForXSize(10);
    const float x = ZQUtils::getMaxX(currencyIcon_) + gap;
    // In the bar form, in design units, the icon ends at 80 + 40 = 120, the amount starts at 130
    // and has 259 - 130 - 8 = 121 left.
    const float room = getContentSize().width - x - length(8);
    ZQSlotLayout::fitWidth(moneyLbl_, room);
    const float top = isTileForm_ ? ZQViewUtils::sizeForYSize(8) : length(12);
    ZQUtils::setX(moneyLbl_, x);
    // Y counts from the bottom, so the scaled height is subtracted; the top edge then keeps its
    // distance even when a long amount has shrunk.
    ZQUtils::setY(moneyLbl_, getContentSize().height - top - moneyLbl_->getContentSize().height * moneyLbl_->getScaleY());
}
