/*
 * Checks a row of hand cards: where its sprites stand, how a changed hand is redrawn or slid
 * together, and what touches do in show mode, in select mode or in neither. A test builds a hand
 * in the scene, feeds it cards, lets frames or touches pass, and then reads the sprites and the
 * calls recorded by the delegate. Slides and raises run on scene time, so their end positions and
 * the report after a slide are read once the clock has been stepped. The hand keeps one sprite per
 * place and hides the spare ones.
 */
#include "SeatFixture.h"

#include "table/ZQCardSprite.h"
#include "table/ZQHandCardsView.h"
#include "table/ZQHandCardsViewDelegate.h"
#include "table/ZQRectParticleRunView.h"

#include "cards/ZQCard.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"

#include "engine/scene/Scene.h"

#include "support/FakePlatformPeer.h"
#include "support/FrameStepping.h"
#include "support/NodeQueries.h"
#include "support/TouchInjection.h"

#include <string>
#include <vector>

namespace {

engine::Vector<ZQCard*> cardsOf(const std::vector<std::string>& names) {
    engine::Vector<ZQCard*> cards;
    for (const std::string& name : names) {
        cards.pushBack(ZQCard::create(name));
    }
    return cards;
}

// Up indexes are appended across calls, because one swipe may report its cards in pieces, while a
// selection replaces the last one, because the view reports the whole selection. Cards are kept as
// strings, so the checks need no card to stay alive.
struct RecordingHand : ZQHandCardsViewDelegate {
    void didUpCards(ZQHandCardsView*, const std::vector<int>& indexes) override {
        up.insert(up.end(), indexes.begin(), indexes.end());
    }
    void didSelectCards(ZQHandCardsView*, engine::Vector<ZQCard*>* cards) override {
        selected.clear();
        for (ZQCard* card : *cards) {
            selected.push_back(card->getCardString());
        }
        ++selections;
    }
    std::vector<int> up;
    std::vector<std::string> selected;
    int selections = 0;
};

class HandCardsViewTest : public SeatFixture {
protected:
    // The card size of 60 by 90 underlies the numbers in the tests: a compact row steps 56 per
    // card, so neighbours overlap by 4, and a normal row steps 64, which leaves a gap of 4.
    ZQHandCardsView* hand(int maxCards = 13, bool compact = true) {
        ZQHandCardsView* view =
            ZQHandCardsView::create(ZQHandCardsViewSideHorizontal, engine::Size(60, 90), maxCards, compact);
        view->setPosition(100, 200);
        view->setDelegate(&delegate_);
        scene_->addChild(view);
        return view;
    }
    static int visibleCount(ZQHandCardsView* view) {
        // The list of sprites is as long as the hand has places, so a count of shown cards has to
        // go by visibility and not by size.
        int count = 0;
        for (ZQCardSprite* sprite : view->getCardSprites()) {
            count += sprite->isVisible() ? 1 : 0;
        }
        return count;
    }
    // Design point of the middle of sprite i (the scene is the design screen).
    static engine::Vec2 middleOf(ZQHandCardsView* view, int i, float dy = 0) {
        ZQCardSprite* sprite = view->getCardSprites().at(i);
        // Ten units from the left edge clears the 4 units shared with the card before in a compact
        // row, so the point lies on card i alone; 45 is half the card height.
        return view->getPosition() + sprite->getPosition() + engine::Vec2(10, 45 + dy);
    }
    RecordingHand delegate_;
};

}  // namespace

