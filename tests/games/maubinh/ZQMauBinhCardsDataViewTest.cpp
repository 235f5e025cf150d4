/*
 * Checks the view that shows one player's three rows of cards through the steps of a result
 * display. Each test builds its views with view(), which hangs them in the lobby and makes a new
 * overlay node for the display calls to draw on. Those calls share one view and its state: a step
 * dims, moves or hides rows, lifts aces and fills the banner, so the tests run steps in sequence
 * and check that the later one leaves nothing of the earlier behind. The last test swaps the image
 * loader and the capture hook, which are global, and puts both back.
 */
#include "games/TableSceneFixture.h"
#include "games/CardsFromText.h"

#include "games/maubinh/ZQMauBinhCardsDataView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "table/ZQCardSprite.h"
#include "table/ZQRectParticleRunView.h"
#include "util/ZQUtils.h"
#include "util/ZQViewUtils.h"

#include "engine/ui/RenderTexture.h"
#include "engine/ui/Sprite.h"

#include "support/NodeQueries.h"

#include <functional>

namespace {

// The view lays out a one-row result differently for this id than for kMe, so a test picks the
// layout by the id it passes to view().
constexpr int32_t kOther = 8;

// Turns card text into the vector type that ZQCardRows holds, keeping the order of the text: "ad
// as 9c" gives three cards with the two aces first, which the ace positions below depend on.
engine::Vector<ZQCard*> row(const std::string& text) {
    engine::Vector<ZQCard*> cards;
    for (ZQCard* card : cardsFromText(text)) cards.pushBack(card);
    return cards;
}

// Two aces in the top row and one in the bottom; the middle row is a full house (pays 4 there).
ZQCardRows arrangement() {
    return {{"top", row("ad as 9c")}, {"middle", row("kh kd ks 3c 3d")}, {"bottom", row("ac 10c 9h 8d 2s")}};
}

class MauBinhCardsDataViewTest : public TableSceneFixture {
protected:
    // The default arrangement is built anew at each call, so two views never share card objects.
    // Each successful call also replaces overlay, so a test that makes several views passes the
    // overlay of the latest one. A null view leaves overlay as it was, and the test must check for
    // it.
    ZQMauBinhCardsDataView* view(int32_t playerId, bool isValid = true, const ZQCardRows& parts = arrangement()) {
        ZQMauBinhCardsDataView* created = ZQMauBinhCardsDataView::create(
            engine::Size(ZQViewUtils::sizeForMinScale(230), ZQViewUtils::sizeForMinScale(214)), playerId, isValid, parts);
        if (created) {
            created->setPosition(300, 200);
            lobby->addChild(created);
            overlay = engine::Node::create();
            lobby->addChild(overlay);
        }
        return created;
    }
    // Works only for a row that has cards: an empty row has no snapshot, and this would
    // dereference null.
    static uint8_t opacityOf(ZQMauBinhCardsDataView* cards, const char* part) {
        return cards->getRowSnapshot(part)->getOpacity();
    }
    // Set by view(); null until the first view has been made.
    engine::Node* overlay = nullptr;
};

}  // namespace

