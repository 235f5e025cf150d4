/*
 * Splits a card's text into suit and value and turns both into Vietnamese names. Creating a card
 * from text returns the card manager's shared card, while create without arguments makes a new
 * one.
 */
#include "model/ZQCard.h"

#include "model/ZQCardManager.h"

ZQCard* ZQCard::create(const std::string& cardString) {
    // Null when the manager knows no such card.
    return ZQCardManager::getInstance()->getCard(cardString);
}

ZQCard* ZQCard::create() {
    auto* card = new ZQCard();
    card->autorelease();
    return card;
}

ZQCard::~ZQCard() = default;

void ZQCard::setCardString(const std::string& cardString) {
    cardString_ = cardString;
    // Exactly one blank with text on both sides is accepted: "h 10" gives suit "h" and value "10".
    // For "h", "h " or "h 1 0" both parts become empty, though the full text is kept.
    const auto blank = cardString.find(' ');
    const bool wellFormed = blank != std::string::npos && blank > 0 && blank + 1 < cardString.size() &&
                            cardString.find(' ', blank + 1) == std::string::npos;
    setSuit(wellFormed ? cardString.substr(0, blank) : std::string());
    setValue(wellFormed ? cardString.substr(blank + 1) : std::string());
}

bool ZQCard::isEqual(const ZQCard* other) const {
    return other != nullptr && cardString_ == other->getCardString();
}

std::string ZQCard::getTranslatedSuit() const {
    const std::string& suit = getSuit();
    if (suit == "s") return "Bích";
    if (suit == "c") return "Chuồn";
    if (suit == "d") return "Rô";
    if (suit == "h") return "Cơ";
    return "";
}

std::string ZQCard::getTranslatedValue() const {
    const std::string& value = getValue();
    if (value == "j") return "Bồi";
    if (value == "q") return "Đầm";
    if (value == "k") return "Già";
    if (value == "a") return "Xì";
    return value;
}
