/*
 * Plays top-ups from the first tap to the answer, for the two card forms, the exchange rates and
 * the in-app store list. TopUpTest::open sets the load status that decides which tabs the panel
 * offers, then shows the panel. A test fills a form by taps and typing, reads the outgoing
 * purchase from the fake peer and takes the server's part with answerLast. The outcome is read
 * back from the widgets, the banner, the recorded errors or the log.
 */
#include "ShopFixture.h"

#include "shop/topup/ZQExchangeRateCell.h"
#include "shop/topup/ZQExchangeRateView.h"
#include "shop/topup/ZQIAPCell.h"
#include "shop/topup/ZQIAPView.h"
#include "shop/topup/ZQPurchaseCardGameView.h"
#include "shop/topup/ZQPurchaseFormView.h"
#include "shop/topup/ZQPurchaseView.h"

#include "kit/YWLabel.h"
#include "model/ZQFeature.h"
#include "util/ZQJson.h"
#include "util/ZQSoundUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQModalViewDelegate.h"
#include "widgets/ZQRefreshableList.h"

#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"

#include "support/TouchInjection.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace {

using json = nlohmann::json;

// Lets a test see how often the panel reported its closing. The panel is handed a plain pointer to
// it, so the counter has to stay alive until the panel has closed.
struct DismissCounter : ZQModalViewDelegate {
    void didDismiss(ZQModalView*) override { ++count; }
    int count = 0;
};

class TopUpTest : public ShopTest {
protected:
    // The load status must be set before the panel is shown, since the choice of tabs follows from
    // it: true gives the two card tabs, false the store list alone. The panel is looked up among
    // what is shown, so the result is null when none is up.
    ZQPurchaseView* open(bool cardMode, ZQModalViewDelegate* delegate = nullptr) {
        ZQSoundUtils::getInstance()->setMainLoadStatus(cardMode);
        ZQPurchaseView::showPurchaseView(delegate);
        peer.flush();
        return shownPanel<ZQPurchaseView>();
    }

    // The telco form on its card page with the operator, both texts and a face value.
    ZQPurchaseFormView* fillTelcoForm(ZQPurchaseView* view, const std::string& pin, const std::string& serial) {
        ZQPurchaseFormView* form = view->getCardForm();
        // The operator comes first: choosing one brings up the card page, where the boxes and face
        // values used next are.
        tapNode(form->getVendorIcons()[0]);
        type(form->getCardCodeBox(), pin);
        type(form->getSerialBox(), serial);
        // Index 3 is the face value 100000 and index 0 is 20000; tests that read the chosen value
        // rely on this order.
        tapNode(form->getPriceBtns()[3]);
        return form;
    }
};

TEST_F(TopUpTest, CardModeOffersTheTwoCardTabsAndKeepsWhatWasTypedAcrossASwitch) {
    ZQPurchaseView* view = open(true);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getSelectedTab(), ZQPurchaseView::kCardTab);
    EXPECT_TRUE(view->getCardBtn()->isVisible());
    EXPECT_TRUE(view->getCardGameBtn()->isVisible());
    EXPECT_FALSE(view->getInAppBtn()->isVisible());
    // Only the selected tab's form hangs in the content node. The other one exists without a
    // parent, and so keeps its entries while it is out of sight.
    EXPECT_EQ(view->getCardForm()->getParent(), view->getContentNode());
    EXPECT_EQ(view->getCardGameForm()->getParent(), nullptr);

    ZQPurchaseFormView* form = fillTelcoForm(view, "123456789012", "987654321");
    tapNode(view->getCardGameBtn());
    EXPECT_EQ(view->getSelectedTab(), ZQPurchaseView::kCardGameTab);
    EXPECT_EQ(form->getParent(), nullptr);
    tapNode(view->getInAppBtn());  // hidden, between the two: nothing
    EXPECT_EQ(view->getSelectedTab(), ZQPurchaseView::kCardGameTab);
    tapNode(view->getCardBtn());
    tapNode(view->getCardBtn());  // the selected tab: nothing
    EXPECT_EQ(form->getParent(), view->getContentNode());
    EXPECT_TRUE(form->getCardPage()->isVisible());
    EXPECT_EQ(form->getCardCodeBox()->getText(), "123456789012");
    EXPECT_EQ(form->getChosenValue(), "100000");
    EXPECT_EQ(view->getCardGameForm()->getCardCodeBox()->getText(), "") << "the two forms keep their own entries";
}

