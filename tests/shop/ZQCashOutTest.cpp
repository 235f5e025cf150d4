/*
 * Drives the cash-out store from opening to redemption and checks what it shows and sends. Opening
 * the store asks for the card types; the answer fills the card tab with tiles, a tap on a tile
 * opens a confirmation, and its OK button sends request_payment. A success ends in an alert that
 * closes the store with it, a refusal in a presented error. The tests answer the requests by hand,
 * so they can look at the state between a request and its answer, and they reach both dialogs
 * through the cards view.
 */
#include "ShopFixture.h"

#include "shop/cashout/ZQPaymentCardView.h"
#include "shop/cashout/ZQPaymentCardsView.h"
#include "shop/cashout/ZQPaymentRuleView.h"
#include "shop/cashout/ZQPaymentView.h"
#include "shop/cashout/ZQVipRuleCell.h"

#include "kit/YWActivityIndicatorView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "model/ZQFeature.h"
#include "model/ZQPlayer.h"
#include "model/ZQPlayerManager.h"
#include "util/ZQJson.h"
#include "util/ZQViewUtils.h"
#include "widgets/ZQBtn.h"
#include "widgets/ZQDialogView.h"
#include "widgets/ZQProgressHUDView.h"

#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

#include "support/TouchInjection.h"

#include <gtest/gtest.h>

namespace {

using json = nlohmann::json;

// The code joins a card kind and a value in thousands: "viettel_100" is shown as 100.000 VNĐ. The
// money is the price in GEM used by the confirmation, while the format is the price text printed
// on the tile.
json offer(const std::string& code, int64_t money, const std::string& format) {
    return {{"card_code", code}, {"money", money}, {"money_format", format}};
}

// Whether the two rectangles share more than an edge.
bool overlap(engine::Node* a, engine::Node* b) {
    // Positions are taken as lower left corners, so both nodes need that anchor and the same
    // parent. The strict comparisons let neighbours touch: with a from 0 to 10 and b starting at
    // 10, 10 < 10 is false and there is no overlap.
    const engine::Vec2 pa = a->getPosition(), pb = b->getPosition();
    const engine::Size sa = a->getContentSize(), sb = b->getContentSize();
    return pa.x < pb.x + sb.width && pb.x < pa.x + sa.width && pa.y < pb.y + sb.height && pb.y < pa.y + sa.height;
}

class CashOutTest : public ShopTest {
protected:
    ZQPaymentView* open() {
        // This call hands back no panel, so the panel is looked up on the scene after a frame; the
        // result is null if it is not there.
        ZQPaymentView::showPaymentView();
        peer.flush();
        return shownPanel<ZQPaymentView>();
    }

    std::vector<ZQPaymentCardView*> tiles(ZQPaymentCardsView* cards) {
        // The tests index this list as the order of the offers, so tiles(cards)[0] stands for the
        // first offer.
        return testsupport::findAll<ZQPaymentCardView>(cards->getScrollView());
    }

    // The message of the confirmation that a tap at that screen point opens ("" for none); the
    // confirmation is closed again.
    std::string confirmationOfTapAt(ZQPaymentCardsView* cards, const engine::Vec2& point) {
        testsupport::tapAtScreenPoint(point);
        peer.flush();
        ZQDialogView* confirmation = cards->getConfirmation();
        // The view can still hand out a dialog that was closed earlier. Without the parent check,
        // a tap that opens nothing would return the message of the confirmation before it.
        if (!confirmation || !confirmation->getParent()) return "";
        const std::string message = confirmation->getMessageLabel()->getString();
        // Cancelling sends no redemption and clears the dialog away, so the next tap meets the
        // tiles again.
        tapNode(confirmation->getCancelBtn());
        return message;
    }