TEST_F(HandCardsViewTest, GeometryOfNormalAndCompactRows) {
    ZQHandCardsView* compact = hand(13, true);
    // 60 + 12 * 56 = 732: the view is sized for its 13 places, not for the cards it holds.
    EXPECT_FLOAT_EQ(compact->getContentSize().width, 732);
    // Five cards are 60 + 4 * 56 = 284 long, which leaves (732 - 284) / 2 = 224 on either side.
    EXPECT_FLOAT_EQ(compact->paddingForCenter(5), 224);
    EXPECT_FLOAT_EQ(compact->paddingForCenter(13), 0);
    // An empty hand gets no padding, rather than the whole width of the view.
    EXPECT_FLOAT_EQ(compact->paddingForRight(0), 0);
    ZQHandCardsView* normal = hand(3, false);
    EXPECT_FLOAT_EQ(normal->lengthOfCards(3), 3 * 60 + 2 * 4);
    EXPECT_EQ(normal->positionOfCard(2), engine::Vec2(128, 0));

    compact->setCards(cardsOf({"s 2", "h 3", "d 4", "c 5", "s 6"}));
    EXPECT_EQ(visibleCount(compact), 5);
    EXPECT_FLOAT_EQ(compact->getCardSprites().at(0)->getPositionX(), 224);
    EXPECT_FLOAT_EQ(compact->getCardSprites().at(1)->getPositionX(), 224 + 56);
    compact->displayAdditionalContent(engine::Value("9 điểm"), "icon/yellow_semi_bg.png");
    YWLabel* label = compact->getContentLabel();
    EXPECT_TRUE(label->isVisible());
    // The label is centred over the cards themselves, at 224 + 142 = 366.
    EXPECT_FLOAT_EQ(label->getPositionX() + label->getContentSize().width / 2, 224 + 284.0f / 2);
    compact->displayAdditionalContent(engine::Value(""), "icon/yellow_semi_bg.png");
    EXPECT_FALSE(label->isVisible());
}

TEST_F(HandCardsViewTest, PlayedCardsSlideTogetherAndNewCardsRedrawAtOnce) {
    ZQHandCardsView* view = hand(5, false);
    view->setAlignment(ZQHandCardsViewAlignmentLeft);
    view->setCards(cardsOf({"s 2", "h 3", "d 4", "c 5", "s 6"}));
    // The new hand is the old one with two cards taken out, so it counts as a play: two sprites
    // vanish at once and the rest start to slide.
    view->setCards(cardsOf({"s 2", "d 4", "s 6"}));
    EXPECT_EQ(visibleCount(view), 3);
    // Until the slide ends the sprites keep their old indexes: d 4 is still sprite 2, starts from
    // 2 * 64 = 128 and heads for 64. Afterwards it is sprite 1.
    EXPECT_FLOAT_EQ(view->getCardSprites().at(2)->getPositionX(), 128);
    testsupport::advance(0.15);
    const float halfway = view->getCardSprites().at(2)->getPositionX();
    EXPECT_LT(halfway, 128);
    EXPECT_GT(halfway, 64);
    testsupport::advance(0.2);
    EXPECT_EQ(view->getCardSprites().at(1)->getCard()->getCardString(), "d 4");
    EXPECT_FLOAT_EQ(view->getCardSprites().at(1)->getPositionX(), 64);
    EXPECT_EQ(delegate_.selections, 1);

    // h 9 was not in the old hand, so this is no removal and the cards stand in their places
    // without a frame passing.
    view->setCards(cardsOf({"s 2", "h 9"}));
    EXPECT_EQ(view->getCardSprites().at(1)->getCard()->getCardString(), "h 9");
    EXPECT_FLOAT_EQ(view->getCardSprites().at(1)->getPositionX(), 64);

    view->setCards(engine::Vector<ZQCard*>());
    EXPECT_EQ(visibleCount(view), 0);
    // A bare count shows sprites with no card behind them, so code that reads getCard() must allow
    // for null.
    view->setNumberOfCards(3);
    EXPECT_EQ(visibleCount(view), 3);
    EXPECT_EQ(view->getCardSprites().at(0)->getCard(), nullptr);
    EXPECT_FALSE(view->getCardSprites().at(0)->getIsUp());
}

