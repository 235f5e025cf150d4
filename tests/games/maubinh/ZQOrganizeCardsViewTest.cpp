/*
 * Drives the card-arranging panel with injected touches and checks it from three sides: the rows
 * it reports, the uploads it sends and what its sprites and labels show. The fixture opens a room
 * with two seated players, and openPanel deals a hand and attaches a recording delegate. A drag
 * ends in a swap or a return home, followed by a snap during which the shared event dispatcher is
 * off, so a test must let that time pass before its next touch. Opening a panel in a room already
 * uploads once, so upload counts start from 1.
 */
#include "games/TableSceneFixture.h"
#include "games/CardsFromText.h"

#include "games/maubinh/ZQMauBinhGame.h"
#include "games/maubinh/ZQOrganizeCardsView.h"
#include "games/maubinh/ZQOrganizeCardsViewDelegate.h"
#include "kit/YWLabel.h"
#include "table/ZQCardSprite.h"
#include "util/ZQUtils.h"
#include "widgets/ZQBtn.h"

#include "engine/scene/EventDispatcher.h"

#include "support/TouchInjection.h"

#include <algorithm>

namespace {

// Dealt so that the first layout (3, 5, 5 in deal order, each row lowest first) is valid: a high
// card over a high card over four aces.
const char* const kHand = "4d 2s 3h 5c 7s 9h jd kc as ah ac ad 10s";

// Keeps the order of the text, which matters because the panel fills its rows in deal order.
engine::Vector<ZQCard*> hand(const std::string& text) {
    engine::Vector<ZQCard*> cards;
    for (ZQCard* card : cardsFromText(text)) cards.pushBack(card);
    return cards;
}

// Writes the row in its present order without sorting, so a swap inside a row shows up too. A
// missing row gives an empty text, which makes the comparison fail instead of reading past the end
// of the map.
std::string rowText(const ZQCardRows& parts, const char* part) {
    auto found = parts.find(part);
    if (found == parts.end()) return "";
    return textFromCards(ZQCardList(found->second.begin(), found->second.end()));
}

json sentRow(const json& params, const char* part) { return params["cards_data"][part]; }

// Appends the rows of each call, so the size of done is also the number of times the panel
// reported to its owner.
struct RecordingOwner : ZQOrganizeCardsViewDelegate {
    void didPressDone(ZQOrganizeCardsView*, ZQCardRows parts) override { done.push_back(parts); }
    std::vector<ZQCardRows> done;
};

class OrganizeCardsViewTest : public TableSceneFixture {
protected:
    // The base class goes first because the game is looked up through its manager.
    void SetUp() override {
        TableSceneFixture::SetUp();
        game = dynamic_cast<ZQMauBinhGame*>(manager->getGame("maubinh", "money"));
        openCardRoom(game, {{"players", seats({kMe, 8})}});
    }

    // Returns null when the panel refuses the cards; the delegate and the lobby are then left
    // alone. Otherwise the panel joins the running lobby scene, where touches can reach it.
    ZQOrganizeCardsView* openPanel(const std::string& cards = kHand) {
        ZQOrganizeCardsView* panel =
            ZQOrganizeCardsView::create(engine::Director::getInstance()->getVisibleSize(), game, hand(cards));
        if (panel) {
            panel->setDelegate(&owner);
            lobby->addChild(panel);
        }
        return panel;
    }

    ZQCardSprite* sprite(ZQOrganizeCardsView* panel, const std::string& card) {
        return panel->findCardSpriteOfCard(cardsFromText(card).front());
    }

    // A drag of the card onto the middle of the other card (or a screen point), then the snap.
    void dragCard(ZQOrganizeCardsView* panel, const std::string& card, const engine::Vec2& to) {
        dragOnScreen(screenCentreOf(sprite(panel, card)), to);
        // The extra 0.05 seconds carries the clock past the end of the snap. Touches are off until
        // then, so a drag that followed at once would not reach the panel.
        settle(ZQOrganizeCardsView::kSnapSeconds + 0.05);
    }
    void dragCardOnto(ZQOrganizeCardsView* panel, const std::string& card, const std::string& onto) {
        // The target is worked out before the drag begins, from where the other card lies at that
        // moment, so it stays right after earlier swaps.
        dragCard(panel, card, screenCentreOf(sprite(panel, onto)));
    }

    ZQMauBinhGame* game = nullptr;
    RecordingOwner owner;
};

}  // namespace

