/*
 * Checks a seat that joins a player view with a hand of cards: its layout for the different
 * places, the way it takes in round data, and its side bet buttons. A test hands the seat a data
 * source through setGameData; the seat reads cards, count, tag text and result from it and calls
 * back into its hooks. Showing a result holds the hand still until cleanupViewAfterGame, after
 * which the next feed is read afresh. The order of those calls is therefore part of what is
 * tested.
 */
#include "SeatFixture.h"

#include "table/ZQHandCardsView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerCardsViewDelegate.h"
#include "table/ZQPlayerCardsViewGameDataSource.h"
#include "table/ZQPlayerView.h"
#include "table/ZQResultView.h"

#include "cards/ZQCard.h"
#include "kit/YWLabel.h"
#include "model/ZQGame.h"

#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// A round that a test edits between two feeds. getCards() hands out the live vector, so an edit is
// there for the seat at its next read, and hooks puts the three callbacks into one sequence so
// that their order can be compared.
class RoundData : public ZQPlayerCardsViewGameDataSource {
public:
    engine::Vector<ZQCard*>* getCards() override { return &cards; }
    int getNumberOfCards() override { return numberOfCards; }
    bool getHasGameData() const override { return hasGameData; }
    bool getHasResult() const override { return hasResult; }
    engine::Value getAdditionalCardsContent() override { return content; }
    engine::Value getResult() const override { return engine::Value(hasResult ? "win" : ""); }
    nlohmann::json getResultData() const override { return {{"result", "win"}, {"id", 2}}; }
    void updateView(ZQPlayerCardsView*) override { hooks.push_back("update"); }
    void displayResult(ZQPlayerCardsView*) override { hooks.push_back("result"); }
    void cleanupViewAfterGame(ZQPlayerCardsView*) override { hooks.push_back("cleanup"); }

    engine::Vector<ZQCard*> cards;
    int numberOfCards = 0;
    bool hasGameData = true;
    bool hasResult = false;
    engine::Value content = engine::Value("");
    std::vector<std::string> hooks;
};

struct RecordingCardSeat : ZQPlayerCardsViewDelegate {
    void didPressHitEdge(ZQPlayerCardsView*, YWNode* button) override { hitEdge.push_back(button); }
    void didPressCoHit(ZQPlayerCardsView*, YWNode* button) override { coHit.push_back(button); }
    std::vector<YWNode*> hitEdge;
    std::vector<YWNode*> coHit;
};

class PlayerCardsViewTest : public SeatFixture {
protected:
    void SetUp() override {
        SeatFixture::SetUp();
        game_ = makeGame("baicao");
        data_ = engine::RefPtr<RoundData>(new RoundData());
        // The RefPtr took a reference of its own, so this gives up the one the object was created
        // with; without it the object would never be freed.
        data_->release();
    }
    int visibleCards(ZQPlayerCardsView* seat) {
        int count = 0;
        for (ZQCardSprite* sprite : seat->hand->getCardSprites()) {
            count += sprite->isVisible() ? 1 : 0;
        }
        return count;
    }
    engine::RefPtr<ZQGame> game_;
    engine::RefPtr<RoundData> data_;
};

}  // namespace

TEST_F(PlayerCardsViewTest, LayoutsByPlaceAndSide) {
    ZQPlayerCardsView* bottom = ZQPlayerCardsView::create(engine::Size(300, 260), ZQPlayerViewSideBottom, 3, game_.get());
    EXPECT_EQ(bottom->hand->getOneCardSize(), engine::Size(80, 110));
    EXPECT_EQ(bottom->hand->getAlignment(), ZQHandCardsViewAlignmentLeft);
    EXPECT_FALSE(bottom->getIsCurrentPlayer());
    // The hand hangs below the seat view with a gap of 2, and taking off the card height of 110
    // gives its lower edge.
    EXPECT_FLOAT_EQ(bottom->hand->getPositionY(), bottom->seatView->getPositionY() - 2 - 110);

    ZQPlayerCardsView* left = ZQPlayerCardsView::create(engine::Size(300, 260), ZQPlayerViewSideLeft, 3, game_.get());
    ZQPlayerCardsView* leftSide =
        ZQPlayerCardsView::create(engine::Size(300, 260), ZQPlayerViewSideLeft, 3, game_.get(), false);
    // Leaving out the last argument equals passing false: the hand then sits near the top, at 260
    // - 5 - 90 = 165.
    EXPECT_EQ(left->hand->getPosition(), leftSide->hand->getPosition());
    EXPECT_EQ(left->hand->getOneCardSize(), engine::Size(60, 90));
    EXPECT_FLOAT_EQ(left->hand->getPositionY(), 260 - 5 - 90);

    ZQPlayerCardsView* beside =
        ZQPlayerCardsView::create(engine::Size(300, 260), ZQPlayerViewSideRight, 3, game_.get(), true);
    EXPECT_EQ(beside->hand->getAlignment(), ZQHandCardsViewAlignmentRight);
    // With true the hand stands beside the seat view, and on the right side its right edge meets
    // the view's left edge.
    EXPECT_FLOAT_EQ(beside->hand->getPositionX() + beside->hand->getContentSize().width,
                    beside->seatView->getPositionX());

    ZQPlayerCardsView* placed = ZQPlayerCardsView::createPositionByIndex(4, engine::Size(300, 260), 3, game_.get());
    EXPECT_EQ(placed->hand->getOneCardSize(), engine::Size(55, 74));
    EXPECT_TRUE(placed->seatView->getIsPositionByIndex());
    EXPECT_EQ(placed->getSide(), ZQPlayerViewSideLeft);
    EXPECT_TRUE(ZQPlayerCardsView::createForCurrentPlayer(engine::Size(300, 260), ZQPlayerViewSideBottom, 3,
                                                          game_.get())
                    ->getIsCurrentPlayer());
}

