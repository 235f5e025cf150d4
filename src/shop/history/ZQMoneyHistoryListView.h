#pragma once

#include "kit/YWNode.h"
#include "widgets/ZQDialogViewDelegate.h"

#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <set>

class ZQDialogView;
class ZQJsonResponse;
class ZQRefreshableList;

enum ZQMoneyHistoryViewState {
    ZQMoneyHistoryViewStatePurchase = 0,  // top-ups, "get_purchase_history"
    ZQMoneyHistoryViewStatePayment = 1,   // redemptions, "get_payment_history"
};

// One tab of the money history: its column headings over a refreshable list that pages by 30. In the
// redemption list a waiting redemption can be refunded after a confirmation; the answer is applied to
// the row of that payment id, whichever cell shows it by then.
class ZQMoneyHistoryListView : public YWNode, public ZQDialogViewDelegate {
public:
    static constexpr int32_t kPageSize = 30;
    static constexpr const char* kRefundPurpose = "refund_confirm";

    static ZQMoneyHistoryListView* create(ZQMoneyHistoryViewState state);
    bool init(ZQMoneyHistoryViewState state);
    using YWNode::init;
    ~ZQMoneyHistoryListView() override;

    // Asks to confirm the refund of a waiting redemption.
    void askRefund(int32_t paymentId);
    void didPressOk(ZQDialogView* dialog) override;
    bool isRefunding(int32_t paymentId) const { return refunding_.count(paymentId) != 0; }

    ZQMoneyHistoryViewState getState() const { return state_; }
    ZQRefreshableList* getList() const { return list_; }
    ZQDialogView* getRefundConfirmation() const { return refundConfirmation_.get(); }

private:
    bool buildHeadings();
    void sendPage(int32_t limit, int32_t offset, const std::function<void(ZQJsonResponse*)>& reply);
    void cashBackMoney(int32_t paymentId);
    void cashBackMoneyCallback(int32_t paymentId, ZQJsonResponse* response);

    ZQMoneyHistoryViewState state_ = ZQMoneyHistoryViewStatePurchase;
    ZQRefreshableList* list_ = nullptr;
    engine::RefPtr<ZQDialogView> refundConfirmation_;
    int32_t confirmingPaymentId_ = 0;
    std::set<int32_t> refunding_;
};
