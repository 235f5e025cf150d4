#pragma once

#include "support/ClientFixture.h"

#include "engine/base/Types.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine
class ZQPlayer;
class ZQSicboGame;

// The Sic Bo screens' world: a client on a screen of the given size (the design screen unless a test
// says otherwise), a running scene, the game manager with both Sic Bo models, a signed-in player and
// every error the player is shown kept in `errors`.
class SicboViewFixture : public testsupport::ClientFixture {
protected:
    SicboViewFixture() : ClientFixture("zq-sicbo-view-test") {}

    void SetUp() override;
    void TearDown() override;

    // Changes the screen size before anything is built.
    void useScreen(const engine::Size& size);
    ZQSicboGame* sicbo(const std::string& currency = "money");
    // The Sic Bo models with these chips and minimum triple stake.
    void giveChips(const std::vector<int32_t>& chips, int32_t minBetJackpot = 10000);
    ZQPlayer* signIn(int64_t money, int64_t testMoney);

    // The requests of that name sent so far, and the params of the last one (null when none).
    std::vector<nlohmann::json> sent(const std::string& name) const;
    nlohmann::json lastParams(const std::string& name) const;
    // Answers the last request of that name.
    void answerLast(const std::string& name, const nlohmann::json& response,
                    const nlohmann::json& error = nlohmann::json());
    // Taps the centre of a node on screen.
    static void tapNode(engine::Node* node);

    engine::Scene* scene = nullptr;
    std::vector<std::string> errors;
};
