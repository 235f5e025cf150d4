/*
 * Sets the stage for chip table tests: a lobby on a 1136 by 640 screen with a signed-in player, a
 * game with chip values, and a room made current in the manager. The session helper builds the
 * data of a round, and the request helpers wait for the peer to fall idle before they read what it
 * got. A test takes its game first, then opens the room on it.
 */
#include "games/xocdia/ChipTableFixture.h"

#include "games/common/ZQChipTableGame.h"
#include "util/ZQViewUtils.h"

#include "engine/platform/GLView.h"

#include "support/FrameStepping.h"

void ChipTableFixture::SetUp() {
    GameManagerTest::SetUp();
    useScreen(1136, 640);
    lobby = runLobby();
    signIn(kMe);
}

void ChipTableFixture::TearDown() {
    room.reset();
    GameManagerTest::TearDown();
    // The screen size is static state, so it goes back to the design size for tests that follow
    // one with another screen.
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
}

void ChipTableFixture::useScreen(float width, float height) {
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect("chip table test", engine::Rect(0, 0, width, height)));
    ZQViewUtils::setScreenSize(director->getVisibleSize());
}

ZQChipTableGame* ChipTableFixture::tableGame(const std::string& code) {
    auto* game = dynamic_cast<ZQChipTableGame*>(manager->getGame(code, "money"));
    // Values that a test has set itself stay; the fallback is filled in for an empty list.
    if (game && game->betEntries.empty()) {
        game->updateData({{"bet_data", {{{"min_bet", 100}, {"chip_values", {100, 500, 1000, 5000, 10000}}}}}});
    }
    return game;
}

ZQRoom* ChipTableFixture::openRoom(ZQGame* game, const json& roomData) {
    room = ZQRoom::create(game);
    json data = {{"id", kRoomId}, {"requirement", 100}, {"is_playing", true}};
    data.update(roomData);
    room->updateWithData(data);
    manager->setCurrentRoom(room.get());
    return room.get();
}

json ChipTableFixture::session(const std::string& phase, const json& playerIds, const json& betData,
                               const json& extra) {
    json data = {{"phase", phase}, {"seconds_until_next_phase", 10}, {"players_id", playerIds}, {"bet_data", betData}};
    data.update(extra);
    return data;
}

json ChipTableFixture::lastParams(const std::string& request) {
    peer.waitIdle();
    std::vector<json> sent = peer.getSentRequests(request);
    if (sent.empty()) return nullptr;
    json params = sent.back()["params"];
    // The parameters common to requests go, so tests compare just the request's own.
    for (const char* shared : {"game_code", "currency_type", "room_id"}) params.erase(shared);
    return params;
}

int ChipTableFixture::sentCount(const std::string& request) {
    peer.waitIdle();
    return static_cast<int>(peer.getSentRequests(request).size());
}

void ChipTableFixture::settle(double seconds) { testsupport::advance(seconds); }
