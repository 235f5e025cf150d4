/*
 * Builds and fills a table row for a store product. init lays down the money icon, separator,
 * empty label and button, updateView gives the row its product, and a tap on the button passes the
 * stored code to the buy handler.
 */
#include "shop/topup/ZQIAPCell.h"

#include "shop/ZQShopViews.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

using engine::Size;

namespace {
// Scales a design width to the screen; the x positions below are in design units.
float x(float design) { return ZQViewUtils::sizeForXSize(design); }
}  // namespace

ZQIAPCell* ZQIAPCell::create(const Size& size) {
    return engine::createInitialised<ZQIAPCell>(size);
}

bool ZQIAPCell::init(const Size& size) {
    if (!engine::TableViewCell::init()) return false;
    setContentSize(size);
    YWSprite* icon = ZQWidgetPictures::spriteOf(ZQShopViews::kMoneyIconFile, Size(x(30), x(30)));
    gemLabel_ = ZQShopViews::createLabel("", ZQShopViews::kCondFont, 34);
    buyBtn_ = ZQShopViews::createButton(ZQShopViews::buttonSize(137, 56), "", "icon/green_btn.png", 32,
                                        ZQBtnTypeShrink, nullptr);
    YWSprite* separator = ZQWidgetPictures::spriteOf(ZQShopViews::kGlowSeparatorFile, Size(x(452), x(23)));
    // Tested before the first addChild, so a row with a part missing is refused whole.
    if (!icon || !gemLabel_ || !buyBtn_ || !separator) return false;
    ZQUtils::setHCenter(this, separator);
    addChild(separator);
    ZQUtils::setX(icon, x(387));
    ZQUtils::setVCenter(this, icon);
    addChild(icon);
    addChild(gemLabel_);
    addChild(buyBtn_);
    // The button is created with a null handler; this tap listener is what reaches buyPressed.
    ZQUtils::addTapForNode(buyBtn_, engine::Director::getInstance()->getEventDispatcher(),
                           [this](engine::Touch* touch, engine::Event* event) { return buyPressed(touch, event); });
    return true;
}

void ZQIAPCell::updateView(const std::string& code, const std::string& priceText, int64_t gem) {
    code_ = code;
    ZQShopViews::setLabelText(gemLabel_, ZQUtils::formatWithComma(gem));
    // Centring follows the new text, because the label's height can change with it.
    ZQUtils::setVCenter(this, gemLabel_);
    ZQUtils::setX(gemLabel_, x(433));
    buyBtn_->setText(priceText);
    ZQShopViews::setButtonFont(buyBtn_, ZQShopViews::kButtonFont, 32);
    ZQUtils::setX(buyBtn_, x(604));
    ZQUtils::setVCenter(this, buyBtn_);
}

bool ZQIAPCell::buyPressed(engine::Touch*, engine::Event*) {
    // An empty std::function throws when called, and a row without a code has nothing to buy, so
    // both are tested first.
    if (buyHandler_ && !code_.empty()) buyHandler_(code_);
    return true;
}
