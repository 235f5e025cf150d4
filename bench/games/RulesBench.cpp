// The rule code's cost: Mậu Binh classification, validity and the automatic arrangement, measured
// against a table-lookup evaluator and an exhaustive search; Sic Bo's winning codes of one roll.

#include "bench/support/AllocationCounter.h"
#include "PerfectHashEvaluator.h"

#include "cards/ZQCardManager.h"
#include "games/maubinh/ZQMauBinhArranger.h"
#include "games/maubinh/ZQMauBinhLogic.h"
#include "games/sicbo/ZQSicboLogic.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <sstream>

namespace {

using L = ZQMauBinhLogic;
using Hand = std::vector<int>;  // card numbers: 13 × suit (s, c, d, h) + Mậu Binh rank (2 … a)

// The card manager's deck runs 3 … 2 within a suit; the yardstick's numbers run 2 … a.
ZQCard* cardOf(int number) {
    const int suit = number / 13;
    const int rank = number % 13;
    // The "2" is lowest in the yardstick's numbers but last in the deck, so rank 0 goes to place
    // 12 and every other rank moves down one. Number 13 (two of clubs) gives suit 1, rank 0 and
    // deck index 25; number 25 (ace of clubs) gives 13 + 11 = 24.
    const int deckValue = rank == 0 ? 12 : rank - 1;
    return ZQCardManager::getInstance()->getCards()[static_cast<size_t>(suit * 13 + deckValue)];
}

// The inverse of cardOf: a suit's place in "scdh" is its number, so that order has to stay the one
// the deck indexes in cardOf are built on.
int numberOf(const ZQCard* card) {
    static const std::string suits = "scdh";
    return static_cast<int>(suits.find(card->getSuit())) * 13 + L::getValueAsIntFromCard(card);
}

ZQCardList cardsOf(const Hand& hand) {
    ZQCardList cards;
    for (int number : hand) cards.push_back(cardOf(number));
    return cards;
}

// The last character of a word is its suit and everything before it the value, so "10s" is handed
// to ZQCard::create as "s 10". Words are separated by white space, and an empty text gives an
// empty hand.
Hand handFromText(const std::string& text) {
    Hand hand;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        ZQCard* card = ZQCard::create(word.substr(word.size() - 1) + " " + word.substr(0, word.size() - 1));
        hand.push_back(numberOf(card));
    }
    return hand;
}

// Each hand has exactly 13 cards. The benchmarks pick one by its index here, so a hand added to or
// taken from this list also needs the DenseRange of both worst-hand benchmarks changed.
const std::vector<std::pair<const char*, Hand>>& worstHands() {
    static const std::vector<std::pair<const char*, Hand>> hands{
        {"three_quads", handFromText("as ac ad ah ks kc kd kh qs qc qd qh 2s")},
        {"runs_33322", handFromText("3s 3c 3d 4c 4d 4h 5s 5d 5h 6s 6c 7d 7h")},
        {"one_suit", handFromText("2s 3s 4s 5s 6s 7s 8s 9s 10s js qs ks as")},
        {"six_pairs", handFromText("2s 2c 4d 4h 6s 6c 8d 8h 10s 10c qd qh ah")},
    };
    return hands;
}

// The seed is fixed and the generator local, so two calls with the same arguments return the same
// hands: the classification, yardstick and comparison benchmarks all work on the same 1024
// five-card hands. A hand is the front of a shuffled full deck, hence without duplicates, and size
// may not exceed 52.
std::vector<Hand> randomHands(size_t count, size_t size) {
    std::mt19937 random(7);
    Hand deck(52);
    for (int i = 0; i < 52; ++i) deck[static_cast<size_t>(i)] = i;
    std::vector<Hand> hands;
    for (size_t i = 0; i < count; ++i) {
        std::shuffle(deck.begin(), deck.end(), random);
        hands.emplace_back(deck.begin(), deck.begin() + static_cast<long>(size));
    }
    return hands;
}

// Built on the first call and then shared, so the random arrangement and both exhaustive searches
// draw on the same hands in the same order.
const std::vector<Hand>& randomThirteen() {
    static const std::vector<Hand> hands = randomHands(10000, 13);
    return hands;
}

// The tables are built on the first call. Benchmarks call this once ahead of their timed loop so
// that the construction cannot fall into the measured time.
const PerfectHashEvaluator& evaluator() {
    static const PerfectHashEvaluator instance;
    return instance;
}

