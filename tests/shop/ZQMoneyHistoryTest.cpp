/*
 * Checks the history panel, which holds a list of top-ups and a list of card redemptions behind
 * two tabs. Showing the panel asks for the first page of both lists, and a test answers the one it
 * needs before reading cells. A waiting redemption can be refunded from its row: the tap sends
 * cashback_money with the payment's id, and the answer updates the row with that id wherever it
 * stands by then. The text rules for types, details and statuses are static functions, tested
 * without a panel.
 */
#include "ShopFixture.h"

#include "shop/history/ZQMoneyHistoryListView.h"
#include "shop/history/ZQMoneyHistoryView.h"
#include "shop/history/ZQPaymentHistoryCell.h"
#include "shop/history/ZQPurchaseHistoryCell.h"

#include "kit/YWLabel.h"
#include "util/ZQJson.h"
#include "util/ZQViewUtils.h"
#include "widgets/EmptyResultCell.h"
#include "widgets/YWRefreshControl.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/scene/Director.h"
#include "engine/ui/TableView.h"

#include "support/NodeQueries.h"
#include "support/ScreenBoxes.h"

#include <gtest/gtest.h>

namespace {

using json = nlohmann::json;

// The number in this card code is the full amount, so viettel_50000 reads as 50.000 VND. The
// status decides whether the row offers a refund.
json redemption(int id, const std::string& status) {
    return {{"id", id},
            {"created_at", "2024-03-05T10:20:00Z"},
            {"payment_type", "card"},
            {"card_code", "viettel_50000"},
            {"status", status}};
}

class MoneyHistoryTest : public ShopTest {
protected:
    ZQMoneyHistoryView* open() {
        ZQMoneyHistoryView* view = ZQMoneyHistoryView::create(engine::Director::getInstance()->getVisibleSize());
        view->display();
        peer.flush();
        return view;
    }

    // The redemption tab with its first page shown.
    ZQMoneyHistoryListView* showPayments(ZQMoneyHistoryView* view, const json& rows, int total) {
        tapNode(view->getPaymentBtn());
        answerLast("get_payment_history", {{"results", rows}, {"total", total}});
        // Runs 78 frames before the caller reads cells from the table.
        run(1.3);
        return view->getPaymentList();
    }