TEST_F(TopUpTest, BeforeThePictureDownloadOnlyTheStoreListIsShown) {
    ZQPurchaseView* view = open(false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getSelectedTab(), ZQPurchaseView::kInAppTab);
    // The store tab is the selected one, yet its button is hidden along with the other two.
    for (ZQBtn* button : {view->getCardBtn(), view->getInAppBtn(), view->getCardGameBtn()}) {
        EXPECT_FALSE(button->isVisible());
    }
    EXPECT_EQ(view->getInAppList()->getParent(), view->getContentNode());
    tapNode(view->getCardBtn());
    EXPECT_EQ(view->getSelectedTab(), ZQPurchaseView::kInAppTab) << "a hidden tab takes no tap";
}

TEST_F(TopUpTest, OperatorsFollowTheirPaymentFlags) {
    // Switched off before the panel opens, so the operators are checked as they first appear.
    ZQFeature::getInstance()->setIsViettelAvailable(false);
    ZQPurchaseView* view = open(true);
    ZQPurchaseFormView* form = view->getCardForm();
    EXPECT_FALSE(form->getVendorIcons()[0]->isVisible());
    EXPECT_FALSE(form->getVendorLabels()[0]->isVisible());
    EXPECT_FLOAT_EQ(form->getVendorIcons()[1]->getPositionX(), 440) << "Vinaphone keeps the middle";
    // Calling the method directly goes round the hidden icon. It shows that the form itself
    // refuses the operator, and not merely that a hidden node takes no tap.
    form->showFormForViettel();
    EXPECT_TRUE(form->getVendorPage()->isVisible()) << "an operator switched off cannot be chosen";
    // The label is a tap target just like the icon. The name shown and the code sent are separate
    // texts, so both are checked.
    tapNode(form->getVendorLabels()[2]);
    EXPECT_TRUE(form->getCardPage()->isVisible());
    EXPECT_EQ(form->getVendorNameLabel()->getString(), "MOBIPHONE");
    EXPECT_EQ(form->getVendorCode(), "mobifone");
}