// The caller reads `before` directly ahead of its loop, after its hands are prepared, so the
// preparation is left out. kAvgIterations divides the difference by the number of iterations: 3000
// allocations in 1000 iterations are reported as 3.
void reportAllocations(benchmark::State& state, uint64_t before) {
    state.counters["allocs_per_call"] =
        benchmark::Counter(static_cast<double>(allocationCount() - before), benchmark::Counter::kAvgIterations);
}

// ---- Classification and validity -----------------------------------------------------------------

void BM_MauBinhClassify5(benchmark::State& state) {
    std::vector<ZQCardList> parts;
    // Sorting happens here, outside the timed loop, so only the classification is measured.
    for (const Hand& hand : randomHands(1024, 5)) parts.push_back(L::sort(cardsOf(hand)));
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index because 1024 is a power of two: 1023 is followed by 1024 & 1023
        // = 0. Another count of hands needs another mask.
        benchmark::DoNotOptimize(L::getTypeOfCards(parts[i++ & 1023]));
    }
}
BENCHMARK(BM_MauBinhClassify5);

void BM_YardstickEvaluate5(benchmark::State& state) {
    const std::vector<Hand> parts = randomHands(1024, 5);
    evaluator();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluator().evaluate5(parts[i++ & 1023].data()));
    }
}
BENCHMARK(BM_YardstickEvaluate5);

void BM_MauBinhCompare5(benchmark::State& state) {
    std::vector<ZQCardList> parts;
    for (const Hand& hand : randomHands(1024, 5)) parts.push_back(cardsOf(hand));
    size_t i = 0;
    for (auto _ : state) {
        // Each hand meets its successor and the last one meets the first: for i = 1023 the second
        // index is 1024 & 1023 = 0. The cards are passed unsorted, so whatever ordering the
        // comparison does is part of its time.
        benchmark::DoNotOptimize(L::getCompareBetweenCards(parts[i & 1023], parts[(i + 1) & 1023]));
        ++i;
    }
}
BENCHMARK(BM_MauBinhCompare5);

void BM_MauBinhIsValid(benchmark::State& state) {
    std::vector<ZQMauBinhCardsData> arrangements;
    // The arrangements are made before the allocation count is read, so the counter shows what
    // isValid alone allocates.
    for (const Hand& hand : randomHands(1024, 13)) arrangements.push_back(L::calculateCardsDataOrder(cardsOf(hand)));
    size_t i = 0;
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(L::isValid(arrangements[i++ & 1023]));
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_MauBinhIsValid);

// ---- Arrangement ---------------------------------------------------------------------------------

// The arrangement itself, into its three parts.
void BM_MauBinhArrangeWorst(benchmark::State& state) {
    const auto& [name, hand] = worstHands()[static_cast<size_t>(state.range(0))];
    state.SetLabel(name);
    const ZQCardList cards = cardsOf(hand);
    // One arrangement serves all iterations, so the cost of constructing and destroying it stays
    // out of the loop.
    ZQMauBinhArranger::Arrangement arrangement;
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        ZQMauBinhArranger::arrangeInto(cards, arrangement);
        benchmark::DoNotOptimize(arrangement);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_MauBinhArrangeWorst)->DenseRange(0, 3);

// The same as the scene's cards data: what is allocated is the map of the three parts' lists.
void BM_MauBinhArrangeWorstAsCardsData(benchmark::State& state) {
    const auto& [name, hand] = worstHands()[static_cast<size_t>(state.range(0))];
    state.SetLabel(name);
    const ZQCardList cards = cardsOf(hand);
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(L::calculateCardsDataBigToSmall(cards));
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_MauBinhArrangeWorstAsCardsData)->DenseRange(0, 3);

void BM_MauBinhArrangeRandom(benchmark::State& state) {
    std::vector<ZQCardList> hands;
    for (const Hand& hand : randomThirteen()) hands.push_back(cardsOf(hand));
    size_t i = 0;
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(L::calculateCardsDataBigToSmall(hands[i++ % hands.size()]));
    }
    reportAllocations(state, before);
}
// The iteration count equals the number of hands in randomThirteen, so each hand is arranged
// exactly once and the mean covers the whole sample.
BENCHMARK(BM_MauBinhArrangeRandom)->Iterations(10000);

