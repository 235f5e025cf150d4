/*
 * Ranks poker hands of five or three cards by table look-up. The constructor works out the
 * strength of each possible set of ranks the slow way and files it in three tables: flushes by a
 * bit mask of ranks, other five-card hands by a perfect hash of a product of primes, and
 * three-card hands by that product directly. The evaluate methods then just build the key and read
 * the table; a larger number is a stronger hand.
 */
#include "PerfectHashEvaluator.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

// One prime for each rank, from the two at index 0 to the ace at 12. Factorisation is unique, so a
// product identifies the ranks whatever the order of the cards. The largest for five cards, 41^4 *
// 37 = 104553157, fits in 32 bits.
constexpr uint32_t kPrimes[13] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};
constexpr int kSlotBits = 13;
constexpr uint32_t kSlots = 1u << kSlotBits;
constexpr int kBucketBits = 11;
constexpr uint32_t kBuckets = 1u << kBucketBits;
constexpr uint32_t kBucketMultiplier = 0x9E3779B1u;
constexpr uint32_t kSlotMultiplier = 0x85EBCA6Bu;
constexpr uint32_t kUnused = 0xFFFFFFFFu;
constexpr uint32_t kThreeCardProductLimit = 41 * 41 * 41 + 1;

// The order is the ranking, as the category fills the top bits of a strength. Among straight
// flushes, A-2-3-4-5 stands above all others but the ace-high one, although as a plain straight it
// is the lowest.
enum Category : uint32_t {
    kHighCard, kPair, kTwoPair, kThree, kStraight, kFlush, kFullHouse, kFour, kFourAces,
    kStraightFlush, kStraightFlushBottom, kStraightFlushTop,
};

uint32_t bucketOf(uint32_t product) { return (product * kBucketMultiplier) >> (32 - kBucketBits); }

// Changing the displacement moves a bucket's keys to other slots; the shift keeps the top 13 bits,
// so the result is always below kSlots.
uint32_t slotFor(uint32_t product, uint32_t displacement) {
    return ((product ^ (displacement * 0x27D4EB2Fu)) * kSlotMultiplier) >> (32 - kSlotBits);
}

// Puts five 4-bit kickers below the category, the most important first. Each is stored as rank +
// 1, leaving 0 for an absent one: a pair of aces with ranks 5, 3 and 0 becomes 0x1D6410.
uint32_t pack(uint32_t category, const std::vector<int>& kickers) {
    uint32_t value = category;
    for (size_t i = 0; i < 5; ++i) value = (value << 4) | (i < kickers.size() ? static_cast<uint32_t>(kickers[i] + 1) : 0u);
    return value;
}

// ranks ascending; returns the top of a straight (3 for A-2-3-4-5) or -1.
int straightTop(const std::vector<int>& ranks) {
    if (ranks.size() != 5) return -1;
    if (ranks == std::vector<int>{0, 1, 2, 3, 12}) return 3;
    for (size_t i = 1; i < ranks.size(); ++i) {
        if (ranks[i] != ranks[i - 1] + 1) return -1;
    }
    return ranks.back();
}

// Groups come before single cards in the kickers: ranks 0, 0, 5, 5, 12 give the order 5, 0, 12.
// Fours and full houses keep just the rank of the largest group, which two hands dealt from one
// deck cannot share.
uint32_t strengthOf(std::vector<int> ranks, bool flush) {
    std::sort(ranks.begin(), ranks.end());
    int counts[13] = {};
    for (int r : ranks) ++counts[r];
    std::vector<int> groupsDesc;  // ranks ordered by (count, rank) descending
    for (int c = 4; c >= 1; --c) {
        for (int r = 12; r >= 0; --r) {
            if (counts[r] == c) groupsDesc.push_back(r);
        }
    }
    const int top = straightTop(ranks);
    const int maxCount = *std::max_element(std::begin(counts), std::end(counts));
    std::vector<int> pairs;
    for (int r = 12; r >= 0; --r) {
        if (counts[r] == 2) pairs.push_back(r);
    }
    std::vector<int> descending(ranks.rbegin(), ranks.rend());
    if (flush && top >= 0) {
        if (top == 12) return pack(kStraightFlushTop, {});
        if (top == 3) return pack(kStraightFlushBottom, {});
        return pack(kStraightFlush, descending);
    }
    if (counts[12] == 4) return pack(kFourAces, {});
    if (maxCount == 4) return pack(kFour, {groupsDesc[0]});
    if (maxCount == 3 && pairs.size() == 1 && ranks.size() == 5) return pack(kFullHouse, {groupsDesc[0]});
    if (flush) return pack(kFlush, descending);
    if (top >= 0) return pack(kStraight, {top});
    if (maxCount == 3) return pack(kThree, {groupsDesc[0]});
    if (pairs.size() == 2) return pack(kTwoPair, groupsDesc);
    if (pairs.size() == 1) return pack(kPair, groupsDesc);
    return pack(kHighCard, descending);
}