TEST_F(MauBinhCardsDataViewTest, RowsAreNamedByTheirHandTypeWhateverTheOrderTheyCameIn) {
    // The middle row is a straight that arrives highest first: named as a straight all the same.
    ZQCardRows parts = {{"top", row("2c 2d 5h")}, {"middle", row("9s 8h 7d 6c 5s")}, {"bottom", row("ah kh 9h 6h 3h")}};
    ZQMauBinhCardsDataView* cards = view(kMe, true, parts);
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->getTypeText("top"), "ĐÔI");
    EXPECT_EQ(cards->getTypeText("middle"), "SẢNH");
    EXPECT_EQ(cards->getTypeText("bottom"), "THÙNG");

    // The default middle row, three kings and two threes, is named as a full house and gets the
    // yellow colour instead of white.
    ZQMauBinhCardsDataView* house = view(kMe);
    EXPECT_EQ(house->getTypeText("middle"), "CÙ LŨ");
    EXPECT_EQ(house->getTypeColor("middle"), engine::Color4B(255, 254, 0, 255));

    // With isValid false the cards no longer matter: the three rows carry the same text in plain
    // white, even the full house in the middle.
    ZQMauBinhCardsDataView* collapsed = view(kMe, false);
    for (const char* part : {"top", "middle", "bottom"}) {
        EXPECT_EQ(collapsed->getTypeText(part), "BINH LỦNG") << part;
        EXPECT_EQ(collapsed->getTypeColor(part), engine::Color4B(255, 255, 255, 255)) << part;
    }
    // With no rows at all there is a text but no picture. The last two calls have no expectation
    // after them: they pass by returning, as they must cope with a null snapshot.
    ZQMauBinhCardsDataView* empty = view(kMe, true, ZQCardRows());
    EXPECT_EQ(empty->getTypeText("top"), "TRỐNG");
    EXPECT_EQ(empty->getRowSnapshot("top"), nullptr);
    empty->setOpacityForPosition("top", 10);
    empty->displayResult("top", 1, 1000, true, overlay);
}

// On a wide screen too, the cards take their lengths from the screen's width.
TEST_F(MauBinhCardsDataViewTest, RowsOverlapByAThirdOfACardFromTheTopEdge) {
    useScreen(2340, 1080);
    ZQMauBinhCardsDataView* cards = view(kMe);
    // 1136 is the design width, so the ratio is about 2.06 and a card 94 high becomes about 193.6.
    const float widthRatio = 2340.0f / 1136;
    const float cardHeight = 94 * widthRatio;
    EXPECT_FLOAT_EQ(ZQUtils::getMaxY(cards->getRow("top")), cards->getContentSize().height);
    // A negative distance means overlap: the upper edge of the middle row lies about 64.5 above
    // the lower edge of the top row.
    EXPECT_FLOAT_EQ(ZQUtils::getY(cards->getRow("top")) - ZQUtils::getMaxY(cards->getRow("middle")), -cardHeight / 3);
    EXPECT_FLOAT_EQ(ZQUtils::getHeight(cards->getRow("top")), cardHeight);
    // Cards in a row are 35 apart and 70 wide before scaling, so three cards take 2 * 35 + 70 =
    // 140 and five take 4 * 35 + 70 = 210.
    EXPECT_FLOAT_EQ(ZQUtils::getWidth(cards->getRow("top")), 140 * widthRatio);
    EXPECT_FLOAT_EQ(ZQUtils::getWidth(cards->getRow("bottom")), 210 * widthRatio);
    EXPECT_EQ(cards->getCardSprites("bottom").size(), 5u);
    EXPECT_FLOAT_EQ(cards->getCardSprites("bottom").at(1)->getPositionX(), 35 * widthRatio);
    EXPECT_FLOAT_EQ(ZQUtils::getWidth(cards->getWhiteWinLbl()), 283 * widthRatio);
}