    // The store on its card tab with the offers answered.
    ZQPaymentCardsView* openCards(const json& offers) {
        ZQPaymentView* store = open();
        // The request answered below went out when the store opened, not on this tap. Card
        // cash-out therefore has to be available, or there is no get_card_types request to answer.
        tapNode(store->getCardBtn());
        answerLast("get_card_types", {{"card_types", offers}});
        return store->getCardsView();
    }
};

TEST_F(CashOutTest, TheStoreOpensOnTheVipLevelsWhileTheCardTabLoads) {
    ZQPaymentView* store = open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getSelectedTab(), ZQPaymentView::kRuleTab);
    EXPECT_EQ(store->getRuleView()->getParent(), store->getContentNode());
    // The cards view exists and has sent its request, but it has no parent until its tab is
    // chosen. Once both tabs have been shown, the rule view is hidden by its visibility instead.
    EXPECT_EQ(store->getCardsView()->getParent(), nullptr);
    EXPECT_EQ(sent("get_player_data").size(), 1u);
    EXPECT_EQ(sent("get_card_types").size(), 1u);

    // The first tap hits the tab that is already chosen, and the card tab is then visited twice,
    // so the count of one below covers a return to it as well.
    tapNode(store->getRuleBtn());
    tapNode(store->getCardBtn());
    tapNode(store->getRuleBtn());
    tapNode(store->getCardBtn());
    EXPECT_EQ(store->getSelectedTab(), ZQPaymentView::kCardTab);
    EXPECT_EQ(store->getCardsView()->getParent(), store->getContentNode());
    EXPECT_FALSE(store->getRuleView()->isVisible());
    EXPECT_EQ(sent("get_card_types").size(), 1u) << "switching tabs asks for nothing";
}

TEST_F(CashOutTest, WithCardCashOutOffNothingIsAskedAndTheSpinnerStops) {
    // Has to be set before open(), because the card types are asked for during opening.
    ZQFeature::getInstance()->setIsCardCashoutAvailable(false);
    ZQPaymentView* store = open();
    EXPECT_TRUE(sent("get_card_types").empty());
    EXPECT_FALSE(store->getCardsView()->getSpinner()->isAnimating());
    EXPECT_FALSE(store->getCardsView()->getSpinner()->isVisible());
}

TEST_F(CashOutTest, TilesFollowTheOffersAndBadOffersAreLeftOut) {
    // Of the six entries, "mobi" has no value after an underscore and the last is not an object,
    // which leaves four tiles. The code "../x_10" does have a value, so it keeps its tile but gets
    // no picture, since its kind would otherwise become part of an image path.
    ZQPaymentCardsView* cards = openCards(json::array({offer("viettel_100", 110000, "110K GEM"),
                                                       offer("vina_50", 55000, "55K GEM"),
                                                       offer("abc_20", 22000, "22K GEM"),
                                                       offer("mobi", 1, "no value"),
                                                       offer("../x_10", 1, "path kind"),
                                                       json("not an offer")}));
    EXPECT_FALSE(cards->getSpinner()->isVisible());
    std::vector<ZQPaymentCardView*> shown = tiles(cards);
    ASSERT_EQ(shown.size(), 4u) << "a code without a value part is left out";
    const float width = ZQPaymentCardsView::tileSize().width;
    EXPECT_FLOAT_EQ(width, 190) << "the design size on the design screen";
    // Tiles stand side by side without gaps, at 0, 190, 380 and 570.
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_FLOAT_EQ(shown[i]->getPositionX(), width * i);
    EXPECT_EQ(shown[0]->getValueLabel()->getString(), "100.000 VNĐ");
    EXPECT_EQ(shown[0]->getPriceLabel()->getString(), "110K GEM");
    EXPECT_EQ(shown[1]->getValueLabel()->getString(), "50.000 VNĐ");
    // The height of the value label depends on the tile: 96 for vina_50, but 80 for abc_20.
    EXPECT_FLOAT_EQ(shown[1]->getValueLabel()->getPositionY(), 96);
    EXPECT_FLOAT_EQ(shown[2]->getValueLabel()->getPositionY(), 80);
    EXPECT_NE(shown[1]->getPicture()->getImageUrl().find("/icon/vina_card.png"), std::string::npos);
    EXPECT_EQ(shown[3]->getPicture()->getImageUrl(), "") << "a kind that is no plain word names no picture";
    EXPECT_FLOAT_EQ(cards->getScrollView()->getPositionX(), ZQViewUtils::sizeForXSize(118));
    // Four tiles of 190 make a content width of 760.
    EXPECT_FLOAT_EQ(cards->getScrollView()->getContentSize().width, width * 4);
}

