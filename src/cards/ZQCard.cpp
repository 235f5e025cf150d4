/*
 * Turns card strings into suit and value texts with their deck positions, and gives the Vietnamese
 * names for display. The suit and value lists define the positions that ZQCardManager uses to
 * place and find the shared cards, so their order must not change alone. setCardString feeds both
 * setters, which keep text and index in step.
 */
#include "cards/ZQCard.h"

#include "cards/ZQCardManager.h"

ZQCard* ZQCard::create(const std::string& cardString) {
    return ZQCardManager::getInstance()->getCard(cardString);
}

// Autoreleased and not held by the manager, so a caller that keeps the card must retain it.
ZQCard* ZQCard::create() {
    auto* card = new ZQCard();
    card->autorelease();
    return card;
}

ZQCard::~ZQCard() = default;

const std::vector<std::string>& ZQCard::deckSuits() {
    static const std::vector<std::string> suits{"s", "c", "d", "h"};
    return suits;
}

const std::vector<std::string>& ZQCard::deckValues() {
    static const std::vector<std::string> values{"3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a", "2"};
    return values;
}

namespace {

// Exact, case-sensitive match: "j" is found, "J" gives -1.
int indexIn(const std::vector<std::string>& list, const std::string& text) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == text) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int ZQCard::suitIndexOf(const std::string& suit) { return indexIn(deckSuits(), suit); }

int ZQCard::valueIndexOf(const std::string& value) { return indexIn(deckValues(), value); }

void ZQCard::setSuit(const std::string& suit) {
    suit_ = suit;
    // The cast cannot lose anything: the indexes run from -1 to 12 at most.
    suitIndex_ = static_cast<int8_t>(suitIndexOf(suit));
}

void ZQCard::setValue(const std::string& value) {
    value_ = value;
    valueIndex_ = static_cast<int8_t>(valueIndexOf(value));
}

void ZQCard::setCardString(const std::string& cardString) {
    cardString_ = cardString;
    const auto blank = cardString.find(' ');
    // Requires one blank with text on both sides: "s 10" splits into "s" and "10", while " 10", "s
    // " and "s 10 x" are rejected. Whether the halves name a real suit and value is left to the
    // indexes.
    const bool wellFormed = blank != std::string::npos && blank > 0 && blank + 1 < cardString.size() &&
                            cardString.find(' ', blank + 1) == std::string::npos;
    setSuit(wellFormed ? cardString.substr(0, blank) : std::string());
    setValue(wellFormed ? cardString.substr(blank + 1) : std::string());
}

bool ZQCard::isEqual(const ZQCard* other) const {
    // Compares the strings, not the objects, so a separately created card equals the shared card
    // of the same name.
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
