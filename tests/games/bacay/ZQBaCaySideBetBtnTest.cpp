/*
 * Puts the two kinds of Ba Cây side-bet button into each state of a table and compares visible
 * parts, enabled flag and text with the expected look. Further tests feed in numbers that are no
 * state, print bet amounts, and tap the buttons on a real seat to see which taps reach its
 * delegate. The state tests share lookOf and expectLook, so one table row describes either button.
 * A state is entered from a chosen earlier one, because updateState has to undo whatever the
 * earlier state left behind.
 */
#include "games/TableSceneFixture.h"

#include "app/ZQAppHooks.h"
#include "games/bacay/ZQBaCayCoHitBtn.h"
#include "games/bacay/ZQBaCayGameScene.h"
#include "games/bacay/ZQBaCayHitEdgeBtn.h"
#include "kit/YWActivityIndicatorView.h"
#include "kit/YWLabel.h"
#include "kit/YWSprite.h"
#include "table/ZQCircleParticleRunView.h"
#include "table/ZQPlayerCardsView.h"
#include "table/ZQPlayerCardsViewDelegate.h"
#include "util/ZQUtils.h"

#include "support/TouchInjection.h"

#include "engine/ui/Label.h"

namespace {

// The tables fill this by position, so the order of the fields matters: shown, enabled, blackText,
// colourDisc, colourOpacity, whiteTint.
struct Look {
    bool shown, enabled, blackText, colourDisc;
    uint8_t colourOpacity;
    engine::Color3B whiteTint;
};

// Only the red channel is read. That tells black from a text colour with some red in it, while one
// such as (0, 253, 255) would count as black too.
bool isBlack(YWLabel* label) { return label->getLabel()->getTextColor().r == 0; }

// The look the button shows, read from its parts.
Look lookOf(ZQBaCaySideBetBtn* button) {
    return {button->isVisible(),
            button->getIsEnable(),
            isBlack(button->getAmountLbl()),
            button->getColourDisc()->isVisible(),
            button->getColourDisc()->getOpacity(),
            button->getWhiteDisc()->getColor()};
}

// A hidden button is compared on visibility and enabled flag alone, so the other values in a
// hidden row are fillers.
void expectLook(ZQBaCaySideBetBtn* button, const Look& expected) {
    const Look look = lookOf(button);
    EXPECT_EQ(look.shown, expected.shown);
    EXPECT_EQ(look.enabled, expected.enabled);
    if (!expected.shown) return;
    EXPECT_EQ(look.blackText, expected.blackText);
    EXPECT_EQ(look.colourDisc, expected.colourDisc);
    // Exactly one of the two discs may show: the white one has to be visible when the coloured one
    // is not, and the reverse.
    EXPECT_NE(button->getWhiteDisc()->isVisible(), expected.colourDisc);
    // Opacity counts only for the coloured disc and tint only for the white one. The kWhite in
    // rows with colourDisc true is therefore never compared.
    if (expected.colourDisc) {
        EXPECT_EQ(look.colourOpacity, expected.colourOpacity);
    } else {
        EXPECT_EQ(look.whiteTint, expected.whiteTint);
    }
}

// Counts the seat's side-bet taps.
class TapCounter : public ZQPlayerCardsViewDelegate {
public:
    // The button pointer is kept, not just a number, so a test can check which button the seat
    // reported.
    void didPressHitEdge(ZQPlayerCardsView*, YWNode* button) override { hitEdges.push_back(button); }
    void didPressCoHit(ZQPlayerCardsView*, YWNode* button) override { coHits.push_back(button); }
    std::vector<YWNode*> hitEdges;
    std::vector<YWNode*> coHits;
};

class SideBetBtnTest : public TableSceneFixture {};

const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kCyan(0, 253, 255);
const engine::Color3B kGold(255, 254, 0);
const engine::Color3B kWine(119, 16, 62);

}  // namespace