// Every multiset of `size` ranks, at most four of a rank.
void forEachMultiset(int size, const std::function<void(const std::vector<int>&)>& visit) {
    std::vector<int> ranks;
    // Starting again from the current rank yields ascending sets with repeats, each once. The
    // vector passed to visit is reused, so a visitor must copy what it wants to keep.
    std::function<void(int)> extend = [&](int from) {
        if (static_cast<int>(ranks.size()) == size) {
            visit(ranks);
            return;
        }
        for (int r = from; r < 13; ++r) {
            if (std::count(ranks.begin(), ranks.end(), r) == 4) continue;
            ranks.push_back(r);
            extend(r);
            ranks.pop_back();
        }
    };
    extend(0);
}

uint32_t productOf(const std::vector<int>& ranks) {
    uint32_t product = 1;
    for (int r : ranks) product *= kPrimes[r];
    return product;
}

}  // namespace

PerfectHashEvaluator::PerfectHashEvaluator()
    : flushStrength_(1u << 13, 0), productStrength_(kSlots, 0), displacement_(kBuckets, 0),
      threeCardStrength_(kThreeCardProductLimit, 0) {
    std::vector<std::pair<uint32_t, uint32_t>> keys;  // product, strength
    forEachMultiset(5, [&](const std::vector<int>& ranks) {
        keys.emplace_back(productOf(ranks), strengthOf(ranks, false));
        // Comparing neighbours is enough because the ranks arrive in ascending order. A flush
        // needs five different ranks, so other masks keep strength 0.
        bool distinct = std::adjacent_find(ranks.begin(), ranks.end()) == ranks.end();
        if (distinct) {
            uint32_t mask = 0;
            for (int r : ranks) mask |= 1u << r;
            flushStrength_[mask] = strengthOf(ranks, true);
        }
    });
    forEachMultiset(3, [&](const std::vector<int>& ranks) {
        threeCardStrength_[productOf(ranks)] = strengthOf(ranks, false);
    });

    // Hash and displace: place the fullest buckets first, each with the first displacement that
    // puts all of its keys in free slots.
    std::vector<std::vector<size_t>> buckets(kBuckets);
    for (size_t i = 0; i < keys.size(); ++i) buckets[bucketOf(keys[i].first)].push_back(i);
    std::vector<uint32_t> order(kBuckets);
    for (uint32_t b = 0; b < kBuckets; ++b) order[b] = b;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t a, uint32_t b) { return buckets[a].size() > buckets[b].size(); });
    // Marks taken slots while the table is built. There are 6175 keys for 8192 slots, so some
    // slots stay unused.
    std::vector<uint32_t> owner(kSlots, kUnused);
    for (uint32_t b : order) {
        // The sort put the empty buckets last, so nothing remains to be placed.
        if (buckets[b].empty()) break;
        for (uint32_t d = 0;; ++d) {
            if (d > 1000000) throw std::runtime_error("no perfect hash");
            std::vector<uint32_t> slots;
            bool free = true;
            for (size_t key : buckets[b]) {
                const uint32_t slot = slotFor(keys[key].first, d);
                // A slot may be taken by an earlier bucket or by another key of this one in the
                // same try.
                if (owner[slot] != kUnused || std::find(slots.begin(), slots.end(), slot) != slots.end()) {
                    free = false;
                    break;
                }
                slots.push_back(slot);
            }
            if (!free) continue;
            displacement_[b] = d;
            for (size_t i = 0; i < slots.size(); ++i) {
                owner[slots[i]] = static_cast<uint32_t>(buckets[b][i]);
                productStrength_[slots[i]] = keys[buckets[b][i]].second;
            }
            break;
        }
    }
}

// There is no check that the product is a known key: any other number would still land on some
// slot and read an unrelated strength.
uint32_t PerfectHashEvaluator::slotOf(uint32_t product) const {
    return slotFor(product, displacement_[bucketOf(product)]);
}

// A card is suit * 13 + rank. Cards 0, 14, 28, 42 and 12 have ranks 0, 1, 2, 3 and 12 in mixed
// suits; their product 8610 leads to the lowest straight, 0x440000.
uint32_t PerfectHashEvaluator::evaluate5(const int* cards) const {
    uint32_t product = 1;
    uint32_t mask = 0;
    const int suit = cards[0] / 13;
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        const int rank = cards[i] % 13;
        product *= kPrimes[rank];
        mask |= 1u << rank;
        flush = flush && cards[i] / 13 == suit;
    }
    if (flush) return flushStrength_[mask];
    return productStrength_[slotOf(product)];
}

// Suits are ignored and straights do not count with three cards, leaving high card, pair and three
// of a kind. The packing is the same as for five cards, so the two kinds of strength can be
// compared.
uint32_t PerfectHashEvaluator::evaluate3(const int* cards) const {
    return threeCardStrength_[kPrimes[cards[0] % 13] * kPrimes[cards[1] % 13] * kPrimes[cards[2] % 13]];
}