TEST_F(TopUpTest, SendingNeedsAFaceValueOnlyAndSendsTheTextsAsTyped) {
    // Errors reach the player through the app's banner, as on the device.
    ZQUtilLinks::shared().presentError = appErrorPresenter;
    ZQPurchaseView* view = open(true);
    ZQPurchaseFormView* form = view->getCardForm();
    tapNode(form->getVendorIcons()[1]);
    type(form->getCardCodeBox(), "1234");
    type(form->getSerialBox(), "5678");
    // Both texts are filled in but no face value is chosen, so this tap ends in the prompt and no
    // request goes out.
    tapNode(form->getOkBtn());
    EXPECT_EQ(bannerTitle(), "Vui lòng nhập mệnh giá thẻ.");
    EXPECT_TRUE(sent("purchase_money").empty());

    tapNode(form->getPriceBtns()[3]);
    // A later choice replaces the earlier one: 100000 first, then 20000, leaves 20000.
    tapNode(form->getPriceBtns()[0]);
    EXPECT_EQ(form->getChosenValue(), "20000");
    // Whatever the boxes hold goes out unchanged, empty, blank or long: the server's answer decides.
    const struct {
        std::string pin, serial;
    } cases[] = {
        {"", ""},
        {"   ", "5678"},
        {std::string(40, '1'), "0099 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.pin + "'");
        // Forgets the requests of the round before, so that the count of one below belongs to this
        // case alone.
        peer.clearOutgoing();
        // setText puts the string in as it is. Typing would pass through the keypad, which drops
        // the blanks that these cases are about.
        form->getCardCodeBox()->setText(c.pin);
        form->getSerialBox()->setText(c.serial);
        tapNode(form->getOkBtn());
        tapNode(form->getOkBtn());
        ASSERT_EQ(sent("purchase_money").size(), 1u) << "the second tap fell on the loading button";
        EXPECT_EQ(lastParams("purchase_money"), (json{{"purchase_type", "card"},
                                                      {"vendor", "vinaphone"},
                                                      {"card_number", c.pin},
                                                      {"serial_code", c.serial},
                                                      {"price_number", "20000"}}));
        EXPECT_TRUE(form->getOkBtn()->getIsLoading());
        // The refusal has to end the loading state, or the next round's first tap would fall on a
        // loading button and send nothing.
        answerLast("purchase_money", json(), {{"message", "err:invalid_card"}});
        // The server's refusal is the banner's title.
        EXPECT_EQ(bannerTitle(), "err:invalid_card");
        EXPECT_FALSE(form->getOkBtn()->getIsLoading());
    }
    // The numeric keypad types nothing but digits, and the boxes take any length.
    type(form->getCardCodeBox(), " 1234 5678 ");
    // The three blanks are gone and the eight digits keep their order. Typing has also replaced
    // the forty ones left in the box by the last case.
    EXPECT_EQ(form->getCardCodeBox()->getText(), "12345678");
    type(form->getSerialBox(), std::string(30, '7'));
    EXPECT_EQ(form->getSerialBox()->getText(), std::string(30, '7'));
}

TEST_F(TopUpTest, ASuccessReportsTheAmountShowsTheBannerAndClosesThePanel) {
    struct Case {
        json answer;
        const char* tracked;  // null: nothing reported
    };
    // An amount is reported only when it is a JSON number. The same figure as a string, or no
    // amount at all, reports nothing, but the top-up still counts as a success with its banner and
    // the panel closes.
    const Case cases[] = {
        {{{"amount", 100000}}, "100000.000000"},
        {{{"amount", "100000"}}, nullptr},
        {json::object(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.dump());
        peer.clearOutgoing();
        // One counter for each round, so a count of 1 at the end speaks for this round's panel
        // alone.
        DismissCounter dismissed;
        ZQPurchaseView* view = open(true, &dismissed);
        fillTelcoForm(view, "123456789012", "987654321");
        tapNode(view->getCardForm()->getOkBtn());
        answerLast("purchase_money", c.answer);
        // Null when nothing of that name went out since the outgoing calls were cleared at the top
        // of the round, which is how a skipped report is recognised.
        const json track = peer.lastOutgoing("trackPurchase");
        if (c.tracked) {
            // The amount is searched for in the whole text of the call, so the check does not
            // depend on where the call nests it.
            EXPECT_NE(track.dump().find(c.tracked), std::string::npos) << track.dump();
        } else {
            EXPECT_TRUE(track.is_null()) << track.dump();
        }
        EXPECT_EQ(bannerTitle(), "NẠP THẺ THÀNH CÔNG, VÀO HỘP THƯ ĐỂ XEM");
        peer.flush();
        EXPECT_EQ(shownPanel<ZQPurchaseView>(), nullptr);
        EXPECT_EQ(dismissed.count, 1);
    }
}

TEST_F(TopUpTest, AFailedTopUpLeavesTheFormAsItWasAndALateAnswerReachesNoPanel) {
    ZQPurchaseView* view = open(true);
    ZQPurchaseFormView* form = fillTelcoForm(view, "123456789012", "987654321");
    tapNode(form->getOkBtn());
    answerLast("purchase_money", json(), {{"message", "err:invalid_card"}});
    // This test leaves the fixture's own error presenter in place, so the refusal is found in the
    // recorded errors and not in the banner.
    EXPECT_EQ(shownErrors, std::vector<std::string>{"err:invalid_card"});
    EXPECT_EQ(shownPanel<ZQPurchaseView>(), view);
    EXPECT_FALSE(form->getOkBtn()->getIsLoading());
    EXPECT_EQ(form->getSerialBox()->getText(), "987654321");

    // The form can send again after a refusal. The panel is then closed while this second request
    // is still waiting for its answer.
    tapNode(form->getOkBtn());
    view->closePressed();
    // Gives the closing time to finish, so that the answer finds no panel. The success must still
    // raise its banner, so handling it cannot depend on the form being there. Neither view nor
    // form may be used from here on.
    run(0.1);
    answerLast("purchase_money", {{"amount", 50000}});
    EXPECT_EQ(bannerTitle(), "NẠP THẺ THÀNH CÔNG, VÀO HỘP THƯ ĐỂ XEM");
}

TEST_F(TopUpTest, TheGameCardFormTakesLettersAndSendsItsIssuer) {
    ZQPurchaseView* view = open(true);
    tapNode(view->getCardGameBtn());
    ZQPurchaseCardGameView* form = view->getCardGameForm();
    // This form has an issuer before anything is tapped, whereas the telco tests choose an
    // operator first.
    EXPECT_EQ(form->getVendorCode(), "zing");
    tapNode(form->getVendorLabels()[1]);
    EXPECT_EQ(form->getVendorNameLabel()->getString(), "THẺ GATE");
    type(form->getCardCodeBox(), "AbC123xyz");
    type(form->getSerialBox(), "GT9988");
    // Index 6 is the face value 500000 on this form.
    tapNode(form->getPriceBtns()[6]);
    tapNode(form->getOkBtn());
    const json params = lastParams("purchase_money");
    EXPECT_EQ(ZQJson::getString(params, "vendor"), "gate");
    EXPECT_EQ(ZQJson::getString(params, "card_number"), "abc123xyz") << "the box types letters in lower case";
    EXPECT_EQ(ZQJson::getString(params, "serial_code"), "gt9988");
    EXPECT_EQ(ZQJson::getString(params, "price_number"), "500000");
    answerLast("purchase_money", {{"amount", 500000}});
    peer.flush();
    EXPECT_EQ(shownPanel<ZQPurchaseView>(), nullptr);
}

TEST_F(TopUpTest, ACardTopUpLeavesNeitherThePinNorTheSerialInTheLog) {
    ZQPurchaseView* view = open(true);
    // Two distinctive numbers that no other test in this group uses, so a match in the log points
    // to the form and not to some unrelated figure.
    fillTelcoForm(view, "731945028861", "58120377");
    tapNode(view->getCardForm()->getOkBtn());
    answerLast("purchase_money", json(), {{"message", "err:invalid_card"}});
    // Without a sent request and at least one log line, the loop below would pass without having
    // examined anything.
    ASSERT_FALSE(sent("purchase_money").empty());
    ASSERT_FALSE(log.empty());
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("731945028861"), std::string::npos) << line;
        EXPECT_EQ(line.find("58120377"), std::string::npos) << line;
    }
}