TEST_F(HandCardsViewTest, ASecondPlayWithinTheSlideEndsTheFirstSlide) {
    ZQHandCardsView* view = hand(5, false);
    view->setAlignment(ZQHandCardsViewAlignmentLeft);
    view->setCards(cardsOf({"s 2", "h 3", "d 4", "c 5", "s 6"}));
    view->setCards(cardsOf({"s 2", "d 4", "c 5", "s 6"}));
    testsupport::advance(0.1);
    view->setCards(cardsOf({"s 2", "s 6"}));
    // One slide per sprite and one clean-up on the hand: the first play's moves and clean-up are gone.
    EXPECT_EQ(view->getNumberOfRunningActions(), 1u);
    for (ZQCardSprite* sprite : view->getCardSprites()) {
        EXPECT_LE(sprite->getNumberOfRunningActions(), 1u);
    }
    // This is 0.1 + 0.25 = 0.35 seconds after the first play, when its clean-up would have
    // reported; none has come, so it was cancelled. Another 0.1 seconds takes the second slide to
    // its own end.
    testsupport::advance(0.25);
    EXPECT_EQ(delegate_.selections, 0);
    testsupport::advance(0.1);
    EXPECT_EQ(delegate_.selections, 1);
    EXPECT_EQ(visibleCount(view), 2);
    EXPECT_EQ(view->getCardSprites().at(1)->getCard()->getCardString(), "s 6");
    EXPECT_FLOAT_EQ(view->getCardSprites().at(1)->getPositionX(), 64);

    // A hand that is no removal also ends a running slide.
    view->setCards(cardsOf({"s 2"}));
    view->setCards(cardsOf({"h 9", "h 10", "h j"}));
    testsupport::advance(0.4);
    // Still 1: the slide begun by dropping s 6 was cut off before its clean-up, and the clean-up
    // is what makes the report.
    EXPECT_EQ(delegate_.selections, 1);
    EXPECT_EQ(visibleCount(view), 3);
    EXPECT_FLOAT_EQ(view->getCardSprites().at(2)->getPositionX(), 128);
}

