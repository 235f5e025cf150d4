/*
 * Draws one payment card offer as a tile: a picture with a value and a price over it. init creates
 * the three parts once with empty texts, and updateView fills them from an offer's JSON, so it
 * must run after a successful init.
 */
#include "shop/cashout/ZQPaymentCardView.h"

#include "shop/ZQShopViews.h"
#include "shop/cashout/ZQPaymentCardsView.h"

#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "net/ZQServerConfig.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQWidgetPictures.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

using engine::Size;

namespace {
// The height at which the tile's numbers apply unscaled. A tile 133.5 high has scale 0.5, so its
// picture is 108.5 by 133.5; the tile's width does not affect the scale.
constexpr float kDesignHeight = 267;
}  // namespace

ZQPaymentCardView* ZQPaymentCardView::create(const Size& size) {
    return engine::createInitialised<ZQPaymentCardView>(size);
}

bool ZQPaymentCardView::init(const Size& size) {
    if (!YWNode::init()) return false;
    setContentSize(size);
    // Everything in the tile scales with the tile.
    scale_ = size.height / kDesignHeight;
    picture_ = ZQWidgetPictures::spriteOf("icon/gray_default.png", Size(217 * scale_, 267 * scale_));
    valueLabel_ = YWLabel::createWithTTF("", ZQShopViews::kSemiboldFont, 24 * scale_);
    priceLabel_ = YWLabel::createWithTTF("", ZQShopViews::kButtonFont, 30 * scale_);
    if (!picture_ || !valueLabel_ || !priceLabel_) return false;
    // The picture is wider than the tile and overhangs both sides alike.
    ZQUtils::setHCenter(this, picture_);
    addChild(picture_);
    addChild(valueLabel_);
    addChild(priceLabel_);
    return true;
}

void ZQPaymentCardView::updateView(const nlohmann::json& offer) {
    const ZQPaymentCardsView::CardCode code =
        ZQPaymentCardsView::readCardCode(ZQJson::getString(offer, "card_code"));
    ZQShopViews::setLabelText(priceLabel_, ZQJson::getString(offer, "money_format"));
    ZQUtils::setPosition(priceLabel_, 70 * scale_, 45 * scale_);
    // The code holds the value in thousands, so "50" reads "50.000 VNĐ".
    ZQShopViews::setLabelText(valueLabel_, code.thousands + ".000 VNĐ");
    // Centred after the text is set, since the label's width changes with it.
    ZQUtils::setHCenter(this, valueLabel_);
    // Telco cards carry their value higher: at scale 0.5 the y is 48, against 40 for other kinds.
    ZQUtils::setY(valueLabel_, (code.isTelco() ? 96 : 80) * scale_);
    // The kind names a packaged picture only when it is a plain word.
    if (code.hasPlainKind()) {
        picture_->setImageUrl(ZQServerConfig::getHttpBaseUrl() + "/icon/" + code.kind + "_card.png");
    }
    ZQUtils::setHCenter(this, picture_);
}
