/*
 * Builds the bit-mask tables of a hand that the header's group visitors read. The constructor
 * orders the cards by rank, numbers their value and suit texts, and fills one mask per value, suit
 * and rank; position p is bit p in each of them. The other methods only read these tables: they
 * turn a group of positions back into rows or cards, and settle which positions hold the same
 * card. Because positions follow rank, the lowest set bit of a mask is its lowest-ranked card.
 */
#include "games/maubinh/ZQMauBinhHand.h"

#include <algorithm>
#include <string>

namespace {

// Numbers the texts of the hand's cards in byte order: the number of each position's text, and
// how many texts there are.
template <typename TextOf>
std::size_t numberInByteOrder(std::size_t size, TextOf textOf, uint8_t* numbers) {
    // Holds pointers, so textOf must return references that stay valid during the call. The texts
    // "7", "10" and "K" get the numbers 1, 0 and 2, since "10" sorts before "7" by bytes.
    std::array<const std::string*, ZQMauBinhHand::kMaxCards> texts{};
    std::size_t count = 0;
    for (std::size_t position = 0; position < size; ++position) {
        const std::string& text = textOf(position);
        const auto seen = std::find_if(texts.begin(), texts.begin() + count, [&](const std::string* t) { return *t == text; });
        if (seen == texts.begin() + count) texts[count++] = &text;
    }
    std::sort(texts.begin(), texts.begin() + count, [](const std::string* a, const std::string* b) { return *a < *b; });
    for (std::size_t position = 0; position < size; ++position) {
        const std::string& text = textOf(position);
        const auto at = std::find_if(texts.begin(), texts.begin() + count, [&](const std::string* t) { return *t == text; });
        numbers[position] = static_cast<uint8_t>(at - texts.begin());
    }
    return count;
}

}  // namespace

ZQMauBinhHand::ZQMauBinhHand(const ZQCardList& cards) : size_(std::min(cards.size(), kMaxCards)) {
    std::array<int8_t, kMaxCards> ranks{};
    for (std::size_t i = 0; i < size_; ++i) {
        ZQCard* card = cards[i];
        const int8_t rank = static_cast<int8_t>(ZQMauBinhCardRows::rankOf(card));
        std::size_t j = i;
        // The strict > keeps cards of equal rank in their given order.
        while (j > 0 && ranks[j - 1] > rank) {
            cards_[j] = cards_[j - 1];
            ranks[j] = ranks[j - 1];
            --j;
        }
        cards_[j] = card;
        ranks[j] = rank;
    }
    std::array<uint8_t, kMaxCards> values{};
    std::array<uint8_t, kMaxCards> suits{};
    valueCount_ = numberInByteOrder(size_, [this](std::size_t p) -> const std::string& { return cards_[p]->getValue(); },
                                    values.data());
    suitCount_ = numberInByteOrder(size_, [this](std::size_t p) -> const std::string& { return cards_[p]->getSuit(); },
                                   suits.data());
    for (std::size_t p = 0; p < size_; ++p) {
        rows_[p] = {ranks[p], values[p], suits[p]};
        const Mask bit = Mask(1) << p;
        valueMasks_[values[p]] |= bit;
        suitMasks_[suits[p]] |= bit;
        // A negative rank has no mask, so such a card takes part in no straight.
        if (ranks[p] >= 0) rankMasks_[static_cast<std::size_t>(ranks[p])] |= bit;
        std::size_t first = 0;
        while (first < p && cards_[first]->getCardString() != cards_[p]->getCardString()) ++first;
        // For a card text found at positions 3 and 5 both entries become 3; the search stops at p
        // at the latest.
        identity_[p] = static_cast<uint8_t>(first);
    }
}

ZQMauBinhCardRows ZQMauBinhHand::sortedRows(const Group& group) const {
    ZQMauBinhCardRows rows;
    for (std::size_t i = 0; i < group.size; ++i) rows.push(rows_[group.positions[i]]);
    rows.sortByRank();
    return rows;
}

ZQCardList ZQMauBinhHand::cardsOf(const Group& group) const {
    ZQCardList cards;
    cards.reserve(group.size);
    for (std::size_t i = 0; i < group.size; ++i) cards.push_back(cards_[group.positions[i]]);
    return cards;
}

// Compares card objects, unlike distinctOfValue, which goes by the card text; without a match the
// position itself comes back.
std::size_t ZQMauBinhHand::firstSameCard(Mask remaining, std::size_t position) const {
    for (Mask left = remaining; left; left &= left - 1) {
        const std::size_t candidate = static_cast<std::size_t>(__builtin_ctzll(left));
        if (cards_[candidate] == cards_[position]) return candidate;
    }
    return position;
}

std::size_t ZQMauBinhHand::distinctOfValue(Mask remaining, std::size_t value, std::array<uint8_t, kMaxCards>& out) const {
    std::size_t count = 0;
    for (Mask cards = valueMasks_[value] & remaining; cards; cards &= cards - 1) {
        const std::size_t position = static_cast<std::size_t>(__builtin_ctzll(cards));
        const bool repeated = std::any_of(out.begin(), out.begin() + count,
                                          [&](uint8_t kept) { return identity_[kept] == identity_[position]; });
        if (!repeated) out[count++] = static_cast<uint8_t>(position);
    }
    return count;
}

bool ZQMauBinhHand::oneSuit(const Group& group) const {
    // A group of fewer than two cards counts as one suit, as the loop then compares nothing.
    for (std::size_t i = 1; i < group.size; ++i) {
        if (rows_[group.positions[i]].suit != rows_[group.positions[0]].suit) return false;
    }
    return true;
}
