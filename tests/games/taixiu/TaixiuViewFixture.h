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
class ZQScene;
class ZQTaixiuGame;
class ZQTaixiuGameScene;

// The Tài Xỉu views' world: a client on a screen of the given size (the design screen unless a test
// says otherwise) with every game registered, a stand-in lobby running, a signed-in player and every
// error the player is shown kept in `errors`.
class TaixiuViewFixture : public testsupport::ClientFixture {
protected:
    static constexpr int32_t kMe = 7;
    static constexpr int32_t kTaixiuRoomId = 90;

    TaixiuViewFixture() : ClientFixture("zq-taixiu-view-test") {}

    void SetUp() override;
    void TearDown() override;

    void useScreen(const engine::Size& size);
    ZQTaixiuGame* taixiu(const std::string& currency = "money");
    ZQPlayer* signIn(int64_t money);

    // Joins the Tài Xỉu room as the lobby's tile does; the overlay comes on the running scene.
    void joinTaixiu();
    // Joins a Xóc Đĩa table; its scene runs from the next frame.
    void joinXocdia();
    // The Tài Xỉu overlay of the scene, or null.
    static ZQTaixiuGameScene* overlayOf(engine::Node* scene);
    // A round push of the money game: the session members the server always sends and `extra`.
    void pushRound(const std::string& kind, const nlohmann::json& extra);
    static nlohmann::json session(const nlohmann::json& extra);

    std::vector<nlohmann::json> sent(const std::string& name) const;
    nlohmann::json lastParams(const std::string& name) const;
    void answerLast(const std::string& name, const nlohmann::json& response,
                    const nlohmann::json& error = nlohmann::json());
    static void tapNode(engine::Node* node);

    ZQScene* lobby = nullptr;
    std::vector<std::string> errors;
};