TEST_F(CashOutTest, ARedemptionIsConfirmedSentAndItsSuccessClosesTheStore) {
    ZQPaymentCardsView* cards = openCards(json::array({offer("vina_50", 55000, "55K"), offer("viettel_100", 110000, "110K")}));
    tapNode(tiles(cards)[0]);
    ZQDialogView* confirmation = cards->getConfirmation();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->getPurpose(), ZQPaymentCardsView::kConfirmPurpose);
    // The name and value come from the code vina_50, and the price comes from the money, 55000,
    // not from the tile's "55K" text.
    EXPECT_EQ(confirmation->getMessageLabel()->getString(),
              "Xin xác nhận bạn đồng ý đổi phần quà: 01 thẻ Vinaphone 50,000 VNĐ với giá 55.000 GEM");
    tapNode(confirmation->getCancelBtn());
    EXPECT_TRUE(sent("request_payment").empty());

    // A different tile than the cancelled one, so the params below also prove that the cancelled
    // choice is not the one sent.
    tapNode(tiles(cards)[1]);
    tapNode(cards->getConfirmation()->getOkBtn());
    ASSERT_EQ(sent("request_payment").size(), 1u);
    EXPECT_EQ(lastParams("request_payment"), (json{{"card_code", "viettel_100"}}));
    EXPECT_TRUE(ZQProgressHUDView::isShown());

    // An empty object without an error is enough for a success. The progress display covers the
    // time between OK and this answer.
    answerLast("request_payment", json::object());
    EXPECT_FALSE(ZQProgressHUDView::isShown());
    ZQDialogView* alert = cards->getSuccessAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getPurpose(), ZQPaymentCardsView::kSuccessPurpose);
    // The alert is a second dialog with its own purpose, which keeps its closing apart from a
    // confirmed redemption; the request count at the end checks this.
    EXPECT_NE(alert, cards->getConfirmation());
    EXPECT_NE(shownPanel<ZQPaymentView>(), nullptr);
    tapNode(alert->getCloseBtn());
    peer.flush();
    EXPECT_EQ(shownPanel<ZQPaymentView>(), nullptr);
    EXPECT_EQ(sent("request_payment").size(), 1u) << "closing the alert sends nothing more";
}

// Eight tiles of 190 in a list 900 wide: the fifth reaches 50 past the list's right edge, the sixth
// lies wholly beyond it, partly over the dim area right of the panel.
TEST_F(CashOutTest, OnlyTheShownPartOfATileTakesATap) {
    json offers = json::array();
    // Prices differ by tile, so the message tells which one took the tap: index 4 costs 54.000 and
    // index 5 costs 55.000.
    for (int i = 0; i < 8; ++i) offers.push_back(offer("vina_50", 50000 + 1000 * i, "GEM"));
    ZQPaymentCardsView* cards = openCards(offers);
    std::vector<ZQPaymentCardView*> shown = tiles(cards);
    ASSERT_EQ(shown.size(), 8u);
    const engine::Rect list = cards->getScrollView()->getViewRect();
    const float y = list.getMidY();
    // "giá " is five bytes in UTF-8, as the á takes two, hence the 5. The message must contain it:
    // for "" the sum npos + 5 wraps to 4 and substr throws.
    auto price = [](const std::string& message) { return message.substr(message.rfind("giá ") + 5); };

    // This is 880 into the list, inside the fifth tile, which spans 760 to 950. The next tap, at
    // 920, is still within that span but past the list's edge at 900.
    EXPECT_EQ(price(confirmationOfTapAt(cards, engine::Vec2(list.getMaxX() - 20, y))), "54.000 GEM");
    EXPECT_EQ(confirmationOfTapAt(cards, engine::Vec2(list.getMaxX() + 20, y)), "") << "the fifth tile's hidden end";
    const engine::Vec2 sixth(shown[5]->convertToWorldSpace(engine::Vec2(20, 0)).x, y);
    // A point off the screen could open nothing for a different reason and would make the next
    // check worthless.
    ASSERT_LT(sixth.x, engine::Director::getInstance()->getVisibleSize().width);
    EXPECT_EQ(confirmationOfTapAt(cards, sixth), "") << "the sixth tile is out of sight";
    EXPECT_TRUE(sent("request_payment").empty());

    // With the sixth tile at 950 the offset is 900 - 950 - 190 = -240. The tile then spans 710 to
    // 900 and ends exactly at the list's right edge.
    cards->getScrollView()->setContentOffset(engine::Vec2(list.size.width - shown[5]->getPositionX() - 190, 0));
    const engine::Vec2 sixthShown(shown[5]->convertToWorldSpace(engine::Vec2(95, 0)).x, y);
    EXPECT_EQ(price(confirmationOfTapAt(cards, sixthShown)), "55.000 GEM") << "scrolled into sight";
}