TEST_F(SideBetBtnTest, HitEdgeButtonLooksOfItsSevenStates) {
    struct Case {
        int state;
        Look look;
        bool particles;
    };
    // Reading one row: the pending offer is shown but disabled, its text is not black, and its
    // coloured disc is dimmed to opacity 100 where the open state has 255.
    const Case cases[] = {
        {ZQBaCayHitEdgeBtnStateOpen, {true, true, false, true, 255, kWhite}, false},
        {ZQBaCayHitEdgeBtnStateMyOfferPending, {true, false, false, true, 100, kWhite}, false},
        {ZQBaCayHitEdgeBtnStateOfferedToMe, {true, true, false, true, 255, kWhite}, true},
        {ZQBaCayHitEdgeBtnStateAccepted, {true, false, true, false, 255, kCyan}, false},
        {ZQBaCayHitEdgeBtnStateHidden, {false, false, false, false, 0, kWhite}, false},
        {ZQBaCayHitEdgeBtnStateWon, {true, false, true, false, 255, kGold}, false},
        {ZQBaCayHitEdgeBtnStateLost, {true, false, false, false, 255, kWine}, false},
    };
    ZQBaCayHitEdgeBtn* button = ZQBaCayHitEdgeBtn::create();
    ASSERT_NE(button, nullptr);
    // Each state after the one that differs most from it: the offered state's particles and the
    // accepted state's black text and white disc.
    for (int before : {ZQBaCayHitEdgeBtnStateOfferedToMe, ZQBaCayHitEdgeBtnStateAccepted}) {
        // Seven states after two starting ones make 14 transitions, among them a state entered
        // from itself.
        for (const Case& c : cases) {
            // The checks sit in expectLook, so without this trace a failure would not tell which
            // pair of states it belongs to.
            SCOPED_TRACE("state " + std::to_string(c.state) + " after " + std::to_string(before));
            button->updateState(before);
            button->updateState(c.state);
            expectLook(button, c.look);
            // The hidden state makes no promise about the particles here, so they are checked for
            // shown states only.
            if (c.look.shown) {
                EXPECT_EQ(button->getParticles()->getIsRunning(), c.particles);
                EXPECT_EQ(button->getParticles()->isVisible(), c.particles);
            }
        }
    }
}

TEST_F(SideBetBtnTest, CoHitButtonLooksOfItsFiveStates) {
    const std::pair<int, Look> cases[] = {
        {ZQBaCayCoHitBtnStateOpen, {true, true, false, true, 255, kWhite}},
        {ZQBaCayCoHitBtnStatePlaced, {true, false, true, false, 255, kCyan}},
        {ZQBaCayCoHitBtnStateHidden, {false, false, false, false, 0, kWhite}},
        {ZQBaCayCoHitBtnStateWon, {true, false, true, false, 255, kGold}},
        {ZQBaCayCoHitBtnStateLost, {true, false, false, false, 255, kWine}},
    };
    ZQBaCayCoHitBtn* button = ZQBaCayCoHitBtn::create();
    ASSERT_NE(button, nullptr);
    // The spinner is already animating after create, yet the loop below finds it invisible in each
    // state; running and being shown are separate things.
    EXPECT_TRUE(button->getIndicator()->isAnimating());
    // The two starting states are opposites: open has the coloured disc without black text, won
    // has the white disc with black text.
    for (int before : {ZQBaCayCoHitBtnStateOpen, ZQBaCayCoHitBtnStateWon}) {
        for (const auto& [state, look] : cases) {
            SCOPED_TRACE("state " + std::to_string(state) + " after " + std::to_string(before));
            button->updateState(before);
            button->updateState(state);
            expectLook(button, look);
            EXPECT_FALSE(button->getIndicator()->isVisible()) << "no state shows the spinner";
            if (look.shown) {
                EXPECT_EQ(isBlack(button->getCaptionLbl()), look.blackText) << "caption and amount agree";
            }
        }
    }
}

// The looks set first have to survive the foreign numbers. Both differ from the hidden look, so a
// fallback to hiding the button would be noticed.
TEST_F(SideBetBtnTest, AStateOutsideTheTableChangesNothing) {
    ZQBaCayHitEdgeBtn* hitEdge = ZQBaCayHitEdgeBtn::create();
    ZQBaCayCoHitBtn* coHit = ZQBaCayCoHitBtn::create();
    hitEdge->updateState(ZQBaCayHitEdgeBtnStateOfferedToMe);
    coHit->updateState(ZQBaCayCoHitBtnStatePlaced);
    for (int state : {-1, 7, 99}) {
        hitEdge->updateState(state);
        coHit->updateState(state);
    }
    // Tried on the five-state button alone; the other has seven states, so 5 is not used as a
    // foreign number there.
    coHit->updateState(5);
    expectLook(hitEdge, {true, true, false, true, 255, kWhite});
    EXPECT_TRUE(hitEdge->getParticles()->getIsRunning());
    expectLook(coHit, {true, false, true, false, 255, kCyan});
}