TEST_F(OrganizeCardsViewTest, OpensOnlyOnThirteenDifferentCards) {
    // Twelve cards, one too few. The next hand has thirteen with the ace of diamonds twice, and
    // the last has fourteen different ones.
    EXPECT_EQ(openPanel("4d 2s 3h 5c 7s 9h jd kc as ah ac ad"), nullptr);
    // A card twice would leave a hole in its row and its second sprite past the screen's edge.
    EXPECT_EQ(openPanel("4d 2s 3h 5c 7s 9h jd kc as ah ac ad ad"), nullptr);
    EXPECT_EQ(openPanel("4d 2s 3h 5c 7s 9h jd kc as ah ac ad 10s 10h"), nullptr);
    // Checked before the valid hand is opened, since that panel uploads on its own and would raise
    // the count to 1.
    EXPECT_EQ(sentCount("maubinh_upload_cards"), 0);
    EXPECT_NE(openPanel(), nullptr);
}

TEST_F(OrganizeCardsViewTest, OpensOnTheFirstLayoutAndUploadsItBeforeAnyTouch) {
    ZQOrganizeCardsView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The first three cards dealt, 4d 2s 3h, come out as 2s 3h 4d. In the bottom row the aces rank
    // above the ten, so the 10s that was dealt last moves to the front.
    EXPECT_EQ(rowText(panel->getParts(), "top"), "2s 3h 4d");
    EXPECT_EQ(rowText(panel->getParts(), "middle"), "5c 7s 9h jd kc");
    EXPECT_EQ(rowText(panel->getParts(), "bottom"), "10s as ah ac ad");
    ASSERT_EQ(sentCount("maubinh_upload_cards"), 1);
    const json sent = lastParams("maubinh_upload_cards");
    // On the wire a card is its suit letter, a space and its rank, so 2s is sent as "s 2".
    EXPECT_EQ(sentRow(sent, "top"), json({"s 2", "h 3", "d 4"}));
    EXPECT_EQ(sentRow(sent, "middle").size(), 5u);
    EXPECT_EQ(sentRow(sent, "bottom").size(), 5u);

    EXPECT_EQ(panel->getHandLabel("top")->getString(), "MẬU THẦU");
    EXPECT_EQ(panel->getHandLabel("bottom")->getString(), "TỨ QUÝ");
    EXPECT_TRUE(panel->getFinishBtn()->isVisible());
    // Cards sit in their row's slots, touching, on the row's bottom edge, and labels above the rows.
    YWNode* top = panel->getRowArea("top");
    EXPECT_FLOAT_EQ(ZQUtils::getX(sprite(panel, "3h")) - ZQUtils::getX(sprite(panel, "2s")),
                    ZQUtils::getWidth(sprite(panel, "2s")));
    EXPECT_FLOAT_EQ(ZQUtils::getY(sprite(panel, "2s")), ZQUtils::getY(top));
    EXPECT_GT(ZQUtils::getY(panel->getHandLabel("top")), ZQUtils::getMaxY(top));
}

TEST_F(OrganizeCardsViewTest, ADropOnACardSwapsTheTwoAndUploadsAfterTheRelease) {
    ZQOrganizeCardsView* panel = openPanel();
    ASSERT_NE(panel, nullptr);

    // Between rows: the four aces are broken, the top row gets an ace.
    dragCardOnto(panel, "2s", "ah");
    // The two cards trade slots exactly and neither row is sorted again: ah takes the first place
    // of the top row and 2s the third place of the bottom row, where ah was.
    EXPECT_EQ(rowText(panel->getParts(), "top"), "ah 3h 4d");
    EXPECT_EQ(rowText(panel->getParts(), "bottom"), "10s as 2s ac ad");
    // One upload from opening the panel and one from this drop.
    EXPECT_EQ(sentCount("maubinh_upload_cards"), 2);
    EXPECT_EQ(sentRow(lastParams("maubinh_upload_cards"), "bottom"), json({"s 10", "s a", "s 2", "c a", "d a"}));
    // The top row is now ace high and beats the king-high middle row, which breaks the rule that
    // rows grow stronger downwards. The fault belongs to the whole arrangement, so even the bottom
    // row, still three aces, shows it instead of its own hand.
    EXPECT_EQ(panel->getHandLabel("bottom")->getString(), "Binh Lủng");
    EXPECT_EQ(panel->getHandLabel("top")->getString(), "Binh Lủng");
    EXPECT_FALSE(panel->getFinishBtn()->isVisible());
    EXPECT_FLOAT_EQ(ZQUtils::getY(sprite(panel, "ah")), ZQUtils::getY(panel->getRowArea("top")));
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());

    // Within a row: two cards change places; back again makes the arrangement valid once more.
    dragCardOnto(panel, "3h", "4d");
    EXPECT_EQ(rowText(panel->getParts(), "top"), "ah 4d 3h");
    // The ah still stands in the first top slot and 2s in the third bottom slot, so this undoes
    // the first swap. The top row keeps 4d before 3h, which shows that validity does not depend on
    // the order inside a row.
    dragCardOnto(panel, "ah", "2s");
    EXPECT_EQ(rowText(panel->getParts(), "top"), "2s 4d 3h");
    EXPECT_EQ(panel->getHandLabel("bottom")->getString(), "TỨ QUÝ");
    EXPECT_TRUE(panel->getFinishBtn()->isVisible());
    // The opening upload plus one for each of the three drops.
    EXPECT_EQ(sentCount("maubinh_upload_cards"), 4);
}

