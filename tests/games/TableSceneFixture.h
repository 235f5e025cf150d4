#pragma once

#include "support/GameManagerFixture.h"

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ZQGame;

// A signed-in player (id 7) over a running lobby scene, for the table scenes: rooms of the game with
// players in their seats, the table scene pushed and entered, session pushes by name, the requests
// the table sent. The screen is 1136x640 unless the test picks another (useScreen).
class TableSceneFixture : public GameManagerTest {
protected:
    static constexpr int32_t kMe = 7;
    static constexpr int32_t kRoomId = 40;

    void SetUp() override;
    void TearDown() override;

    // Sets the visible size of the engine and of the design scaling together.
    static void useScreen(float width, float height);
    // Seat index to player: ids in seat order, 0 for an empty seat; each named "p<id>", with that
    // balance unless none is given.
    static json seats(const std::vector<int32_t>& ids, std::optional<int64_t> money = 100000);
    // Makes a room of the game current: `roomData` goes over its id, game, bet level 1000, four seats
    // and "is_playing".
    ZQRoom* openCardRoom(ZQGame* game, const json& roomData);
    // Pushes the scene, runs the frame in which it enters and returns its table layer.
    ZQGameScene* pushTable(ZQScene* scene);
    // "<code>_money_<which>_game_session" with the session.
    void pushSession(ZQGame* game, const std::string& which, const json& session);
    // The parameters of the last request of that name, without the game and room, or null.
    json lastParams(const std::string& request);
    int sentCount(const std::string& request);
    void settle(double seconds);
    // Writes a small particle definition under that name where the engine finds files.
    static void installParticleDefinition(const std::string& file);
    // Whether any message to the platform's crash log holds the text.
    bool crashLogHolds(const std::string& text);

    // Screen points for touches on nodes wherever the screen size puts them.
    static engine::Vec2 screenCentreOf(engine::Node* node);
    static void dragOnScreen(const engine::Vec2& from, const engine::Vec2& to, int steps = 5);

    engine::RefPtr<ZQRoom> room;
    ZQScene* lobby = nullptr;
};
