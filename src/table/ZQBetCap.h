#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Node;
class Touch;
}  // namespace engine

class ZQGame;

// The rule by which a slider accepts a bet: b is allowed while b x the game's requirement multiplier
// <= the money limit, in single precision (a product equal to the limit is allowed, a multiplier of 0
// or no game allows every bet).
class ZQBetCap {
public:
    static bool isAllowed(int64_t bet, int64_t moneyLimit, const ZQGame* game);
    // The banner that tells the player how much money the bet needs.
    static void showRefusal(int64_t bet, const ZQGame* game);
    // Index of the stop nearest to the position; the first one on ties. -1 for no stops.
    static int nearestStop(const std::vector<float>& stops, float position);
    // The bet a knob moved to `position` selects: the nearest stop's bet, else `nextPossibleBet`;
    // false (and the refusal banner) when neither is allowed.
    static bool chooseBet(const std::vector<float>& stops, const std::vector<int64_t>& bets, float position,
                          int64_t nextPossibleBet, int64_t moneyLimit, const ZQGame* game, int64_t* chosen);
    // A swallowing listener on the knob: it claims a touch that begins inside the visible knob and
    // hands every later move of that touch to `moved`.
    static void attachKnobListener(engine::Node* knob, std::function<void(engine::Touch*)> moved);
};
