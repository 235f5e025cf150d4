#pragma once

#include "support/ClientFixture.h"

#include "engine/base/Ref.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

class ZQGame;
class ZQPlayer;
class ZQRoom;

// The client on the 1136x640 design screen with a running scene and the fake platform peer. Errors
// shown to the player are kept by their "message"; a signed-in player can be made.
class SocialFixture : public testsupport::ClientFixture {
protected:
    SocialFixture() : ClientFixture("zq-social-test") {}
    void SetUp() override;
    void releaseTestObjects() override;
    void TearDown() override;

    // The shared record of that id with that name.
    ZQPlayer* player(int32_t id, const std::string& name, bool online = true);
    // Signs that player in.
    ZQPlayer* signIn(int32_t id, const std::string& name);
    ZQGame* game(const std::string& code, const std::string& currency = "money");
    // A room of the game with that bet level and seats, seated players given.
    ZQRoom* room(ZQGame* game, int32_t requirement, int32_t players, int32_t maxPlayers);
    // Puts the player in the room (his current activity).
    void seat(ZQPlayer* player, ZQRoom* room);

    // The "params" of every request of that name that went out.
    std::vector<nlohmann::json> sent(const std::string& name) const;
    // Answers the last request of that name.
    void answerLast(const std::string& name, const nlohmann::json& response,
                    const nlohmann::json& error = nlohmann::json());
    static void tapNode(engine::Node* node);
    // Small pictures of those package files, found through the search paths for the test's length.
    void providePictures(const std::vector<std::string>& files);
    // The package file a sprite shows ("" when none loaded).
    static std::string pictureOf(const engine::Node* sprite);

    engine::Scene* scene = nullptr;
    std::vector<std::string> errors;
    std::vector<engine::RefPtr<engine::Ref>> kept;

private:
    std::vector<std::string> savedSearchPaths_;
};
