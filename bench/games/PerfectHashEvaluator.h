#pragma once

#include <array>
#include <cstdint>
#include <vector>

// A yardstick for the Mậu Binh rules: a table-lookup evaluator of 5- and 3-card parts on card
// numbers (rank = card % 13 with 0 for "2" up to 12 for the ace, suit = card / 13). Flushes are
// looked up by their rank bit mask; every other hand by the product of one prime per rank, mapped
// to a table slot by a hash-and-displace perfect hash built at construction. Strengths follow the
// Mậu Binh order (three, full house and four rank by their group alone; A-2-3-4-5 is the lowest
// straight; 10-A and A-5 straight flushes above every other straight flush).
class PerfectHashEvaluator {
public:
    PerfectHashEvaluator();

    uint32_t evaluate5(const int* cards) const;
    uint32_t evaluate3(const int* cards) const;

private:
    uint32_t slotOf(uint32_t product) const;

    std::vector<uint32_t> flushStrength_;      // by rank mask, 13 bits
    std::vector<uint32_t> productStrength_;    // by perfect-hash slot
    std::vector<uint32_t> displacement_;       // by bucket
    std::vector<uint32_t> threeCardStrength_;  // by rank product, three cards only
};