TEST_F(HandCardsViewTest, ShowModeTurnsEachCardUpOnce) {
    ZQHandCardsView* view = hand(5, true);
    view->setEnableTapToShow(true);
    view->setEnableSwipeToShow(true);
    view->setCards(cardsOf({"s 2", "h 3", "d 4"}));
    // Turned up on the sprite itself, so the swipe finds card 1 already up and must leave it out
    // of its report.
    view->getCardSprites().at(1)->setIsUp(true);
    const int id = testsupport::touchDown(middleOf(view, 0));
    // Two moves land on each card, and the second must not report the card again.
    for (int i = 0; i < 3; ++i) {
        testsupport::touchMove(id, middleOf(view, i));
        testsupport::touchMove(id, middleOf(view, i) + engine::Vec2(5, 0));
    }
    testsupport::touchUp(id, middleOf(view, 2));
    EXPECT_EQ(delegate_.up, (std::vector<int>{0, 2}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(view->getCardSprites().at(i)->getIsUp()) << i;
    }
}

TEST_F(HandCardsViewTest, SelectModeRaisesAndReportsTheSelection) {
    ZQHandCardsView* view = hand(5, true);
    view->setEnableTapToSelect(true);
    view->setCards(cardsOf({"s 2", "h 3", "d 4", "c 5", "s 6"}));
    // The overlap of cards 0 and 1 presses card 0, which lies underneath.
    testsupport::tapAtScreenPoint(view->getPosition() + engine::Vec2(50, 45));
    // The raise is animated; 0.2 seconds is enough for the card to reach its height of 30.
    testsupport::advance(0.2);
    EXPECT_EQ(delegate_.selected, std::vector<std::string>{"s 2"});
    EXPECT_FLOAT_EQ(view->getCardSprites().at(0)->getPositionY(), 30);
    // The part of a raised card above the view is not taken.
    testsupport::tapAtScreenPoint(view->getPosition() + engine::Vec2(10, 100));
    testsupport::advance(0.2);
    // The raised card covers y 30 to 120 while the view ends at 90, so a touch at y 100 misses it
    // and the selection stays.
    EXPECT_EQ(delegate_.selected, std::vector<std::string>{"s 2"});
    testsupport::tapAtScreenPoint(middleOf(view, 3));
    testsupport::advance(0.2);
    EXPECT_EQ(delegate_.selected, (std::vector<std::string>{"s 2", "c 5"}));
    testsupport::tapAtScreenPoint(middleOf(view, 0));
    testsupport::advance(0.2);
    EXPECT_EQ(delegate_.selected, std::vector<std::string>{"c 5"});
    EXPECT_FLOAT_EQ(view->getCardSprites().at(0)->getPositionY(), 0);

    view->setSelectedCards(cardsOf({"s 6", "h 3"}));
    // The report follows the order of the cards passed in, not their order in the hand, and the
    // cards are raised without a frame passing.
    EXPECT_EQ(delegate_.selected, (std::vector<std::string>{"s 6", "h 3"}));
    EXPECT_FLOAT_EQ(view->getCardSprites().at(4)->getPositionY(), 30);
}

TEST_F(HandCardsViewTest, WithoutAModeTouchesPassThrough) {
    ZQHandCardsView* view = hand(5, true);
    view->setCards(cardsOf({"s 2", "h 3"}));
    testsupport::tapAtScreenPoint(middleOf(view, 0));
    EXPECT_FALSE(view->getCardSprites().at(0)->getIsUp());
    EXPECT_EQ(delegate_.selections, 0);
}

TEST_F(HandCardsViewTest, FacesHighlightCloneAndLookUp) {
    ZQHandCardsView* view = hand(5, true);
    engine::Vector<ZQCard*> cards = cardsOf({"s 2", "h 3", "d 4"});
    view->setCards(cards);
    std::map<int, bool> up = {{0, true}, {2, false}};
    view->setUpCardsIndex(&up);
    // A null map changes nothing: the faces stay as the map before it set them.
    view->setUpCardsIndex(nullptr);
    EXPECT_TRUE(view->getCardSprites().at(0)->getIsUp());
    EXPECT_FALSE(view->getCardSprites().at(2)->getIsUp());
    EXPECT_EQ(view->getCardSprites().at(0)->getPicture()->getImageUrl().find("icon/game/s_2.png") !=
                  std::string::npos,
              true);
    view->faceUpAllCards();
    view->faceDownAllCards();
    EXPECT_FALSE(view->getCardSprites().at(0)->getIsUp());

    view->runHighlight();
    ZQRectParticleRunView* highlight = view->getHighlight();
    ASSERT_NE(highlight, nullptr);
    view->runHighlight();
    EXPECT_EQ(view->getHighlight(), highlight);
    EXPECT_EQ(testsupport::findAll<ZQRectParticleRunView>(view).size(), 1u);
    // The highlight spans the three cards held, 60 + 2 * 56 = 172, not the five places of the
    // view.
    EXPECT_FLOAT_EQ(highlight->getContentSize().width, 60 + 2 * 56);

    ZQHandCardsView* copy = view->clone();
    EXPECT_EQ(copy->getPosition(), view->getPosition());
    EXPECT_EQ(copy->getCards().size(), 3u);
    EXPECT_EQ(copy->getHighlight(), nullptr);

    // Cards are matched by value: this newly created d 4 finds the sprite of the d 4 in the hand.
    // An absent card and a null one both give null.
    EXPECT_EQ(view->getCardSpriteOfCard(ZQCard::create("d 4")), view->getCardSprites().at(2));
    EXPECT_EQ(view->getCardSpriteOfCard(ZQCard::create("c 9")), nullptr);
    EXPECT_EQ(view->getCardSpriteOfCard(nullptr), nullptr);

    view->clearAllCards();
    EXPECT_EQ(view->getHighlight(), nullptr);
    EXPECT_EQ(visibleCount(view), 0);
}

TEST_F(HandCardsViewTest, LookingACardUpLeavesItsBreadcrumbsInTheCrashLog) {
    FakePlatformPeer peer;
    ZQHandCardsView* view = hand(5, true);
    view->setCards(cardsOf({"s 2", "h 3"}));
    // The counts are read after the hand is set and before the lookups. A lookup that kept a
    // reference to a card would raise its count and fail the later cases.
    std::vector<std::string> refCounts;
    for (ZQCardSprite* sprite : view->getCardSprites()) {
        if (sprite->getCard()) refCounts.push_back("ref count card " + std::to_string(sprite->getCard()->getReferenceCount()));
    }
    ASSERT_EQ(refCounts.size(), 2u);
    struct Case {
        ZQCard* card;
        const char* heading;
    };
    const Case cases[] = {
        {ZQCard::create("h 3"), "num cards 2, num sprites 5, find card h 3"},
        {ZQCard::create("c 9"), "num cards 2, num sprites 5, find card c 9"},
        {nullptr, "num cards 2, num sprites 5, find card "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        peer.clearOutgoing();
        view->getCardSpriteOfCard(c.card);
        // The messages are read once the peer is idle, as lines still under way would be missed.
        peer.waitIdle();
        std::vector<std::string> lines;
        for (const nlohmann::json& envelope : peer.getOutgoing("logToCrashLog")) {
            lines.push_back(envelope["calling_method_params"].value("message", ""));
        }
        std::vector<std::string> expected = {c.heading};
        expected.insert(expected.end(), refCounts.begin(), refCounts.end());
        // Comparing whole lists fixes the order too: the heading, then one count per held card,
        // whether or not the card was found.
        EXPECT_EQ(lines, expected);
    }
}
