/*
 * Shows one redemption in a table row and offers its refund while it waits. init builds the labels
 * and the button once, and updateView then fills them from a row and remembers its id. A tap hands
 * that id to refundHandler_, so the cell sends nothing itself; cashBackMoneyCallback later applies
 * the answer. Both updateView and the callback go through showStatus, which keeps the status text
 * and the button's visibility in agreement.
 */
#include "shop/history/ZQPaymentHistoryCell.h"

#include "shop/ZQShopViews.h"

#include "net/ZQJsonResponse.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/Creation.h"
#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>

namespace {
// Design x of the refund button's left edge; the status column stops there.
constexpr float kRefundDesignX = 876;
}  // namespace

ZQPaymentHistoryCell* ZQPaymentHistoryCell::create(const engine::Size& size) {
    return engine::createInitialised<ZQPaymentHistoryCell>(size);
}

bool ZQPaymentHistoryCell::init(const engine::Size& size) {
    if (!engine::TableViewCell::init()) return false;
    setContentSize(size);
    if (!ZQShopViews::addHistorySeparator(this)) return false;
    timeLabel_ = ZQShopViews::addHistoryLabel(this);
    detailLabel_ = ZQShopViews::addHistoryLabel(this);
    statusLabel_ = ZQShopViews::addHistoryLabel(this);
    // Width and height both go through sizeForXSize, so the button doesn't stretch when the
    // screen's two scales differ.
    refundBtn_ = ZQShopViews::createButton(engine::Size(ZQViewUtils::sizeForXSize(180), ZQViewUtils::sizeForXSize(55)),
                                           "HOÀN LẠI GEM", "icon/green_btn.png", 26, ZQBtnTypeShrink, nullptr);
    if (!timeLabel_ || !detailLabel_ || !statusLabel_ || !refundBtn_) return false;
    ZQUtils::setPosition(refundBtn_, ZQViewUtils::sizeForXSize(kRefundDesignX), ZQViewUtils::sizeForYSize(4));
    addChild(refundBtn_);
    ZQUtils::addTapForNodeInScrollView(refundBtn_, engine::Director::getInstance()->getEventDispatcher(),
                                       [this](engine::Touch* touch, engine::Event* event) {
                                           return cashBackPressed(touch, event);
                                       });
    return true;
}

// Any status other than the two named ones, an empty one included, reads as a request already
// sent. isWaiting draws the same line, so a new final status must be added to both.
std::string ZQPaymentHistoryCell::statusText(const std::string& status) {
    if (status == "claimed") return "Đã nhận";
    if (status == "declined") return "Đã bị từ chối";
    return "Đã gửi yêu cầu";
}

bool ZQPaymentHistoryCell::isWaiting(const std::string& status) { return status != "claimed" && status != "declined"; }

// Has to reset whatever an earlier row left behind, the button's loading state included, because a
// cell can be filled more than once.
void ZQPaymentHistoryCell::updateView(const nlohmann::json& row, bool refunding) {
    paymentId_ = ZQJson::getInt(row, "id");
    ZQShopViews::setHistoryLabel(timeLabel_, ZQShopViews::historyTimeText(ZQJson::getString(row, "created_at")), 160, 370);
    const bool card = ZQJson::getString(row, "payment_type") == "card";
    // A payment that isn't a card gets an empty text, which also clears the detail of the previous
    // row.
    ZQShopViews::setHistoryLabel(detailLabel_,
                                 card ? ZQShopViews::cardDetailText(ZQJson::getString(row, "card_code")) : "", 370,
                                 650);
    showStatus(ZQJson::getString(row, "status"));
    // The loading state is compared first, so refilling a row neither restarts a running animation
    // nor ends one that never began.
    if (refunding && !refundBtn_->getIsLoading()) refundBtn_->runLoadingAnimation();
    if (!refunding && refundBtn_->getIsLoading()) refundBtn_->endLoadingAnimation();
}

bool ZQPaymentHistoryCell::cashBackPressed(engine::Touch*, engine::Event*) {
    // paymentId_ is 0 until updateView has run, so a tap on an unfilled cell asks for nothing.
    if (paymentId_ > 0 && refundHandler_) refundHandler_(paymentId_);
    return true;
}

void ZQPaymentHistoryCell::cashBackMoneyCallback(ZQJsonResponse* response) {
    if (refundBtn_->getIsLoading()) refundBtn_->endLoadingAnimation();
    // A null or failed answer leaves the status alone, and the button stays for another try.
    // Success shows "claimed", which also hides the button.
    if (response && response->isSuccess()) showStatus("claimed");
}

void ZQPaymentHistoryCell::showStatus(const std::string& status) {
    ZQShopViews::setHistoryLabel(statusLabel_, statusText(status), 650, kRefundDesignX);
    refundBtn_->setVisible(isWaiting(status));
}