TEST_F(OrganizeCardsViewTest, EveryOtherReleaseLeavesTheRowsAndStillUploadsAndSnaps) {
    ZQOrganizeCardsView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ZQCardSprite* card = sprite(panel, "7s");
    const engine::Vec2 home = card->getPosition();
    const ZQCardRows before = panel->getParts();
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    YWNode* topRow = panel->getRowArea("top");
    struct Drop {
        const char* what;
        engine::Vec2 to;
        bool moves;
    };
    const Drop drops[] = {
        {"outside every row", engine::Vec2(screen.width * 0.95f, screen.height * 0.95f), true},
        // The top row is full: a place in it that holds no card takes nothing.
        {"a free place of a full row",
         topRow->convertToWorldSpace(engine::Vec2(topRow->getContentSize().width - 2, 10)), true},
        {"its own place (a tap)", screenCentreOf(card), false},
    };
    // Starts at the count left by opening the panel; the loop then expects exactly one more for
    // each release, even when nothing has moved.
    int uploads = sentCount("maubinh_upload_cards");
    for (const Drop& drop : drops) {
        dragOnScreen(screenCentreOf(card), drop.to);
        // A tap presses and releases at the card's own centre, so there is no movement to check
        // for it.
        if (drop.moves) {
            EXPECT_NE(card->getPosition(), home) << drop.what << ": the card follows the finger";
        }
        // Between the release and the end of the snap no touch gets through, so a second drag
        // cannot begin while the card is still travelling.
        EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled()) << drop.what;
        settle(ZQOrganizeCardsView::kSnapSeconds + 0.05);
        // The exact starting position is expected, not merely the same row, so repeated failed
        // drops cannot make a card drift.
        EXPECT_EQ(card->getPosition(), home) << drop.what;
        EXPECT_EQ(panel->getParts(), before) << drop.what;
        EXPECT_EQ(sentCount("maubinh_upload_cards"), ++uploads) << drop.what;
        EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled()) << drop.what;
    }
}

TEST_F(OrganizeCardsViewTest, TheCardUnderTheDraggedOneIsDimmedUntilTheRelease) {
    ZQOrganizeCardsView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ZQCardSprite* dragged = sprite(panel, "kc");
    ZQCardSprite* under = sprite(panel, "ad");
    // Any id will do as long as the three touch calls share it. They are sent one by one because
    // the dimming has to be looked at between the move and the release.
    const int id = 4242;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(id, screenCentreOf(dragged));
    dispatcher->dispatchTouchMoved(id, screenCentreOf(under));
    EXPECT_EQ(under->getOpacity(), 76);
    EXPECT_EQ(sprite(panel, "as")->getOpacity(), 255);
    EXPECT_EQ(dragged->getOpacity(), 255);
    // The raised order draws the dragged card over its neighbours; it must fall back to 0 on
    // release, or the card would go on covering them.
    EXPECT_EQ(dragged->getLocalZOrder(), 1000);
    dispatcher->dispatchTouchEnded(id, screenCentreOf(under));
    EXPECT_EQ(under->getOpacity(), 255);
    EXPECT_EQ(dragged->getLocalZOrder(), 0);
    settle(0.3);
}

TEST_F(OrganizeCardsViewTest, XongHandsOverTheRowsLowestFirst) {
    ZQOrganizeCardsView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Swapping the outer cards turns 2s 3h 4d into 4d 3h 2s. The panel keeps that order for
    // itself, while the rows given to the owner are sorted again.
    dragCardOnto(panel, "2s", "4d");
    ASSERT_EQ(rowText(panel->getParts(), "top"), "4d 3h 2s");
    const int uploads = sentCount("maubinh_upload_cards");
    testsupport::tapNode(panel->getFinishBtn());
    ASSERT_EQ(owner.done.size(), 1u);
    EXPECT_EQ(rowText(owner.done[0], "top"), "2s 3h 4d");
    EXPECT_EQ(rowText(owner.done[0], "bottom"), "10s as ah ac ad");
    EXPECT_EQ(sentCount("maubinh_upload_cards"), uploads) << "the final arrangement is the owner's to send";
}

