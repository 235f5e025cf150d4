/*
 * Keeps one shared object for each of the 52 cards, plus a blank card, and finds them by computed
 * position. The order of the suit and value lists, the nesting of the loops in initInstance and
 * the formula in getCard belong together: changing one alone returns wrong cards.
 */
#include "model/ZQCardManager.h"

namespace {

// A reference to the pointer itself, so getInstance and destroyInstance can both change it.
ZQCardManager*& instanceSlot() {
    static ZQCardManager* instance = nullptr;
    return instance;
}

const std::vector<std::string>& deckValues() {
    static const std::vector<std::string> values{"3", "4", "5", "6", "7", "8", "9",
                                                 "10", "j", "q", "k", "a", "2"};
    return values;
}

const std::vector<std::string>& deckSuits() {
    static const std::vector<std::string> suits{"s", "c", "d", "h"};
    return suits;
}

int indexIn(const std::vector<std::string>& list, const std::string& text) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == text) return static_cast<int>(i);
    }
    return -1;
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
        instance->release();
        // Cleared so that the next getInstance builds a new manager.
        instance = nullptr;
    }
}

ZQCardManager::~ZQCardManager() {
    // Gives up the reference each card got from new; a card needed for longer must be retained by
    // its user.
    for (ZQCard* card : cards_) card->release();
}

void ZQCardManager::initInstance() {
    for (const std::string& suit : deckSuits()) {
        for (const std::string& value : deckValues()) {
            auto* card = new ZQCard();
            card->setCardString(suit + " " + value);
            cards_.push_back(card);
        }
    }
    // The blank card goes last, at index 52, where getCard finds it with back() for an empty text.
    cards_.push_back(new ZQCard());
}

ZQCard* ZQCardManager::getCard(const std::string& cardString) const {
    // Same answer as a walk over the list, found by position: card lookups sit on hot paths.
    const auto blank = cardString.find(' ');
    if (cardString.empty()) return cards_.back();
    if (blank == std::string::npos) return nullptr;
    const int suit = indexIn(deckSuits(), cardString.substr(0, blank));
    const int value = indexIn(deckValues(), cardString.substr(blank + 1));
    if (suit < 0 || value < 0) return nullptr;
    // 13 values per suit: "d 10" has suit 2 and value 7, so it is card 33.
    return cards_[static_cast<size_t>(suit * 13 + value)];
}
