/*
 * Holds the rules of the board as text codes and has no state of its own. One fixed list defines
 * which codes exist; the win calculation builds codes in the same spelling, and the translation
 * takes them apart again. A change to a code's format therefore has to be made in all three
 * places.
 */
#include "games/sicbo/ZQSicboLogic.h"

#include <algorithm>

namespace {

constexpr int kLowestFace = 1;
constexpr int kHighestFace = 6;

bool isFace(int value) { return value >= kLowestFace && value <= kHighestFace; }

// The smaller face goes first, so dice 5 and 2 and dice 2 and 5 both give "group2_5".
std::string groupCode(int first, int second) {
    return "group" + std::to_string(std::min(first, second)) + "_" + std::to_string(std::max(first, second));
}

bool isBetCode(const std::string& code) {
    const auto& codes = ZQSicboLogic::betCodes();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

// The reference is handed over by autorelease, so a caller that wants to keep the object has to
// retain it.
ZQSicboLogic* ZQSicboLogic::create() {
    auto* logic = new ZQSicboLogic();
    logic->init();
    logic->autorelease();
    return logic;
}

const std::vector<std::string>& ZQSicboLogic::betCodes() {
    // Built once, on the first call. The parts add up to 2 + 6 + 6 + 1 + 14 + 15 + 6 = 50 codes.
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> list{"tai", "xiu"};
        for (int face = kLowestFace; face <= kHighestFace; ++face) list.push_back("pair_" + std::to_string(face));
        for (int face = kLowestFace; face <= kHighestFace; ++face) list.push_back("tri_" + std::to_string(face));
        list.push_back("any_triplet");
        for (int total = 4; total <= 17; ++total) list.push_back("sum_" + std::to_string(total));
        for (int a = kLowestFace; a < kHighestFace; ++a) {
            for (int b = a + 1; b <= kHighestFace; ++b) list.push_back(groupCode(a, b));
        }
        for (int face = kLowestFace; face <= kHighestFace; ++face) list.push_back("one_" + std::to_string(face));
        return list;
    }();
    return codes;
}

const std::vector<std::string>& ZQSicboLogic::jackpotTiers() {
    static const std::vector<std::string> tiers{"grand", "major", "minor", "mini"};
    return tiers;
}

// Dice 2, 2, 5 total 9 and give xiu, sum_9, pair_2, group2_5 twice, one_2 and one_5. Dice 4, 4, 4
// give sum_12, pair_4, tri_4, any_triplet and one_4, but neither tai nor xiu.
std::vector<std::string> ZQSicboLogic::betCodesWinWithValues(const std::vector<int>& values) const {
    std::vector<std::string> codes;
    if (values.size() != 3 || !std::all_of(values.begin(), values.end(), isFace)) return codes;
    const int d1 = values[0];
    const int d2 = values[1];
    const int d3 = values[2];
    const int total = d1 + d2 + d3;
    const bool triple = d1 == d2 && d2 == d3;

    if (!triple) {
        if (total >= 4 && total <= 10) codes.emplace_back("xiu");
        if (total >= 11 && total <= 17) codes.emplace_back("tai");
    }
    // Totals 3 and 18 come only from triples of 1 and 6, and the list has no sum code for them.
    if (total != 3 && total != 18) codes.push_back("sum_" + std::to_string(total));
    // The face that occurs at least twice, or 0 when all three differ. A triple counts as a pair
    // too.
    const int pairFace = d1 == d2 ? d1 : d1 == d3 ? d1 : d2 == d3 ? d2 : 0;
    if (pairFace != 0) codes.push_back("pair_" + std::to_string(pairFace));
    if (triple) {
        codes.push_back("tri_" + std::to_string(d1));
        codes.emplace_back("any_triplet");
    }
    const int pairs[3][2] = {{d1, d2}, {d1, d3}, {d2, d3}};
    for (const auto& pair : pairs) {
        if (pair[0] != pair[1]) codes.push_back(groupCode(pair[0], pair[1]));
    }
    // Walks the faces, not the dice, so a repeated face adds its code once.
    for (int face = kLowestFace; face <= kHighestFace; ++face) {
        if (d1 == face || d2 == face || d3 == face) codes.push_back("one_" + std::to_string(face));
    }
    return codes;
}

std::string ZQSicboLogic::translatedBetCode(const std::string& code) const {
    // Past this check the code has a known shape, on which the cutting below depends.
    if (!isBetCode(code)) return code;
    if (code == "tai") return "Tài";
    if (code == "xiu") return "Xỉu";
    if (code == "any_triplet") return "Bộ ba bất kì";
    // For "sum_12" the family is "sum" and the rest "12". For "group2_5" the family is "group2",
    // which matches no case and falls through to the end.
    const size_t separator = code.find('_');
    const std::string family = code.substr(0, separator);
    const std::string face = code.substr(separator + 1);
    if (family == "pair") return face + "-" + face;
    if (family == "tri") return face + "-" + face + "-" + face;
    if (family == "sum") return "Tổng " + face;
    if (family == "one") return face;
    // The two-faces codes: "group" A "_" B.
    const std::string faces = code.substr(5, 3);
    return faces.substr(0, 1) + "-" + faces.substr(2, 1);
}