TEST_F(CashOutTest, ARefusedRedemptionLeavesTheStoreOpen) {
    ZQPaymentCardsView* cards = openCards(json::array({offer("mobi_200", 220000, "220K")}));
    tapNode(tiles(cards)[0]);
    tapNode(cards->getConfirmation()->getOkBtn());
    // The refusal has a null response and an error; its message reaches shownErrors through the
    // fixture's presenter.
    answerLast("request_payment", json(), {{"message", "err:not_enough_money_for_payment"}});
    EXPECT_EQ(shownErrors, std::vector<std::string>{"err:not_enough_money_for_payment"});
    EXPECT_EQ(cards->getSuccessAlert(), nullptr);
    EXPECT_NE(shownPanel<ZQPaymentView>(), nullptr);
}

TEST_F(CashOutTest, RequirementTextsAreRebuiltAndNeverDrawnOverEachOther) {
    ZQPaymentCardsView* cards = openCards(json::array());
    std::vector<json> entries;
    for (int i = 0; i < 6; ++i) entries.push_back({{"left", "Điều kiện " + std::to_string(i)}, {"right", "Đã đạt"}});
    // Has to be set before the calls below, which hand over the player and not the texts.
    player->setPaymentRequirementText(entries);
    cards->playerManagerPlayerDidChange(player);
    cards->playerManagerPlayerDidChange(player);
    // Six entries with a left and a right text make 12 labels. The second call would leave 24 if
    // it added to the old ones instead of replacing them.
    const std::vector<YWLabel*>& labels = cards->getRequirementLabels();
    ASSERT_EQ(labels.size(), 12u) << "a second answer replaces the labels";
    for (size_t a = 0; a < labels.size(); ++a) {
        // Starting at a + 1 compares each pair once and no label with itself.
        for (size_t b = a + 1; b < labels.size(); ++b) {
            EXPECT_FALSE(overlap(labels[a], labels[b])) << labels[a]->getString() << " / " << labels[b]->getString();
        }
        EXPECT_LE(labels[a]->getPositionX() + labels[a]->getContentSize().width,
                  cards->getRequirementStrip()->getContentSize().width);
    }
    ZQPlayer* other = ZQPlayerManager::getInstance()->getPlayer(2002);
    // Empty on purpose: if the view took this player's data, its 12 labels would drop to none.
    other->setPaymentRequirementText({});
    cards->playerManagerPlayerDidChange(other);
    EXPECT_EQ(cards->getRequirementLabels().size(), 12u) << "another player's data changes nothing";
}

TEST_F(CashOutTest, TheVipTableHoldsElevenLevels) {
    ZQPaymentView* store = open();
    engine::TableView* table = store->getRuleView()->getTableView();
    // Levels 0 to 10 make eleven rows, with the row index as the level. Level 11 lies past the
    // end, and its title is empty.
    ASSERT_EQ(table->getNumberOfCells(), 11);
    auto* top = dynamic_cast<ZQVipRuleCell*>(table->cellAtIndex(0));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getTitleLabel()->getString(), "VIP 0 (FREE)");
    EXPECT_EQ(top->getBonusLabel()->getString(), "");
    EXPECT_EQ(ZQVipRuleCell::descTextFromMessage(5), "Tặng 8% giá trị khi nạp");
    EXPECT_EQ(ZQVipRuleCell::descTextFromMessage(8), "Tặng 18% giá trị khi nạp");
    EXPECT_EQ(ZQVipRuleCell::titleTextFromMessage(10), "VIP 10 (ĐÃ NẠP 100 TRIỆU)");
    EXPECT_EQ(ZQVipRuleCell::titleTextFromMessage(11), "");
    EXPECT_GT(ZQVipRuleCell::heightOfCell(1), ZQVipRuleCell::heightOfCell(0)) << "the bonus line adds to a row";
}

}  // namespace