TEST_F(PlayerCardsViewTest, RoundDataFeedsTheHandUntilTheResult) {
    ZQPlayerCardsView* seat = ZQPlayerCardsView::create(engine::Size(300, 260), ZQPlayerViewSideLeft, 3, game_.get());
    scene_->addChild(seat);
    engine::RefPtr<ZQPlayer> player = makePlayer(2, "Lan", 100);
    seat->setData(player.get(), game_.get(), nullptr, false, 0);
    EXPECT_EQ(seat->getPlayerId(), 2);

    // Null round data is accepted and hides the hand.
    seat->setGameData(nullptr, false, 4);
    EXPECT_FALSE(seat->hand->isVisible());
    data_->numberOfCards = 3;
    // With a count but no cards the hand still shows three sprites, and the empty content keeps
    // the text tag hidden.
    seat->setGameData(data_.get(), false, 4);
    EXPECT_TRUE(seat->hand->isVisible());
    EXPECT_EQ(visibleCards(seat), 3);
    EXPECT_FALSE(seat->seatView->getAdditionalTextLbl()->isVisible());

    data_->cards.pushBack(ZQCard::create("s 2"));
    data_->cards.pushBack(ZQCard::create("h 3"));
    data_->cards.pushBack(ZQCard::create("d 4"));
    data_->content = engine::Value(7);
    data_->hasResult = true;
    // The feed now carries cards and a result together: the cards lie face up, the number 7
    // becomes the tag's text, and the result caption appears.
    seat->setGameData(data_.get(), true, 4);
    EXPECT_EQ(seat->getNumberOfPlayers(), 4);
    EXPECT_TRUE(seat->getIsResultDisplayed());
    EXPECT_TRUE(seat->hand->getCardSprites().at(2)->getIsUp());
    EXPECT_EQ(seat->seatView->getAdditionalTextLbl()->getString(), "7");
    EXPECT_TRUE(seat->seatView->resultView->isVisible());
    EXPECT_EQ(seat->seatView->resultView->getCaption()->getString(), "THẮNG");

    data_->cards.erase(2);
    seat->setGameData(data_.get(), true, 4);
    // The source is down to two cards, but the hand keeps the three it showed with the result.
    EXPECT_EQ(seat->hand->getCards().size(), 3u);

    seat->cleanupViewAfterGame();
    EXPECT_EQ(visibleCards(seat), 0);
    // The cleanup empties the hand without letting go of the source, so data and display differ
    // until the next feed.
    EXPECT_EQ(seat->getDataSource(), data_.get());
    EXPECT_FALSE(seat->seatView->resultView->isVisible());
    data_->hasResult = false;
    seat->setGameData(data_.get(), false, 4);
    EXPECT_EQ(seat->hand->getCards().size(), 2u);
    // Two feeds carried a result, yet "result" is there once, and the seat passes its own cleanup
    // on to the source.
    EXPECT_EQ(data_->hooks, (std::vector<std::string>{"update", "result", "update", "cleanup", "update"}));

    // The source still holds two cards, so it is this flag alone that hides the hand.
    data_->hasGameData = false;
    seat->setGameData(data_.get(), false, 4);
    EXPECT_FALSE(seat->hand->isVisible());
}

TEST_F(PlayerCardsViewTest, SideBetButtonsTapOnlyWhenShown) {
    ZQPlayerCardsView* seat = ZQPlayerCardsView::create(engine::Size(300, 260), ZQPlayerViewSideLeft, 3, game_.get());
    seat->setPosition(300, 200);
    scene_->addChild(seat);
    RecordingCardSeat delegate;
    seat->setDelegate(&delegate);
    // 130 is half the seat's height of 260.
    EXPECT_EQ(seat->hitEdgeBtn->getPosition(), engine::Vec2(110, 130));
    EXPECT_FLOAT_EQ(seat->coHitBtn->getPositionX(), 300 - 110 - 40);
    // The button starts hidden, and a tap on its place must not reach the delegate.
    tapNode(seat->coHitBtn);
    EXPECT_TRUE(delegate.coHit.empty());
    seat->coHitBtn->setVisible(true);
    seat->topHitEdgeBtn->setVisible(true);
    tapNode(seat->coHitBtn);
    tapNode(seat->topHitEdgeBtn);
    EXPECT_EQ(delegate.coHit, std::vector<YWNode*>{seat->coHitBtn});
    // The top button reports through didPressHitEdge and passes itself, so the delegate can tell
    // which button was pressed.
    EXPECT_EQ(delegate.hitEdge, std::vector<YWNode*>{seat->topHitEdgeBtn});
}