    static ZQPaymentHistoryCell* paymentCell(ZQMoneyHistoryListView* list, ssize_t idx) {
        // Null if the row holds another kind of cell, such as the empty-list message. The tests
        // look a cell up again after a change instead of keeping the pointer, because a reload may
        // put a different cell at that index.
        return dynamic_cast<ZQPaymentHistoryCell*>(list->getList()->getTableView()->cellAtIndex(idx));
    }
};

TEST_F(MoneyHistoryTest, TopUpTypesAndDetailsAreNamedForThePlayer) {
    struct Case {
        const char* purchaseType;
        const char* cardCode;
        const char* type;
        const char* detail;
    };
    // Three purchase types share the text for scratch cards, and their detail is built from the
    // card code. A code without an amount, "viettel", gives 0 VND and no card name. An unknown
    // type is shown as it came, together with its raw code, and start_game repeats its type text
    // as the detail.
    const Case cases[] = {
        {"start_game", "", "Đăng ký", "Đăng ký"},
        {"payhub", "viettel_50000", "Thẻ cào", "Thẻ Viettel 50.000 VND"},
        {"appvn", "mobi_100000", "Thẻ cào", "Thẻ Mobifone 100.000 VND"},
        {"paybnb", "zalo_20000", "Thẻ cào", "Thẻ Ví zalo 20.000 VND"},
        {"paybnb", "viettel", "Thẻ cào", "Thẻ 0 VND"},
        {"iap_pelnor_fruit", "pack.099", "iap_pelnor_fruit", "pack.099"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.purchaseType);
        const std::string type = ZQPurchaseHistoryCell::typeText(c.purchaseType);
        EXPECT_EQ(type, c.type);
        // The second call takes the text made by the first, not the raw purchase type, so a change
        // to the wording in typeText() has to be checked against detailText() too.
        EXPECT_EQ(ZQPurchaseHistoryCell::detailText(type, c.cardCode), c.detail);
    }
    struct Status {
        const char* status;
        const char* text;
        bool refundable;
    };
    // An empty status counts as waiting: it gets the same text as "pending" and can be refunded,
    // while claimed and declined rows cannot.
    const Status statuses[] = {
        {"claimed", "Đã nhận", false},
        {"declined", "Đã bị từ chối", false},
        {"pending", "Đã gửi yêu cầu", true},
        {"", "Đã gửi yêu cầu", true},
    };
    for (const Status& s : statuses) {
        EXPECT_EQ(ZQPaymentHistoryCell::statusText(s.status), s.text) << s.status;
        EXPECT_EQ(ZQPaymentHistoryCell::isWaiting(s.status), s.refundable) << s.status;
    }
}

TEST_F(MoneyHistoryTest, BothListsLoadOnOpeningAndPageByThirty) {
    ZQMoneyHistoryView* view = open();
    // The two requests differ: the purchase history also names the currency, the payment history
    // does not.
    EXPECT_EQ(lastParams("get_purchase_history"), (json{{"limit", 30}, {"offset", 0}, {"currency_type", "money"}}));
    EXPECT_EQ(lastParams("get_payment_history"), (json{{"limit", 30}, {"offset", 0}}));
    EXPECT_TRUE(view->getPurchaseList()->isVisible());
    EXPECT_FALSE(view->getPaymentList()->isVisible());

    engine::TableView* table = view->getPurchaseList()->getList()->getTableView();
    // Before an answer the table still has one row, and it carries the message for an empty list.
    auto* empty = dynamic_cast<EmptyResultCell*>(table->cellAtIndex(0));
    ASSERT_NE(empty, nullptr) << "nothing shown yet";
    EXPECT_EQ(empty->getMessageLabel()->getString(), "Không có giao dịch.");

    json rows = json::array();
    // A full page of 30 out of a total of 45, so there is more to fetch and loading at the bottom
    // has to stay on.
    for (int i = 0; i < 30; ++i) rows.push_back(redemption(100 + i, "claimed"));
    ZQMoneyHistoryListView* payments = showPayments(view, rows, 45);
    EXPECT_EQ(sent("get_payment_history").size(), 1u) << "switching tabs sends nothing";
    YWRefreshControl* control = payments->getList()->getRefreshControl();
    ASSERT_TRUE(control->getShouldRunInfiniteLoading());
    // Called directly in place of scrolling. The next offset is 30, the number of rows already
    // held.
    payments->getList()->didReachBottom(control);
    EXPECT_EQ(lastParams("get_payment_history"), (json{{"limit", 30}, {"offset", 30}}));
    json more = json::array();
    for (int i = 0; i < 15; ++i) more.push_back(redemption(200 + i, "declined"));
    answerLast("get_payment_history", {{"results", more}, {"total", 45}});
    // 30 + 15 reaches the total of 45, which switches further loading off.
    EXPECT_EQ(payments->getList()->getShownRows().size(), 45u);
    EXPECT_FALSE(control->getShouldRunInfiniteLoading());
}

TEST_F(MoneyHistoryTest, AWaitingRedemptionIsRefundedOnTheTapAndItsOwnRowIsUpdated) {
    ZQMoneyHistoryView* view = open();
    ZQMoneyHistoryListView* payments =
        showPayments(view, json::array({redemption(7, "pending"), redemption(8, "claimed")}), 2);
    ZQPaymentHistoryCell* waiting = paymentCell(payments, 0);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->getDetailLabel()->getString(), "Thẻ Viettel 50.000 VND");
    EXPECT_EQ(waiting->getStatusLabel()->getString(), "Đã gửi yêu cầu");
    EXPECT_TRUE(waiting->getRefundBtn()->isVisible());
    // A claimed row has its button too, but hidden.
    EXPECT_FALSE(paymentCell(payments, 1)->getRefundBtn()->isVisible());

    // The request goes out on this tap alone, so the dialog search below must find nothing.
    tapNode(waiting->getRefundBtn());
    EXPECT_EQ(testsupport::findFirst<ZQDialogView>(engine::Director::getInstance()->getRunningScene()), nullptr)
        << "no confirmation step";
    ASSERT_EQ(sent("cashback_money").size(), 1u);
    EXPECT_EQ(lastParams("cashback_money"), (json{{"payment_id", 7}}));
    EXPECT_TRUE(paymentCell(payments, 0)->getRefundBtn()->getIsLoading());
    // The cell is fetched again, since the first tap may have reloaded its row.
    tapNode(paymentCell(payments, 0)->getRefundBtn());
    EXPECT_EQ(sent("cashback_money").size(), 1u) << "the loading button takes no tap";