TEST_F(SideBetBtnTest, AmountsAreCompactAndCentred) {
    ZQBaCayHitEdgeBtn* hitEdge = ZQBaCayHitEdgeBtn::create();
    ZQBaCayCoHitBtn* coHit = ZQBaCayCoHitBtn::create();
    for (int32_t bet : {500, 1000, 2500000}) {
        SCOPED_TRACE(bet);
        hitEdge->updateBet(bet);
        coHit->updateBet(bet);
        EXPECT_EQ(hitEdge->getBet(), bet);
        EXPECT_EQ(hitEdge->getAmountLbl()->getString(), ZQUtils::formatMoneyCompact(bet));
        EXPECT_EQ(coHit->getAmountLbl()->getString(), ZQUtils::formatMoneyCompact(bet));
        // The middle is taken from the hit-edge button and used for both, so the co-hit checks
        // also rely on the two buttons having the same centre.
        const engine::Vec2 middle(hitEdge->getContentSize().width / 2, hitEdge->getContentSize().height / 2);
        EXPECT_FLOAT_EQ(ZQUtils::getXCenter(hitEdge->getAmountLbl()), middle.x);
        EXPECT_FLOAT_EQ(ZQUtils::getYCenter(hitEdge->getAmountLbl()), middle.y);
        EXPECT_FLOAT_EQ(ZQUtils::getXCenter(coHit->getAmountLbl()), middle.x);
        EXPECT_FLOAT_EQ(ZQUtils::getYCenter(coHit->getAmountLbl()), middle.y - 5) << "under the caption";
    }
    // The loop compares with the formatter's own result. This fixed text for the last bet,
    // 2500000, pins the format itself: one decimal after a comma, then M.
    EXPECT_EQ(hitEdge->getAmountLbl()->getString(), "2,5M");
}

// The seat makes its buttons with the installed makers and passes on only the taps that the
// state lets through.
TEST_F(SideBetBtnTest, ASeatCarriesTheButtonsAndTheirStatesDecideTheTaps) {
    // Has to run before the seat is created, since the seat builds its buttons during creation and
    // the casts below expect the Ba Cây types.
    ZQAppHooks::install();
    ZQPlayerCardsView* seat = ZQPlayerCardsView::createPositionByIndex(
        3, engine::Size(126, 167), 3, manager->getGame("bacay", "money"));
    ASSERT_NE(seat, nullptr);
    TapCounter counter;
    seat->setDelegate(&counter);
    seat->setPosition(500, 300);
    lobby->addChild(seat);
    auto* maxBtn = dynamic_cast<ZQBaCayHitEdgeBtn*>(seat->hitEdgeBtn);
    auto* minBtn = dynamic_cast<ZQBaCayHitEdgeBtn*>(seat->topHitEdgeBtn);
    auto* coHit = dynamic_cast<ZQBaCayCoHitBtn*>(seat->coHitBtn);
    // A cast gives null both for a missing button and for one of another type, so this one check
    // covers both cases.
    ASSERT_TRUE(maxBtn && minBtn && coHit);
    EXPECT_FALSE(maxBtn->isVisible() || minBtn->isVisible() || coHit->isVisible()) << "made hidden";

    maxBtn->updateState(ZQBaCayHitEdgeBtnStateOfferedToMe);
    testsupport::tapNode(maxBtn);
    // An ASSERT, because the next line reads element 0 and must not run on an empty vector.
    ASSERT_EQ(counter.hitEdges.size(), 1u);
    EXPECT_EQ(counter.hitEdges[0], maxBtn);
    maxBtn->updateState(ZQBaCayHitEdgeBtnStateHidden);
    testsupport::tapNode(maxBtn);
    maxBtn->updateState(ZQBaCayHitEdgeBtnStateMyOfferPending);
    testsupport::tapNode(maxBtn);
    // Three taps were made but the count stays at 1: only the one in the offered state got
    // through.
    EXPECT_EQ(counter.hitEdges.size(), 1u) << "hidden and pending buttons take no tap";
    // The button went from offered through hidden to pending, and the particles started by the
    // offer must not outlive it.
    EXPECT_FALSE(maxBtn->getParticles()->getIsRunning());

    coHit->updateState(ZQBaCayCoHitBtnStateOpen);
    testsupport::tapNode(coHit);
    coHit->updateState(ZQBaCayCoHitBtnStatePlaced);
    testsupport::tapNode(coHit);
    ASSERT_EQ(counter.coHits.size(), 1u);
    EXPECT_EQ(counter.coHits[0], coHit);
    // The counter is a local of this test while the seat stays a child of the lobby, so the seat
    // must let go of the pointer before the counter is destroyed.
    seat->setDelegate(nullptr);
}