TEST_F(OrganizeCardsViewTest, NoUploadWithoutARoomAndTouchesComeBackWhenThePanelGoesMidSnap) {
    // The room is cleared before the panel opens, so that the opening upload is held back as well
    // as those after a drop.
    manager->setCurrentRoom(nullptr);
    ZQOrganizeCardsView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    dragCardOnto(panel, "2s", "ah");
    EXPECT_EQ(sentCount("maubinh_upload_cards"), 0);

    // No settling here: the panel has to be removed while its snap is still running.
    dragOnScreen(screenCentreOf(sprite(panel, "3h")), screenCentreOf(sprite(panel, "4d")));
    EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
    panel->removeFromParent();
    // The dispatcher belongs to the whole application, so a panel that left it off would leave the
    // other screens without touches too.
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
    // Lets time pass after the removal, to show that nothing left over from the snap switches
    // touches off later.
    settle(0.3);
    EXPECT_TRUE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
}

TEST_F(OrganizeCardsViewTest, AFailedUploadIsLoggedOnly) {
    ZQOrganizeCardsView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(sentCount("maubinh_upload_cards"), 1);
    // The answer carries no data, just an error with a message. It must reach the log, leave the
    // rows as they were and show the player no error, which would appear as a journal line
    // starting with displayError.
    answer(lastRequestId("maubinh_upload_cards"), nullptr, {{"message", "invalid_cards"}});
    EXPECT_TRUE(logged("invalid_cards"));
    EXPECT_EQ(rowText(panel->getParts(), "top"), "2s 3h 4d");
    EXPECT_TRUE(std::none_of(journal.begin(), journal.end(),
                             [](const std::string& line) { return line.find("displayError") == 0; }));
}

// Wide screens scale by a larger width ratio: the rows start where the width puts them, and the three
// rows and "Xong" still fit on the screen.
TEST_F(OrganizeCardsViewTest, OnAWideScreenTheRowsStayOnTheScreenAndApart) {
    // Set before the panel is created, because the visible size is passed to create. The width
    // ratio is 2340 / 1136, about 2.06, against 1080 / 640, about 1.69, for the height.
    useScreen(2340, 1080);
    ZQOrganizeCardsView* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    for (const char* row : {"top", "middle", "bottom"}) {
        // 354 is the design-screen x, so the expected edge is about 729.2 on this screen.
        EXPECT_FLOAT_EQ(ZQUtils::getX(panel->getRowArea(row)), 354 * 2340.0f / 1136) << row;
        EXPECT_FLOAT_EQ(ZQUtils::getX(panel->getHandLabel(row)), 354 * 2340.0f / 1136) << row;
    }
    const engine::Rect screen(engine::Vec2::ZERO, engine::Director::getInstance()->getVisibleSize());
    for (ZQCardSprite* card : panel->getCardSprites()) {
        const engine::Rect box = ZQUtils::rectOfNode(card);
        // Two opposite corners inside the screen mean that the whole upright box is inside.
        EXPECT_TRUE(screen.containsPoint(box.origin) && screen.containsPoint({box.getMaxX(), box.getMaxY()}))
            << card->getCard()->getCardString();
    }
    const engine::Rect finish = ZQUtils::rectOfNode(panel->getFinishBtn());
    EXPECT_TRUE(screen.containsPoint({finish.getMaxX(), finish.getMaxY()}));
    for (const char* upper : {"top", "middle"}) {
        const char* lower = std::string(upper) == "top" ? "middle" : "bottom";
        EXPECT_GT(ZQUtils::getY(panel->getHandLabel(lower)), 0);
        // With y growing upwards, the bottom edge of the upper row must not fall below the top
        // edge of the next row's label, which sits between the two rows.
        EXPECT_GE(ZQUtils::getY(panel->getRowArea(upper)), ZQUtils::getMaxY(panel->getHandLabel(lower)));
    }
    // A swap must still find its target when cards and rows are scaled.
    dragCardOnto(panel, "2s", "ah");
    EXPECT_EQ(rowText(panel->getParts(), "top"), "ah 3h 4d");
}