    // A refresh moves the row before the answer comes: the answer still finds payment 7.
    payments->getList()->replaceRows(json::array({redemption(9, "pending"), redemption(7, "pending")}), 2);
    // The answer carries no data, so the row to change is found by the id sent with the request,
    // 7, which now stands at index 1. Going by the old index would mark payment 9 as claimed.
    answerLast("cashback_money", json::object());
    EXPECT_EQ(bannerTitle(), "ĐÃ HOÀN GEM THÀNH CÔNG.");
    // The stored row changes as well as the cell, so a later redraw of the table keeps the new
    // status.
    EXPECT_EQ(ZQJson::getString(payments->getList()->getShownRows()[1], "status"), "claimed");
    EXPECT_EQ(paymentCell(payments, 1)->getStatusLabel()->getString(), "Đã nhận");
    EXPECT_FALSE(paymentCell(payments, 1)->getRefundBtn()->isVisible());
    EXPECT_TRUE(paymentCell(payments, 0)->getRefundBtn()->isVisible()) << "payment 9 is untouched";
    // Row 0 was loading when payment 7 stood there. Payment 9 must not inherit that, so the
    // loading state has to follow the payment and not the position.
    EXPECT_FALSE(paymentCell(payments, 0)->getRefundBtn()->getIsLoading());
}

TEST_F(MoneyHistoryTest, ARefusedRefundLeavesTheRowUsableAndARowWithoutIdSendsNothing) {
    ZQMoneyHistoryView* view = open();
    json noId = redemption(0, "pending");
    // The row stays pending and is tapped like any other, but without an id there is no payment to
    // name in a request.
    noId.erase("id");
    ZQMoneyHistoryListView* payments = showPayments(view, json::array({redemption(7, "pending"), noId}), 2);
    tapNode(paymentCell(payments, 1)->getRefundBtn());
    EXPECT_TRUE(sent("cashback_money").empty());

    tapNode(paymentCell(payments, 0)->getRefundBtn());
    answerLast("cashback_money", json(), {{"message", "err:payment_processed"}});
    EXPECT_EQ(shownErrors, std::vector<std::string>{"err:payment_processed"});
    ZQPaymentHistoryCell* cell = paymentCell(payments, 0);
    EXPECT_EQ(cell->getStatusLabel()->getString(), "Đã gửi yêu cầu");
    EXPECT_TRUE(cell->getRefundBtn()->isVisible());
    // The button has to leave its loading state after a refusal, because a loading button takes no
    // tap and the player could not try again.
    EXPECT_FALSE(cell->getRefundBtn()->getIsLoading());
}

// Long texts in the fallback font shrink to their column instead of running into the next one.
TEST_F(MoneyHistoryTest, RowColumnsStayApartAtBothPhoneSizes) {
    using testsupport::NodeBox;
    for (const engine::Size& screen : {engine::Size(1136, 640), engine::Size(2340, 1080)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(screen.width)));
        // Set before the cells are created, as the row size below is worked out from it.
        ZQViewUtils::setScreenSize(screen);
        const engine::Size rowSize(ZQViewUtils::sizeForXSize(1136), ZQViewUtils::sizeForXSize(64));
        ZQPaymentHistoryCell* payment = ZQPaymentHistoryCell::create(rowSize);
        ZQPurchaseHistoryCell* purchase = ZQPurchaseHistoryCell::create(rowSize);
        ASSERT_TRUE(payment && purchase);
        // The cells have no parent here, so these references keep them alive until the end of the
        // loop body.
        engine::RefPtr<engine::Node> held1(payment), held2(purchase);
        // A pending status keeps the refund button in the row, which leaves the texts the least
        // room, and the amount of ten million makes the detail long.
        payment->updateView({{"id", 3},
                             {"created_at", "2024-12-28T23:59:00Z"},
                             {"payment_type", "card"},
                             {"card_code", "viettel_10000000"},
                             {"status", "pending"}},
                            false);
        testsupport::expectApartAndOnScreen(
            {NodeBox::of(payment->getTimeLabel(), "time"), NodeBox::of(payment->getDetailLabel(), "detail"),
             NodeBox::of(payment->getStatusLabel(), "status"), NodeBox::of(payment->getRefundBtn(), "refund")},
            rowSize);
        purchase->updateView({{"created_at", "2024-12-28T23:59:00Z"},
                              {"purchase_type", "iap_pelnor_fruit_premium_bundle"},
                              {"card_code", "com.game.pack.premium.bundle.999"}});
        testsupport::expectApartAndOnScreen({NodeBox::of(purchase->getTimeLabel(), "time"),
                                             NodeBox::of(purchase->getTypeLabel(), "type"),
                                             NodeBox::of(purchase->getDetailLabel(), "detail")},
                                            rowSize);
    }
    // The screen size is set through a static call and outlasts this test, so the design size is
    // put back.
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
}

}  // namespace
