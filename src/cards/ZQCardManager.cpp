/*
 * Builds the shared cards once, on first use, and answers lookups by computing a position instead
 * of searching the list. The order in which initInstance fills the list and the arithmetic in
 * getCard depend on each other and must change together.
 */
#include "cards/ZQCardManager.h"

namespace {

// Returns a reference to the pointer, so that creating and destroying the instance change the same
// variable.
ZQCardManager*& instanceSlot() {
    static ZQCardManager* instance = nullptr;
    return instance;
}

}  // namespace

ZQCardManager* ZQCardManager::getInstance() {
    ZQCardManager*& instance = instanceSlot();
    if (instance == nullptr) {
        instance = new ZQCardManager();
        instance->initInstance();
    }
    return instance;
}

void ZQCardManager::destroyInstance() {
    ZQCardManager*& instance = instanceSlot();
    if (instance != nullptr) {
        // Card pointers that nobody retained dangle after this, and a later getInstance() builds
        // new objects.
        instance->release();
        instance = nullptr;
    }
}

ZQCardManager::~ZQCardManager() {
    for (ZQCard* card : cards_) card->release();
}

void ZQCardManager::initInstance() {
    for (const std::string& suit : ZQCard::deckSuits()) {
        for (const std::string& value : ZQCard::deckValues()) {
            auto* card = new ZQCard();
            card->setCardString(suit + " " + value);
            cards_.push_back(card);
        }
    }
    // Must stay last, because getCard takes the blank card from the back of the list.
    cards_.push_back(new ZQCard());
}

ZQCard* ZQCardManager::getCard(const std::string& cardString) const {
    // Same answer as a walk over the list, found by position: card lookups sit on hot paths.
    const auto blank = cardString.find(' ');
    if (cardString.empty()) return cards_.back();
    if (blank == std::string::npos) return nullptr;
    const int suit = ZQCard::suitIndexOf(cardString.substr(0, blank));
    const int value = ZQCard::valueIndexOf(cardString.substr(blank + 1));
    if (suit < 0 || value < 0) return nullptr;
    // For example, "d 5" has suit 2 and value 2, giving 2 * 13 + 2 = 28.
    return cards_[static_cast<size_t>(suit * 13 + value)];
}