// Runs the same calls on a view of the signed-in player and on one of another player. The first
// keeps its rows in place and dims those not being compared; the second hides them and moves the
// compared row.
TEST_F(MauBinhCardsDataViewTest, OwnHandShowsTheRowInPlaceAnotherPlayersOneRowInTheMiddle) {
    ZQMauBinhCardsDataView* mine = view(kMe);
    mine->displayResult("bottom", 1, 500, true, overlay);
    EXPECT_EQ(opacityOf(mine, "top"), 125);
    EXPECT_EQ(opacityOf(mine, "middle"), 125);
    EXPECT_EQ(opacityOf(mine, "bottom"), 255);
    ASSERT_NE(mine->getTypeLbl(), nullptr);
    EXPECT_EQ(mine->getTypeLbl()->getString(), "MẬU THẦU");
    // The label takes its left edge from the compared row but its height from the whole hand: it
    // stands above the top row even when the bottom row is shown.
    EXPECT_FLOAT_EQ(ZQUtils::getX(mine->getTypeLbl()), ZQUtils::getX(mine->getRow("bottom")));
    EXPECT_GT(ZQUtils::getY(mine->getTypeLbl()), ZQUtils::getMaxY(mine->getRow("top")));
    EXPECT_EQ(mine->getParticleRunView(), nullptr) << "a plain type gets no border";
    mine->displayResult("middle", 4, 2000, true, overlay);
    EXPECT_NE(mine->getParticleRunView(), nullptr) << "a full house in the middle pays 4";
    // Two row steps have run by now. A step that added its type label without removing the one
    // before would make this three.
    EXPECT_EQ(testsupport::findAll<YWLabel>(mine).size(), 2u) << "one type label and the banner";

    ZQMauBinhCardsDataView* theirs = view(kOther);
    theirs->displayResult("top", -1, -500, false, overlay);
    EXPECT_TRUE(theirs->getRow("top")->isVisible());
    EXPECT_FALSE(theirs->getRow("middle")->isVisible());
    EXPECT_FALSE(theirs->getRow("bottom")->isVisible());
    EXPECT_FLOAT_EQ(ZQUtils::getY(theirs->getRow("top")), 0);
    EXPECT_FLOAT_EQ(ZQUtils::getXCenter(theirs->getRow("top")), theirs->getContentSize().width / 2);
    // Only the fourth argument differs from the call before, and it moves the row from the lower
    // edge of the view to its middle.
    theirs->displayResult("top", -1, -500, true, overlay);
    EXPECT_FLOAT_EQ(ZQUtils::getYCenter(theirs->getRow("top")), theirs->getContentSize().height / 2);
    // The whole-hand step has to undo the row step: hidden rows come back, the top row returns to
    // the upper edge and the type label goes.
    theirs->displayFullResult(-2, -1000, false, false, overlay);
    for (const char* part : {"top", "middle", "bottom"}) EXPECT_TRUE(theirs->getRow(part)->isVisible()) << part;
    EXPECT_FLOAT_EQ(ZQUtils::getY(theirs->getRow("top")) + ZQUtils::getHeight(theirs->getRow("top")),
                    theirs->getContentSize().height);
    EXPECT_EQ(theirs->getTypeLbl(), nullptr);
}

// The aces are lifted whatever came before, once each, and put back by the whole-hand steps.
TEST_F(MauBinhCardsDataViewTest, TheAceStepLiftsEveryAceOnceAfterAnyOtherStep) {
    // A step that may come before the ace step, with the name that failure messages print. The
    // view and overlay are passed in because each round of the loop makes new ones.
    struct Before {
        const char* what;
        std::function<void(ZQMauBinhCardsDataView*, engine::Node*)> run;
    };
    const std::vector<Before> befores = {
        {"nothing", [](ZQMauBinhCardsDataView*, engine::Node*) {}},
        {"the whole hand", [](ZQMauBinhCardsDataView* v, engine::Node* o) { v->displayFullResult(3, 1, false, 0, o); }},
        {"a white win", [](ZQMauBinhCardsDataView* v, engine::Node*) { v->displayWhiteWin(engine::Value("6_pair")); }},
        {"an ace step", [](ZQMauBinhCardsDataView* v, engine::Node* o) { v->displayAcesResult(2, 100, true, o); }},
    };
    for (const Before& before : befores) {
        ZQMauBinhCardsDataView* cards = view(kMe);
        // Two aces from the top row and one from the bottom, in that order; the expected positions
        // below rely on it.
        ASSERT_EQ(cards->getAceCardSprites().size(), 3u);
        before.run(cards, overlay);
        // In the last case this is the second ace step in a row, so an ace lifted twice would show
        // up as a wrong position or parent.
        cards->displayAcesResult(2, 100, true, overlay);
        const engine::Vec2 topRow = cards->getRow("top")->getPosition();
        const engine::Vec2 bottomRow = cards->getRow("bottom")->getPosition();
        // The aces are the first two cards of the top row and the first of the bottom row. A
        // lifted ace therefore stands at its row's origin, or one card step of 35 to the right of
        // it for the second ace.
        const engine::Vec2 expected[] = {topRow, topRow + engine::Vec2(ZQViewUtils::sizeForXSize(35), 0),
                                         bottomRow};
        int i = 0;
        for (ZQCardSprite* ace : cards->getAceCardSprites()) {
            // Lifted aces are direct children of the view, which is why their positions can be
            // compared with those of the rows.
            EXPECT_EQ(ace->getParent(), cards) << before.what;
            EXPECT_TRUE(ace->isVisible()) << before.what;
            EXPECT_FLOAT_EQ(ace->getPositionX(), expected[i].x) << before.what << " ace " << i;
            EXPECT_NEAR(ace->getPositionY(), expected[i].y, 0.01) << before.what << " ace " << i;
            ++i;
        }
        // The middle row has no ace and is dimmed like any row that is not being compared.
        EXPECT_EQ(opacityOf(cards, "middle"), 125) << before.what;
        // Going back to the whole hand hides the lifted aces and takes them out of the view, so
        // they are not drawn over the row pictures.
        cards->displayFullResult(3, 1, true, false, overlay);
        for (ZQCardSprite* ace : cards->getAceCardSprites()) {
            EXPECT_FALSE(ace->isVisible()) << before.what;
            EXPECT_NE(ace->getParent(), cards) << before.what;
        }
        EXPECT_TRUE(cards->getWhiteWinLbl()->isVisible()) << before.what;
    }
}

