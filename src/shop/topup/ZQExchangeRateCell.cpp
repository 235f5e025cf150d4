/*
 * Lays out a row of the card rates once and refills it for each row it is used for. init creates
 * two empty labels, the money icon and a separator along the bottom edge; updateView then writes
 * both texts and can run again on the same cell.
 */
#include "shop/topup/ZQExchangeRateCell.h"

#include "shop/ZQShopViews.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"

using engine::Size;

ZQExchangeRateCell* ZQExchangeRateCell::create(const Size& size) {
    return engine::createInitialised<ZQExchangeRateCell>(size);
}

bool ZQExchangeRateCell::init(const Size& size) {
    if (!engine::TableViewCell::init()) return false;
    setContentSize(size);
    valueLabel_ = ZQShopViews::createLabel("", ZQShopViews::kCondFont, 36);
    moneyLabel_ = ZQShopViews::createLabel("", ZQShopViews::kCondFont, 36);
    const float side = ZQViewUtils::sizeForXSize(36);
    YWSprite* icon = ZQWidgetPictures::spriteOf(ZQShopViews::kMoneyIconFile, Size(side, side));
    YWSprite* separator = ZQWidgetPictures::spriteOf(
        ZQShopViews::kGlowSeparatorFile, Size(ZQViewUtils::sizeForXSize(452), ZQViewUtils::sizeForXSize(23)));
    // Nothing is added until all four parts exist, so updateView can use both labels unchecked
    // after a successful init.
    if (!valueLabel_ || !moneyLabel_ || !icon || !separator) return false;
    ZQUtils::setX(icon, ZQViewUtils::sizeForXSize(610));
    ZQUtils::setVCenter(this, icon);
    ZQUtils::setHCenter(this, separator);
    ZQUtils::setY(separator, 0);
    addChild(separator);
    addChild(icon);
    addChild(valueLabel_);
    addChild(moneyLabel_);
    return true;
}

void ZQExchangeRateCell::updateView(const std::string& purchaseCode, int64_t money) {
    ZQShopViews::setLabelText(valueLabel_, ZQUtils::vndMoneyFromCardCode(purchaseCode));
    // The left edges are fixed so that the columns line up from row to row, whatever the length of
    // the text. The vertical centring is repeated because it depends on the label's new size.
    ZQUtils::setX(valueLabel_, ZQViewUtils::sizeForXSize(362));
    ZQUtils::setVCenter(this, valueLabel_);
    ZQShopViews::setLabelText(moneyLabel_, ZQUtils::formatMoney(money));
    ZQUtils::setX(moneyLabel_, ZQViewUtils::sizeForXSize(644));
    ZQUtils::setVCenter(this, moneyLabel_);
}
