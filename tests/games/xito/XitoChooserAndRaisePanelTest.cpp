/*
 * Exercises two widgets on their own, without a table scene around them: the view that offers
 * cards to open and the panel of raise amounts. Each test builds its widget through the fixture,
 * which hangs it on the lobby, and then drives it with injected taps. The chooser reports a tap to
 * its delegate, while the panel sends a request to the server and waits for the answer, so the
 * panel tests also need a game, a room and hand-made answers.
 */
#include "games/TableSceneFixture.h"

#include "games/xito/XitoSelectOpenCardView.h"
#include "games/xito/XitoSelectOpenCardViewDelegate.h"
#include "games/xito/ZQBaiXiToGame.h"
#include "games/xito/ZQBaiXitoPartialBetView.h"
#include "kit/YWActivityIndicatorView.h"
#include "kit/YWLabel.h"
#include "table/ZQTimeUntilsStartGameLbl.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"

#include "support/TouchInjection.h"

namespace {

engine::Vector<ZQCard*> cardsOf(std::initializer_list<const char*> names) {
    engine::Vector<ZQCard*> cards;
    for (const char* name : names) cards.pushBack(ZQCard::create(name));
    return cards;
}

// Keeps each reported index in order, repeats included, so a tap that is swallowed or reported
// twice shows in the list.
class Chosen : public XitoSelectOpenCardViewDelegate {
public:
    void didSelectCard(int index) override { indexes.push_back(index); }
    std::vector<int> indexes;
};

class XitoWidgetsTest : public TableSceneFixture {
protected:
    XitoSelectOpenCardView* chooser(const engine::Vector<ZQCard*>& cards) {
        XitoSelectOpenCardView* view = XitoSelectOpenCardView::createView(
            engine::Director::getInstance()->getVisibleSize(), engine::Value("CHỌN LÁ BÀI MỞ"), cards);
        if (view) lobby->addChild(view);
        return view;
    }

    // Fills the fixture's game and room first, because the panel is created from both. It does not
    // make the room current; a test that sends requests does that itself. The result may be null,
    // so callers assert on it before use.
    ZQBaiXitoPartialBetView* raisePanel() {
        game = static_cast<ZQBaiXiToGame*>(manager->getGame("baixito", "money"));
        room = ZQRoom::create(game);
        room->updateWithData({{"id", kRoomId}});
        ZQBaiXitoPartialBetView* panel =
            ZQBaiXitoPartialBetView::create(game, room.get(), engine::Director::getInstance()->getVisibleSize());
        if (panel) lobby->addChild(panel);
        return panel;
    }

    ZQBaiXiToGame* game = nullptr;
};

}  // namespace

TEST_F(XitoWidgetsTest, TheChooserShowsUpToThreeCardsAndEveryTapReachesTheDelegate) {
    XitoSelectOpenCardView* two = chooser(cardsOf({"s a", "h 10"}));
    ASSERT_NE(two, nullptr);
    ASSERT_EQ(two->getCardBtns().size(), 2u);
    const float middle = two->getContentNode()->getContentSize().width / 2;
    // Buttons take their places by index from the left, not as a centred group: with two cards the
    // second stands exactly in the middle and the right place stays empty.
    EXPECT_LT(ZQUtils::getMaxX(two->getCardBtns()[0]), ZQUtils::getX(two->getCardBtns()[1])) << "left, then centre";
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(two->getCardBtns()[1]), middle);
    two->removeFromParent();

    XitoSelectOpenCardView* view = chooser(cardsOf({"s a", "h 10", "d k", "c 2"}));
    ASSERT_EQ(view->getCardBtns().size(), 3u) << "the fourth card is not offered";
    EXPECT_FALSE(view->getCloseBtn()->isVisible());
    EXPECT_TRUE(view->closePressed());
    EXPECT_TRUE(view->getIsShowing() || view->getParent()) << "its close action does nothing";
    EXPECT_EQ(view->getTitleLbl()->getString(), "CHỌN LÁ BÀI MỞ");
    EXPECT_FALSE(view->getCountdownLbl()->isVisible());
    view->updateTimeUntilsStartGameLbl(7);
    // The countdown is hidden until a time is given, and a few frames have to run before its
    // visibility is checked.
    settle(0.15);
    EXPECT_TRUE(view->getCountdownLbl()->isVisible());
    EXPECT_EQ(view->getCountdownLbl()->getLabel()->getString(), "7s");

    testsupport::tapNode(view->getCardBtns()[1]);  // no delegate: nothing
    Chosen chosen;
    view->setDelegate(&chosen);
    testsupport::tapNode(view->getCardBtns()[1]);
    testsupport::tapNode(view->getCardBtns()[1]);
    testsupport::tapNode(view->getCardBtns()[2]);
    // The index is the card's position in the chooser. Taps do not lock it, so the same card is
    // reported twice, and the tap made before the delegate was set is not delivered later.
    EXPECT_EQ(chosen.indexes, (std::vector<int>{1, 1, 2}));
    // The delegate is a local that ends with this test, while the view stays on the lobby, so the
    // link has to be cut here.
    view->setDelegate(nullptr);
}

