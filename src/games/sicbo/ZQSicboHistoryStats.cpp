/*
 * Reads a history answer once, in the constructor, into counts and rounds; the text and colour
 * methods then work from those stored values alone. The static class and sum methods need only the
 * faces passed in.
 */
#include "games/sicbo/ZQSicboHistoryStats.h"

#include "util/ZQJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>

using nlohmann::json;

ZQSicboHistoryStats::ZQSicboHistoryStats(const json& answer) {
    const json& counter = ZQJson::getObject(answer, "counter");
    const json& group = ZQJson::getObject(answer, "group");
    total_ = ZQJson::getInt64(answer, "total");
    most_ = 0;
    // Starts high so that the first lower count replaces it.
    least_ = 100000;
    for (int face = 1; face <= 6; ++face) {
        const int64_t count = ZQJson::getInt64(counter, std::to_string(face).c_str());
        faceCounts_[face - 1] = count;
        most_ = std::max(most_, count);
        least_ = std::min(least_, count);
    }
    // Relies on the enum running from 0 to 2 in the order of kClassKeys.
    for (int kind = SMALL; kind <= BIG; ++kind) classCounts_[kind] = ZQJson::getInt64(group, kClassKeys[kind]);
    for (const json& round : ZQJson::getArray(answer, "10_values")) {
        std::vector<int> faces;
        if (round.is_array()) {
            for (const json& face : round) {
                // Entries that aren't integers are dropped; a round that isn't an array still
                // keeps its place as an empty list.
                if (face.is_number_integer()) faces.push_back(ZQJson::asInt(face));
            }
        }
        rounds_.push_back(faces);
    }
}

// A share as the history shows it; ZQJson::percentOf gives it in whole percent, 0 % while nothing
// is counted.
std::string ZQSicboHistoryStats::percentText(int64_t share) {
    return std::to_string(share) + "%";
}

// A face's share is of every die in the window: count × 100 / (total × 3).
std::string ZQSicboHistoryStats::facePercentText(int face) const {
    if (face < 1 || face > 6) return "0%";
    // With 69 sixes in 100 rounds, 6900 / 300 gives "23%".
    return percentText(ZQJson::percentOf(faceCounts_[face - 1], total_, 3));
}

engine::Color4B ZQSicboHistoryStats::faceColour(int face, const engine::Color4B& otherwise) const {
    if (face < 1 || face > 6) return otherwise;
    const int64_t count = faceCounts_[face - 1];
    // Tested before the rarest, so when the six counts are equal every face is green.
    if (count == most_) return engine::Color4B(133, 255, 0, 255);
    if (count == least_) return engine::Color4B(255, 0, 0, 255);
    return otherwise;
}

std::string ZQSicboHistoryStats::classPercentText(RoundClass roundClass) const {
    return percentText(ZQJson::percentOf(classCounts_[roundClass], total_));
}

int64_t ZQSicboHistoryStats::sumOf(const std::vector<int>& faces) {
    return std::accumulate(faces.begin(), faces.end(), int64_t{0});
}

ZQSicboHistoryStats::RoundClass ZQSicboHistoryStats::classOf(const std::vector<int>& faces) {
    // Must precede the sum: 2, 2, 2 adds up to 6 and would otherwise be small.
    if (faces.size() == 3 && faces[0] == faces[1] && faces[1] == faces[2]) return TRIPLE;
    const int64_t sum = sumOf(faces);
    return sum >= 4 && sum <= 10 ? SMALL : BIG;
}
