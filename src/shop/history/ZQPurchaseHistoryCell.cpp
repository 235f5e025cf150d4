/*
 * Shows one top-up in a table row with three columns. updateView turns the row's purchase type
 * into display text through typeText, and detailText then picks the last column by that text, not
 * by the raw type. For example, "appvn" becomes "Thẻ cào", which sends the card code through
 * cardDetailText.
 */
#include "shop/history/ZQPurchaseHistoryCell.h"

#include "shop/ZQShopViews.h"

#include "util/ZQJson.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

namespace {
// Both texts are shown to the player and also compared in detailText, so typeText and detailText
// must share these constants.
constexpr const char* kSignUp = "Đăng ký";
constexpr const char* kScratchCard = "Thẻ cào";
// Design x where the row's separator ends; the detail column stops there.
constexpr float kRowDesignRight = 1021;
}  // namespace

ZQPurchaseHistoryCell* ZQPurchaseHistoryCell::create(const engine::Size& size) {
    return engine::createInitialised<ZQPurchaseHistoryCell>(size);
}

bool ZQPurchaseHistoryCell::init(const engine::Size& size) {
    if (!engine::TableViewCell::init()) return false;
    setContentSize(size);
    if (!ZQShopViews::addHistorySeparator(this)) return false;
    timeLabel_ = ZQShopViews::addHistoryLabel(this);
    typeLabel_ = ZQShopViews::addHistoryLabel(this);
    detailLabel_ = ZQShopViews::addHistoryLabel(this);
    return timeLabel_ && typeLabel_ && detailLabel_;
}

// A type not listed here is shown as the server wrote it.
std::string ZQPurchaseHistoryCell::typeText(const std::string& purchaseType) {
    if (purchaseType == "start_game") return kSignUp;
    if (purchaseType == "appvn" || purchaseType == "paybnb" || purchaseType == "payhub") return kScratchCard;
    return purchaseType;
}

std::string ZQPurchaseHistoryCell::detailText(const std::string& type, const std::string& cardCode) {
    // A std::string compared with a C string compares the characters, so this matches by content
    // and not by address.
    if (type == kScratchCard) return ZQShopViews::cardDetailText(cardCode);
    if (type == kSignUp) return kSignUp;
    return cardCode;
}

// The columns adjoin at design x 470 and 748, so moving one edge means changing it in two calls.
void ZQPurchaseHistoryCell::updateView(const nlohmann::json& row) {
    const std::string type = typeText(ZQJson::getString(row, "purchase_type"));
    ZQShopViews::setHistoryLabel(timeLabel_, ZQShopViews::historyTimeText(ZQJson::getString(row, "created_at")), 145, 470);
    ZQShopViews::setHistoryLabel(typeLabel_, type, 470, 748);
    ZQShopViews::setHistoryLabel(detailLabel_, detailText(type, ZQJson::getString(row, "card_code")), 748,
                                 kRowDesignRight);
}
