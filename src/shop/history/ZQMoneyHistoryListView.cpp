/*
 * Shows a paged list of either purchases or payments, as chosen by state_. The refreshable list
 * drives it: it asks for pages through sendPage, gets the answers through takeAnswer and has its
 * rows drawn by the cell maker. Refunds run beside the paging, with refunding_ holding the payment
 * ids whose answer is still awaited. Cells are recycled, so a refund is tied to its payment id and
 * never to a cell.
 */
#include "shop/history/ZQMoneyHistoryListView.h"

#include "shop/ZQShopViews.h"
#include "shop/history/ZQPaymentHistoryCell.h"
#include "shop/history/ZQPurchaseHistoryCell.h"

#include "kit/YWLabel.h"
#include "net/ZQJsonResponse.h"
#include "net/ZQSocketClient.h"
#include "screen/ZQMessageManager.h"
#include "util/ZQJson.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/scene/Creation.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

using engine::Size;
using nlohmann::json;

ZQMoneyHistoryListView* ZQMoneyHistoryListView::create(ZQMoneyHistoryViewState state) {
    return engine::createInitialised<ZQMoneyHistoryListView>(state);
}

bool ZQMoneyHistoryListView::init(ZQMoneyHistoryViewState state) {
    if (!YWNode::init()) return false;
    // Must be set before buildHeadings, which picks its columns by it.
    state_ = state;
    setContentSize(Size(ZQViewUtils::sizeForXSize(1136), ZQViewUtils::sizeForYSize(400)));
    if (!buildHeadings()) return false;
    list_ = ZQRefreshableList::create(Size(ZQViewUtils::sizeForXSize(1136), ZQViewUtils::sizeForYSize(340)));
    if (!list_) return false;
    list_->setPageSize(kPageSize);
    list_->setLoadsFurtherPages(true);
    list_->setEmptyText("Không có giao dịch.");
    list_->setFixedRowHeight(ZQViewUtils::sizeForXSize(64));
    list_->setCellMaker([this](engine::TableViewCell* recycled, const Size& size, const json& row,
                               ssize_t) -> engine::TableViewCell* {
        // state_ does not change after init, so a list makes cells of one kind only and a recycled
        // cell fits its row.
        if (state_ == ZQMoneyHistoryViewStatePurchase) {
            ZQPurchaseHistoryCell* cell = ZQRefreshableList::reuseOrCreate<ZQPurchaseHistoryCell>(recycled, size);
            if (cell) cell->updateView(row);
            return cell;
        }
        ZQPaymentHistoryCell* cell = ZQRefreshableList::reuseOrCreate<ZQPaymentHistoryCell>(recycled, size);
        if (!cell) return nullptr;
        cell->setRefundHandler([this](int32_t paymentId) { cashBackMoney(paymentId); });
        // The pending state is passed in at each drawing, so a row scrolled away and back still
        // shows that its refund is under way.
        cell->updateView(row, isRefunding(ZQJson::getInt(row, "id")));
        return cell;
    });
    list_->setPageSender([this](const ZQRefreshableList::Page& page) { sendPage(page); });
    ZQUtils::setHCenter(this, list_);
    addChild(list_);
    return true;
}

bool ZQMoneyHistoryListView::buildHeadings() {
    using Heading = std::pair<const char*, float>;
    // Each number is a column's left edge in design units on the 1136 wide view.
    const std::vector<Heading> purchase = {{"THỜI GIAN", 145}, {"LOẠI", 470}, {"CHI TIẾT", 748}};
    const std::vector<Heading> payment = {{"THỜI GIAN", 160}, {"CHI TIẾT", 370}, {"TRẠNG THÁI", 548}};
    for (const Heading& heading : state_ == ZQMoneyHistoryViewStatePurchase ? purchase : payment) {
        YWLabel* label =
            ZQShopViews::createLabel(heading.first, ZQShopViews::kCondFont, 26, ZQShopViews::headingColor());
        if (!label) return false;
        ZQUtils::setX(label, ZQViewUtils::sizeForXSize(heading.second));
        ZQUtils::setPaddingTop(this, label, ZQViewUtils::sizeForYSize(20));
        addChild(label);
    }
    return true;
}

// The socket client keeps the list alive until the answer, also after the modal closed.
void ZQMoneyHistoryListView::sendPage(const ZQRefreshableList::Page& page) {
    // Binds the page to the reply, so the list can tell which request an answer belongs to.
    const ZQRequestCallback reply =
        ZQRefreshableList::answerTo(page, this, &ZQMoneyHistoryListView::getRequestCallback,
                                    &ZQMoneyHistoryListView::getLoadingMoreRequestCallback);
    ZQSocketClient* client = ZQSocketClient::getInstance();
    if (state_ == ZQMoneyHistoryViewStatePurchase) {
        client->getPurchaseHistory("money", page.limit, page.offset, this, reply);
    } else {
        client->getPaymentHistory(page.limit, page.offset, this, reply);
    }
}

void ZQMoneyHistoryListView::getRequestCallback(const ZQRefreshableList::Page& page, ZQJsonResponse* response) {
    // Errors go to the list as well, along with the response, so no separate message is shown
    // here. A missing response is dropped.
    if (response) list_->takeAnswer(page, response->getResponse(), response->getError());
}

// The list appends a further page to the rows shown.
void ZQMoneyHistoryListView::getLoadingMoreRequestCallback(const ZQRefreshableList::Page& page,
                                                           ZQJsonResponse* response) {
    getRequestCallback(page, response);
}

void ZQMoneyHistoryListView::cashBackMoney(int32_t paymentId) {
    // The second test stops a repeated press from sending another refund while the first is still
    // out.
    if (paymentId <= 0 || isRefunding(paymentId)) return;
    refunding_.insert(paymentId);
    // The id is inserted before the reload, because the cell maker reads refunding_ to draw the
    // row as pending.
    list_->getTableView()->reloadData();
    ZQSocketClient::getInstance()->cashBackMoney(paymentId, this, [this, paymentId](ZQJsonResponse* response) {
        cashBackMoneyCallback(paymentId, response);
    });
}

// The answer goes to the row of that payment, wherever it is now; the next refresh shows what the
// server says.
void ZQMoneyHistoryListView::cashBackMoneyCallback(int32_t paymentId, ZQJsonResponse* response) {
    // Erased whatever the outcome, so a failed refund can be tried again.
    refunding_.erase(paymentId);
    // Only cells in use are searched, and by payment id, since the pressed cell may show another
    // row by now. If the row is out of sight, no cell matches and it is drawn from its data later.
    for (engine::TableViewCell* cell : list_->getTableView()->getCellsInUse()) {
        auto* payment = dynamic_cast<ZQPaymentHistoryCell*>(cell);
        if (payment && payment->getPaymentId() == paymentId) payment->cashBackMoneyCallback(response);
    }
    if (!response) return;
    if (!response->isSuccess()) {
        ZQUtils::displayError(response->getError());
        return;
    }
    ZQMessageManager::getInstance()->showMessage(engine::Value("ĐÃ HOÀN GEM THÀNH CÔNG."));
    // Changes the stored row too, or the old status would return when the row is next drawn. For
    // payment 42 only the row with id 42 becomes "claimed" and reports a change. The object test
    // comes first because writing a key into a JSON array or text throws.
    list_->updateRows([paymentId](json& row) {
        if (!row.is_object() || ZQJson::getInt(row, "id") != paymentId) return false;
        row["status"] = "claimed";
        return true;
    });
}