TEST_F(TopUpTest, TheRateTableAsksForCardRatesAndShowsThemWhenTheRefreshEnds) {
    ZQPurchaseView* view = open(true);
    tapNode(view->getCardForm()->getExchangeRateBtn());
    ZQExchangeRateView* rates = shownPanel<ZQExchangeRateView>();
    ASSERT_NE(rates, nullptr);
    ASSERT_EQ(sent("get_purchase_types").size(), 1u);
    EXPECT_EQ(lastParams("get_purchase_types"), (json{{"purchase_type", "card"}}));
    // The answer arrives 0.2 s into the refresh, while it is still running. The rows are held back
    // until it ends, which the further 1.3 s cover.
    run(0.2);
    // One proper row, one whose code is not a number, and one with the wrong type in both fields.
    answerLast("get_purchase_types",
               {{"purchase_types",
                 {{{"purchase_code", "50000"}, {"money", 50000}, {"extra", true}},
                  {{"purchase_code", "card_x"}, {"money", 7}},
                  {{"purchase_code", 12}, {"money", "bad"}}}}});
    EXPECT_TRUE(rates->getList()->getShownRows().empty()) << "shown when the refresh ends";
    run(1.3);
    engine::TableView* table = rates->getList()->getTableView();
    // A row with unusable fields is kept and not dropped, so all three count.
    ASSERT_EQ(table->getNumberOfCells(), 3);
    auto* first = dynamic_cast<ZQExchangeRateCell*>(table->cellAtIndex(0));
    auto* second = dynamic_cast<ZQExchangeRateCell*>(table->cellAtIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getValueLabel()->getString(), "50.000 VND");
    EXPECT_EQ(first->getMoneyLabel()->getString(), "50.000");
    // The value column comes from purchase_code and the money column from money. "card_x" holds no
    // number and reads as 0, although its money is 7.
    EXPECT_EQ(second->getValueLabel()->getString(), "0 VND");
    tapNode(rates->getBackBtn());
    peer.flush();
    EXPECT_EQ(shownPanel<ZQExchangeRateView>(), nullptr);
}

