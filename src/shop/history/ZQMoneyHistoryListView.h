#pragma once

#include "kit/YWNode.h"
#include "widgets/ZQRefreshableList.h"

#include <cstdint>
#include <set>

class ZQJsonResponse;

enum ZQMoneyHistoryViewState {
    ZQMoneyHistoryViewStatePurchase = 0,  // top-ups, "get_purchase_history"
    ZQMoneyHistoryViewStatePayment = 1,   // redemptions, "get_payment_history"
};

// One tab of the money history: its column headings over a refreshable list that pages by 30. In the
// redemption list a tap refunds a waiting redemption at once; the answer is applied to the row of
// that payment id, whichever cell shows it by then.
class ZQMoneyHistoryListView : public YWNode {
public:
    static constexpr int32_t kPageSize = 30;

    static ZQMoneyHistoryListView* create(ZQMoneyHistoryViewState state);
    bool init(ZQMoneyHistoryViewState state);
    using YWNode::init;

    // Sends the refund of a redemption unless one of it waits for its answer.
    void cashBackMoney(int32_t paymentId);
    bool isRefunding(int32_t paymentId) const { return refunding_.count(paymentId) != 0; }

    // The answers to a first page and to a further page.
    void getRequestCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);
    void getLoadingMoreRequestCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response);

    ZQMoneyHistoryViewState getState() const { return state_; }
    ZQRefreshableList* getList() const { return list_; }

private:
    bool buildHeadings();
    void sendPage(const ZQRefreshableList::Page& page);
    void cashBackMoneyCallback(int32_t paymentId, ZQJsonResponse* response);

    ZQMoneyHistoryViewState state_ = ZQMoneyHistoryViewStatePurchase;
    ZQRefreshableList* list_ = nullptr;
    std::set<int32_t> refunding_;
};