TEST_F(XitoWidgetsTest, RaiseOptionsShowTheirAmountsOrHide) {
    ZQBaiXitoPartialBetView* panel = raisePanel();
    ASSERT_NE(panel, nullptr);
    for (int option = 0; option < ZQBaiXitoPartialBetView::kOptionCount; ++option) {
        EXPECT_EQ(panel->getButton(static_cast<ZQBaiXitoPartialBetView::Option>(option))->getText(), "0");
    }
    panel->setBetString("bet_double", "");
    EXPECT_FALSE(panel->getButton(ZQBaiXitoPartialBetView::Double)->isVisible());
    panel->setBetString("bet_double", "200");
    EXPECT_TRUE(panel->getButton(ZQBaiXitoPartialBetView::Double)->isVisible());
    EXPECT_EQ(panel->getButton(ZQBaiXitoPartialBetView::Double)->getText(), "200");
    // Names are matched exactly: one is no option at all and the other differs from bet_double
    // only by its trailing space, so neither empty amount may hide a button.
    panel->setBetString("bet_triple", "");
    panel->setBetString("bet_double ", "");
    for (int option = 0; option < ZQBaiXitoPartialBetView::kOptionCount; ++option) {
        EXPECT_TRUE(panel->getButton(static_cast<ZQBaiXitoPartialBetView::Option>(option))->isVisible());
    }
}

TEST_F(XitoWidgetsTest, APendingRaiseWaitsAloneAndAnAnswerHidesThePanel) {
    ZQBaiXitoPartialBetView* panel = raisePanel();
    ASSERT_NE(panel, nullptr);
    manager->setCurrentRoom(room.get());
    testsupport::tapNode(panel->getButton(ZQBaiXitoPartialBetView::Quarter));
    EXPECT_EQ(lastParams("baixito_bet_turn"), json({{"bet_type", "bet_quarter"}}));
    // Kept now, because the tap on Double below becomes the last request. Answers are matched by
    // id, and the two are answered separately to show that each releases only its own button.
    const std::string quarterId = lastRequestId("baixito_bet_turn");
    EXPECT_TRUE(panel->getButton(ZQBaiXitoPartialBetView::Quarter)->getIsLoading());
    testsupport::tapNode(panel->getButton(ZQBaiXitoPartialBetView::Quarter));
    EXPECT_EQ(sentCount("baixito_bet_turn"), 1) << "the waiting option takes no second tap";
    testsupport::tapNode(panel->getButton(ZQBaiXitoPartialBetView::Double));
    EXPECT_EQ(sentCount("baixito_bet_turn"), 2) << "the other options stay usable";
    EXPECT_EQ(lastParams("baixito_bet_turn"), json({{"bet_type", "bet_double"}}));
    EXPECT_TRUE(panel->getButton(ZQBaiXitoPartialBetView::Double)->getIsLoading());
    // Sending a raise leaves the panel open; it is the answer that hides it, whether it brings an
    // error or a success.
    EXPECT_TRUE(panel->isVisible());

    answer(quarterId, nullptr, {{"message", "err:not_your_turn"}});
    EXPECT_FALSE(panel->isVisible()) << "an error answer hides it too";
    EXPECT_FALSE(panel->getButton(ZQBaiXitoPartialBetView::Quarter)->getIsLoading());
    EXPECT_TRUE(panel->getButton(ZQBaiXitoPartialBetView::Double)->getIsLoading()) << "until its own answer";
    answer(lastRequestId("baixito_bet_turn"), json::object(), nullptr);
    EXPECT_FALSE(panel->getButton(ZQBaiXitoPartialBetView::Double)->getIsLoading());
    // The answers have hidden the panel, so it is shown again by hand for the next option to be
    // tapped.
    panel->setVisible(true);
    testsupport::tapNode(panel->getButton(ZQBaiXitoPartialBetView::One));
    EXPECT_EQ(lastParams("baixito_bet_turn"), json({{"bet_type", "bet_one"}}));
    manager->setCurrentRoom(nullptr);
}

TEST_F(XitoWidgetsTest, ATapLeftOfTheColumnClosesThePanelButADragDoesNot) {
    ZQBaiXitoPartialBetView* panel = raisePanel();
    ASSERT_NE(panel, nullptr);
    const float columnLeft = ZQUtils::getX(panel->getOptionColumn());
    // The finger travels 200 points sideways between press and release, which must not count as a
    // tap outside the options.
    testsupport::drag(engine::Vec2(100, 300), engine::Vec2(300, 320));
    EXPECT_TRUE(panel->isVisible()) << "a drag is no tap";
    // Five points left of the column is just outside it, so this probes the edge of the closing
    // area; the tap at (100, 20) probes its lower left.
    testsupport::tapAtScreenPoint(engine::Vec2(columnLeft - 5, 600));
    EXPECT_FALSE(panel->isVisible()) << "over the background's leftmost strip as well";
    panel->setVisible(true);
    testsupport::tapAtScreenPoint(engine::Vec2(100, 20));
    EXPECT_FALSE(panel->isVisible());
}
