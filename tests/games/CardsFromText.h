#pragma once

#include "cards/ZQCard.h"

#include <sstream>
#include <stdexcept>
#include <string>

// "5h 10c ks" → the shared cards h 5, c 10, s k: each word is the value followed by the suit letter.
inline ZQCardList cardsFromText(const std::string& text) {
    ZQCardList cards;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const std::string cardString = word.substr(word.size() - 1) + " " + word.substr(0, word.size() - 1);
        ZQCard* card = ZQCard::create(cardString);
        if (card == nullptr) throw std::invalid_argument("no card " + word);
        cards.push_back(card);
    }
    return cards;
}

// The same notation back, for readable failures.
inline std::string textFromCards(const ZQCardList& cards) {
    std::string text;
    for (const ZQCard* card : cards) {
        if (!text.empty()) text += ' ';
        text += card->getValue() + card->getSuit();
    }
    return text;
}
