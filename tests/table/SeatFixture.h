#pragma once

#include "support/EngineFixture.h"

#include "model/ZQPlayer.h"

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine
class ZQGame;

class ZQRoom;

// A fresh engine on the 1136x640 design screen with a running scene, a signed-in player (id 1) and
// the shared managers dropped afterwards.
class SeatFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // A game object of the code, currency "money" and a 20 s turn.
    static ZQGame* makeGame(const std::string& gameCode, const std::string& currencyType = "money");
    // A player record with an id, a name and a balance in "money".
    static ZQPlayer* makePlayer(int id, const std::string& name, int64_t money = 0);
    // A room of the game from room JSON text.
    static ZQRoom* makeRoom(ZQGame* game, const std::string& roomJson);
    // A tap on the middle of the node.
    static void tapNode(engine::Node* node);
    // Writes a particle definition under `file` in a search path of the test.
    void installParticleFile(const std::string& file);

    engine::Scene* scene_ = nullptr;
    engine::RefPtr<ZQPlayer> me_;
    std::string assetDir_;
};