TEST_F(TopUpTest, TheStoreListHoldsSevenProductsAndEveryTapStartsAPurchase) {
    ZQPurchaseView* view = open(false);
    ZQIAPView* list = view->getInAppList();
    engine::TableView* table = list->getTableView();
    ASSERT_EQ(table->getNumberOfCells(), 7);
    auto* first = dynamic_cast<ZQIAPCell*>(table->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    // What the player receives and what he pays are separate figures: 20.000 against a price of
    // 22.000 for the first product.
    EXPECT_EQ(first->getGemLabel()->getString(), "20.000");
    EXPECT_EQ(first->getBuyBtn()->getText(), "22.000 vnđ");
    EXPECT_EQ(ZQIAPView::products().back().realMoney, "1.136.000 vnđ");
    EXPECT_EQ(ZQIAPView::products().back().money, 1200000);

    // Two quick taps before the store answers: two purchases, the button never loading.
    const engine::Vec2 buyPoint = first->getBuyBtn()->convertToWorldSpace(
        engine::Vec2(first->getBuyBtn()->getContentSize().width / 2, first->getBuyBtn()->getContentSize().height / 2));
    // The point was worked out once beforehand, so both taps hit the same spot in direct
    // succession.
    testsupport::tapAtScreenPoint(buyPoint);
    EXPECT_FALSE(first->getBuyBtn()->getIsLoading());
    testsupport::tapAtScreenPoint(buyPoint);
    // Both calls have to reach the peer before they are counted.
    peer.waitIdle();
    std::vector<json> buys = peer.getOutgoing("request_inapp_purchase");
    ASSERT_EQ(buys.size(), 2u);
    // A set drops duplicates, so two entries at the end mean two different payloads.
    std::set<std::string> payloads;
    for (const json& buy : buys) {
        // Falls back to an empty object when the call has no parameters, so the checks below fail
        // with a message instead of an exception.
        const json params = buy.value("calling_method_params", json::object());
        EXPECT_EQ(ZQJson::getString(params, "AVA_PRODUCT_ID"), ZQIAPView::products()[0].code);
        const std::string payload = ZQJson::getString(params, "AVA_PRODUCT_PAYLOAD");
        EXPECT_EQ(payload.size(), 12u);
        // isalnum is undefined for negative values other than EOF, and a plain char can be
        // negative, hence the cast.
        for (char c : payload) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << payload;
        payloads.insert(payload);
    }
    EXPECT_EQ(payloads.size(), 2u) << "each purchase has its own payload";
    peer.flush();
    EXPECT_EQ(bannerTitle(), "The store is not available");
}

}  // namespace
