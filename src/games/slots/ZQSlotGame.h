#pragma once

#include "model/ZQMinigame.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

// What the three slot skins share: one slot machine for one currency, its bet set-up and the state
// of test play. Each skin is its own class deriving from this one.
class ZQSlotGame : public ZQMinigame {
public:
    ~ZQSlotGame() override;

    // "betline" and the number of active bet lines, "betline1" to "betline20".
    std::string getBetLineCode() const;

    int32_t betLine = 20;
    // Bet per line; during free spins of real play the free-spin bet of the session.
    int64_t bet = 0;
    // Test play runs on a balance, a jackpot and free spins that the client keeps and hands back
    // with every test spin.
    int32_t testPlayerMoney = 0;
    int32_t testJackpotValue = 0;
    std::vector<nlohmann::json> testFreeSpins;

protected:
    ZQSlotGame() = default;
    bool initWithGameCode(const char* gameCode);

    // The create() of a skin: a new autoreleased Skin for that game code, or null.
    template <typename Skin>
    static Skin* createSkin(const char* gameCode) {
        auto* game = new Skin();
        if (!game->initWithGameCode(gameCode)) {
            delete game;
            return nullptr;
        }
        game->autorelease();
        return game;
    }
};
