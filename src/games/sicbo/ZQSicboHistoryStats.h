#pragma once

#include "engine/base/Types.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

// What the Sic Bo history panels compute from a "sicbo_history" answer: the share of each die face and
// of each class of round over the server's counting window, and the class of a shown round. The
// counts are the server's; a missing count is 0 and an empty window gives 0 %.
class ZQSicboHistoryStats {
public:
    enum RoundClass { SMALL, TRIPLE, BIG };
    // The keys of "group" in the order small, triple, big.
    static constexpr const char* kClassKeys[3] = {"xiu", "triplet", "tai"};

    explicit ZQSicboHistoryStats(const nlohmann::json& answer);

    // "23%" for face 1 to 6.
    std::string facePercentText(int face) const;
    // Green for the most frequent faces, red for the rarest, the default colour otherwise.
    engine::Color4B faceColour(int face, const engine::Color4B& otherwise) const;
    std::string classPercentText(RoundClass roundClass) const;
    // The rounds to list: the faces of each, in the order to show.
    const std::vector<std::vector<int>>& getRounds() const { return rounds_; }

    // A triple when the three faces are equal; otherwise small for a sum of 4 to 10, big for any other.
    static RoundClass classOf(const std::vector<int>& faces);
    static int64_t sumOf(const std::vector<int>& faces);

private:
    static std::string percentText(int64_t share);

    std::array<int64_t, 6> faceCounts_{};
    std::array<int64_t, 3> classCounts_{};
    int64_t total_ = 0;
    int64_t most_ = 0;
    int64_t least_ = 0;
    std::vector<std::vector<int>> rounds_;
};