// Every split of 13 cards into bottom 5, middle 5 and top 3 (1287 × 56 = 72 072), keeping the
// strongest valid one, bottom first. `part` turns the cards of a part into what `consider` weighs.
template <typename PartOf, typename Better>
void forEachSplit(const Hand& hand, PartOf&& part, Better&& consider) {
    // The indexes rise strictly from loop to loop, so a set of five positions comes up once and
    // not in its 120 orders. The hand must hold 13 cards, as the positions are not checked against
    // its size.
    for (int a = 0; a < 13; ++a)
        for (int b = a + 1; b < 13; ++b)
            for (int c = b + 1; c < 13; ++c)
                for (int d = c + 1; d < 13; ++d)
                    for (int e = d + 1; e < 13; ++e) {
                        // `rest` holds positions in the hand, not cards. With a … e = 0 … 4 it is
                        // 5 … 12; f … j = 0 … 4 then choose positions 5 … 9 for the middle, and 10
                        // … 12 are left for the top.
                        int rest[8];
                        int n = 0;
                        for (int k = 0; k < 13; ++k)
                            if (k != a && k != b && k != c && k != d && k != e) rest[n++] = k;
                        const int bottom[5] = {hand[a], hand[b], hand[c], hand[d], hand[e]};
                        for (int f = 0; f < 8; ++f)
                            for (int g = f + 1; g < 8; ++g)
                                for (int h = g + 1; h < 8; ++h)
                                    for (int i = h + 1; i < 8; ++i)
                                        for (int j = i + 1; j < 8; ++j) {
                                            const int middle[5] = {hand[rest[f]], hand[rest[g]], hand[rest[h]],
                                                                   hand[rest[i]], hand[rest[j]]};
                                            int top[3];
                                            int t = 0;
                                            for (int k = 0; k < 8; ++k)
                                                if (k != f && k != g && k != h && k != i && k != j) top[t++] = hand[rest[k]];
                                            // `part` runs anew for all three parts of every split,
                                            // 216 216 times per hand, though a bottom stays the
                                            // same for its 56 middles. The three calls may run in
                                            // any order, so `part` must not depend on it.
                                            consider(part(bottom, 5), part(middle, 5), part(top, 3));
                                        }
                    }
}

// Exhaustive search with the table-lookup evaluator. A 3-card top is compared with the 5-card
// middle by category only here, which is enough for a yardstick of cost.
uint32_t exhaustiveWithYardstick(const Hand& hand) {
    uint64_t best = 0;
    long splits = 0;
    forEachSplit(
        hand,
        [](const int* cards, int size) { return size == 5 ? evaluator().evaluate5(cards) : evaluator().evaluate3(cards); },
        [&](uint32_t bottom, uint32_t middle, uint32_t top) {
            ++splits;
            // Bottom and middle are compared by their full strengths, and equal ones are allowed.
            // The bits from 20 up hold the category, which is all that is compared between middle
            // and top.
            if (middle > bottom || (top >> 20) > (middle >> 20)) return;
            // With the bottom in the high 32 bits, one comparison orders splits by bottom first
            // and by middle on a tie: (6, 0) beats (5, 9), which beats (5, 8). The top's strength
            // has no say in the choice.
            best = std::max(best, (uint64_t{bottom} << 32) | middle);
        });
    // Keeps the compiler from dropping the counter, which takes in the rejected splits too.
    benchmark::DoNotOptimize(splits);
    return static_cast<uint32_t>(best >> 32);
}