TEST_F(MauBinhCardsDataViewTest, BannerTexts) {
    ZQMauBinhCardsDataView* cards = view(kOther);
    YWLabel* banner = cards->getWhiteWinLbl();
    EXPECT_FALSE(banner->isVisible());
    // The banner is centred on the lower edge of the bottom row, so half of it hangs below the
    // cards.
    EXPECT_FLOAT_EQ(ZQUtils::getYCenter(banner), ZQUtils::getY(cards->getRow("bottom")));
    cards->displayWhiteWin(engine::Value("6_pair"));
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->getString(), "Lục phế bôn");
    // An unknown win type must clear the text; otherwise the banner would go on showing the win
    // set just before.
    cards->displayWhiteWin(engine::Value("no_such_win"));
    EXPECT_EQ(banner->getString(), "");
    cards->displayAdditionText("SẬP 3 CHI", "icon/pink_semi_bg.png");
    EXPECT_EQ(banner->getString(), "SẬP 3 CHI");
    EXPECT_EQ(cards->getChildren().back(), banner) << "drawn above the rows";
}

// The row pictures are drawn from the card faces; faces that arrive later are drawn in again.
TEST_F(MauBinhCardsDataViewTest, RowPicturesAreDrawnAgainWhenTheCardFacesArrive) {
    // The loader only stores its callbacks, which holds every face back until the test answers. It
    // is installed before view() so that the loads started there end up here.
    std::vector<YWImageLoadDone> pending;
    YWSprite::setImageLoader([&pending](const std::string&, YWImageLoadDone done) { pending.push_back(done); });
    std::vector<std::string> captures;
    auto previous = engine::RenderTexture::setCaptureHook(
        [&captures](const std::string& id, engine::Node&, const engine::Size&) { captures.push_back(id); });
    ZQMauBinhCardsDataView* cards = view(kOther);
    // One capture for each row, made at creation even though no face has arrived.
    EXPECT_EQ(captures.size(), 3u);
    EXPECT_TRUE(cards->isWaitingForCardFaces());
    settle(0.5);
    EXPECT_EQ(captures.size(), 3u) << "nothing new to draw while the faces are on their way";
    // A null image still ends the wait: the rows are drawn again, three more captures making six.
    for (YWImageLoadDone& done : pending) done(nullptr);
    settle(0.2);
    EXPECT_EQ(captures.size(), 6u);
    EXPECT_FALSE(cards->isWaitingForCardFaces());
    // Once the faces are in, the view must stop redrawing; a count above six here would mean that
    // it captures over and over.
    settle(0.5);
    EXPECT_EQ(captures.size(), 6u);
    // Both settings outlive the test and their lambdas refer to its local variables, so they are
    // put back before it returns.
    engine::RenderTexture::setCaptureHook(previous);
    YWSprite::setImageLoader(nullptr);
}
