/*
 * Checks the deck of shared cards kept by the manager singleton, and cards made apart from it. A
 * lookup by string hands out the manager's own object, so a flag set through one lookup shows in
 * the next and lasts beyond the test. A card made without a string is a separate object that takes
 * any text and splits it into suit and value. The tests that make such cards clear the autorelease
 * pool at their end.
 */
#include "cards/ZQCard.h"
#include "cards/ZQCardManager.h"

#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

TEST(ZQCardManagerTest, HoldsTheDeckInSuitThenValueOrderAndTheBlankLast) {
    const auto& cards = ZQCardManager::getInstance()->getCards();
    ASSERT_EQ(cards.size(), 53u);
    // Thirteen values per suit: s fills 0 to 12, c starts at 13, h ends at 51, and the blank card
    // follows at 52.
    EXPECT_EQ(cards[0]->getCardString(), "s 3");
    EXPECT_EQ(cards[12]->getCardString(), "s 2");
    EXPECT_EQ(cards[13]->getCardString(), "c 3");
    EXPECT_EQ(cards[51]->getCardString(), "h 2");
    EXPECT_EQ(cards[52]->getCardString(), "");
    EXPECT_EQ(ZQCardManager::getInstance()->getBlankCard(), cards[52]);
    for (size_t i = 0; i < 52; ++i) {
        EXPECT_EQ(ZQCardManager::getInstance()->getCard(cards[i]->getCardString()), cards[i]) << i;
    }
}

TEST(ZQCardTest, CreateByStringGivesTheOneSharedCard) {
    ZQCard* ten = ZQCard::create("s 10");
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ZQCard::create("s 10"), ten);
    // Values run from 3 upwards, so the 10 of the first suit sits at index 10 - 3 = 7.
    EXPECT_EQ(ZQCardManager::getInstance()->getCards()[7], ten);
    EXPECT_EQ(ten->getSuit(), "s");
    EXPECT_EQ(ten->getValue(), "10");
}

TEST(ZQCardTest, StringsThatNameNoCardGiveNull) {
    // The lookup is exact: letter case, the single space and stray outer spaces all count.
    for (const char* text : {"x 10", "s 1", "s10", "s  10", "S 10", "s 10 ", " 10", "h"}) {
        EXPECT_EQ(ZQCard::create(std::string(text)), nullptr) << text;
    }
}

TEST(ZQCardTest, BlankCardHasNoNames) {
    ZQCard* blank = ZQCardManager::getInstance()->getBlankCard();
    EXPECT_EQ(blank->getCardString(), "");
    EXPECT_EQ(blank->getTranslatedSuit(), "");
    EXPECT_EQ(blank->getTranslatedValue(), "");
}

TEST(ZQCardTest, OwnCardWithTheStringOfASharedCardEqualsIt) {
    ZQCard* own = ZQCard::create();
    own->setCardString("h a");
    EXPECT_EQ(own->getSuit(), "h");
    EXPECT_EQ(own->getValue(), "a");
    EXPECT_EQ(own->getTranslatedValue(), "Xì");
    EXPECT_EQ(own->getTranslatedSuit(), "Cơ");
    ZQCard* shared = ZQCard::create("h a");
    EXPECT_TRUE(own->isEqual(shared));
    // isEqual compares what the cards stand for, while the pointers stay different.
    EXPECT_NE(own, shared);
    EXPECT_FALSE(own->isEqual(nullptr));
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(ZQCardTest, MalformedStringLeavesSuitAndValueEmpty) {
    ZQCard* own = ZQCard::create();
    // A split needs one space with text on both sides; the raw text is kept even when there is no
    // split.
    for (const char* text : {"h", "ha", " a", "h ", "h a b"}) {
        own->setCardString(text);
        EXPECT_EQ(own->getCardString(), text);
        EXPECT_EQ(own->getSuit(), "") << text;
        EXPECT_EQ(own->getValue(), "") << text;
    }
    engine::AutoreleasePool::getInstance()->clear();
}

TEST(ZQCardTest, TranslatedNames) {
    const struct { const char* card; const char* suit; const char* value; } cases[] = {
        {"s j", "Bích", "Bồi"}, {"c q", "Chuồn", "Đầm"}, {"d k", "Rô", "Già"}, {"h 10", "Cơ", "10"},
        {"s 2", "Bích", "2"},
    };
    for (const auto& c : cases) {
        ZQCard* card = ZQCard::create(c.card);
        EXPECT_EQ(card->getTranslatedSuit(), c.suit) << c.card;
        EXPECT_EQ(card->getTranslatedValue(), c.value) << c.card;
    }
}

TEST(ZQCardTest, FlagsBelongToTheSharedCard) {
    ZQCard* queen = ZQCard::create("d q");
    ASSERT_FALSE(queen->getIsChosen());
    queen->setIsChosen(true);
    queen->setIsUp(true);
    EXPECT_TRUE(ZQCard::create("d q")->getIsChosen());
    EXPECT_TRUE(ZQCard::create("d q")->getIsUp());
    // The card outlives the test, so a flag left on would fail the first assertion when the test
    // is repeated in one process.
    queen->setIsChosen(false);
    queen->setIsUp(false);
}