// Exhaustive search with our classification and comparison on card lists.
int exhaustiveWithOurRules(const Hand& hand) {
    // The start value lies below every order from 0 up, so the first valid split replaces it.
    int bestBottom = -1;
    int bestMiddle = -1;
    forEachSplit(
        hand,
        [](const int* cards, int size) {
            ZQCardList part;
            // Reserving the final size keeps the list from growing step by step, which would add
            // allocations to those reported.
            part.reserve(static_cast<size_t>(size));
            for (int k = 0; k < size; ++k) part.push_back(cardOf(cards[k]));
            return L::sort(std::move(part));
        },
        [&](const ZQCardList& bottom, const ZQCardList& middle, const ZQCardList& top) {
            const int bottomOrder = L::getTypeOrder(L::getTypeOfCards(bottom));
            const int middleOrder = L::getTypeOrder(L::getTypeOfCards(middle));
            const int topOrder = L::getTypeOrder(L::getTypeOfCards(top));
            // Type orders settle most splits cheaply; the card-by-card comparison below is needed
            // only where two neighbouring parts have the same type.
            if (middleOrder > bottomOrder || topOrder > middleOrder) return;
            if (middleOrder == bottomOrder && L::getCompareBetweenCards(middle, bottom) > 0) return;
            if (topOrder == middleOrder && L::getCompareBetweenCards(top, middle) > 0) return;
            // Only the types are weighed, so among splits with equal bottom and middle types the
            // first one found stays.
            if (bottomOrder > bestBottom || (bottomOrder == bestBottom && middleOrder > bestMiddle)) {
                bestBottom = bottomOrder;
                bestMiddle = middleOrder;
            }
        });
    // Packs both orders into one number for the caller to consume: 8 and 6 give 134. Without a
    // valid split the result would be -17.
    return bestBottom * 16 + bestMiddle;
}

void BM_ExhaustiveYardstick(benchmark::State& state) {
    const auto& hands = randomThirteen();
    evaluator();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(exhaustiveWithYardstick(hands[i++ % hands.size()]));
}
BENCHMARK(BM_ExhaustiveYardstick)->Unit(benchmark::kMicrosecond);

void BM_ExhaustiveOurRules(benchmark::State& state) {
    const auto& hands = randomThirteen();
    size_t i = 0;
    const uint64_t before = allocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(exhaustiveWithOurRules(hands[i++ % hands.size()]));
    reportAllocations(state, before);
}
// The fixed 20 iterations cover the first 20 random hands, while the yardstick's search runs as
// many as the library chooses, so the two means may rest on different hands.
BENCHMARK(BM_ExhaustiveOurRules)->Unit(benchmark::kMillisecond)->Iterations(20);

// ---- Sic Bo ----------------------------------------------------------------------------------------

void BM_SicboWinningCodes(benchmark::State& state) {
    ZQSicboLogic* logic = ZQSicboLogic::create();
    int roll = 0;
    const uint64_t before = allocationCount();
    for (auto _ : state) {
        // Reads r as three base-6 digits, each raised by one to a die's 1 … 6, so 216 iterations
        // pass through every ordered roll once. r = 0 gives 1, 1, 1; r = 100 gives 3, 5, 5; r =
        // 215 gives 6, 6, 6.
        const int r = roll++ % 216;
        benchmark::DoNotOptimize(logic->betCodesWinWithValues({r / 36 + 1, r / 6 % 6 + 1, r % 6 + 1}));
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_SicboWinningCodes);

// The yardstick must rank parts as our comparison does, or its times mean nothing.
void checkYardstickAgreesWithOurComparison() {
    int disagreements = 0;
    for (size_t size : {size_t{5}, size_t{3}}) {
        const std::vector<Hand> hands = randomHands(20000, size);
        // Neighbours are paired, giving 19 999 pairs for each of the two sizes. The total in the
        // printed text is written out by hand and must follow any change of the 20 000.
        for (size_t i = 0; i + 1 < hands.size(); ++i) {
            const Hand& a = hands[i];
            const Hand& b = hands[i + 1];
            const uint32_t sa = size == 5 ? evaluator().evaluate5(a.data()) : evaluator().evaluate3(a.data());
            const uint32_t sb = size == 5 ? evaluator().evaluate5(b.data()) : evaluator().evaluate3(b.data());
            // The comparison has to return exactly -1, 0 or 1; another positive or negative value
            // would count as a disagreement even with the right sign.
            const int expected = sa == sb ? 0 : (sa > sb ? 1 : -1);
            if (L::getCompareBetweenCards(cardsOf(a), cardsOf(b)) != expected) ++disagreements;
        }
    }
    std::printf("yardstick against our comparison: %d disagreements in 39998 pairs\n", disagreements);
}

}  // namespace

int main(int argc, char** argv) {
    // Runs before the command line is read, so its result is printed whichever benchmarks are
    // selected, and the evaluator's tables are already built when the first one starts.
    checkYardstickAgreesWithOurComparison();
    benchmark::Initialize(&argc, argv);
    // Initialize removes the flags it knows from argv; anything left over ends the program before
    // a benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
