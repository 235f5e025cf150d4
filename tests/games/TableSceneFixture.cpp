/*
 * Puts a table scene on screen over a running lobby and lets a test drive it and look at what it
 * sent. A test usually builds seats, opens a room with them, pushes the scene made for that room,
 * then sends session pushes or touches and reads the requests back from the peer. The room must be
 * current before its scene is pushed. Reads of sent messages first wait for the peer to go idle,
 * so they see what the last action caused.
 */
#include "games/TableSceneFixture.h"

#include "util/ZQViewUtils.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/scene/EventDispatcher.h"

#include "support/FrameStepping.h"

#include <filesystem>
#include <fstream>

void TableSceneFixture::SetUp() {
    GameManagerTest::SetUp();
    useScreen(1136, 640);
    lobby = runLobby();
    signIn(kMe);
}

void TableSceneFixture::TearDown() {
    room.reset();
    GameManagerTest::TearDown();
    // The design size is static state that outlives the fixture, so a test that called useScreen
    // must not leave its size to the next one.
    ZQViewUtils::setScreenSize(engine::Size(1136, 640));
}

void TableSceneFixture::useScreen(float width, float height) {
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(engine::GLView::createWithRect("table scene test", engine::Rect(0, 0, width, height)));
    ZQViewUtils::setScreenSize(director->getVisibleSize());
}

json TableSceneFixture::seats(const std::vector<int32_t>& ids, std::optional<int64_t> money) {
    json players = json::object();
    for (size_t index = 0; index < ids.size(); ++index) {
        // An empty seat still uses up its index: ids {7, 0, 9} give players under "0" and "2".
        if (ids[index] == 0) continue;
        json& player = players[std::to_string(index)];
        player = {{"id", ids[index]}, {"username", "p" + std::to_string(ids[index])}};
        if (money) player["currency"] = {{"money", *money}};
    }
    return players;
}

ZQRoom* TableSceneFixture::openCardRoom(ZQGame* game, const json& roomData) {
    room = ZQRoom::create(game);
    json data = {{"id", kRoomId},
                 {"game_code", game->getGameCode().asString()},
                 {"currency_type", "money"},
                 {"requirement", 1000},
                 {"max_number_of_players", 4},
                 {"is_playing", true}};
    // The merge is shallow: a top-level key in roomData replaces the default value whole, and
    // "players" comes only from there.
    data.update(roomData);
    room->updateWithData(data);
    manager->setCurrentRoom(room.get());
    return room.get();
}

ZQGameScene* TableSceneFixture::pushTable(ZQScene* scene) {
    engine::Director::getInstance()->pushScene(scene);
    // A pushed scene becomes the running one on the next frame; without this step the lobby would
    // still be returned as running.
    step();
    return tableOf(engine::Director::getInstance()->getRunningScene());
}

void TableSceneFixture::pushSession(ZQGame* game, const std::string& which, const json& session) {
    push(game->getGameCode().asString() + "_money_" + which + "_game_session", session);
}

json TableSceneFixture::lastParams(const std::string& request) {
    peer.waitIdle();
    std::vector<json> sent = peer.getSentRequests(request);
    if (sent.empty()) return nullptr;
    json params = sent.back()["params"];
    for (const char* shared : {"game_code", "currency_type", "room_id"}) params.erase(shared);
    return params;
}

int TableSceneFixture::sentCount(const std::string& request) {
    peer.waitIdle();
    return static_cast<int>(peer.getSentRequests(request).size());
}

void TableSceneFixture::settle(double seconds) { testsupport::advance(seconds); }

bool TableSceneFixture::crashLogHolds(const std::string& text) {
    peer.waitIdle();
    for (const json& envelope : peer.getOutgoing("logToCrashLog")) {
        // The search runs over serialized JSON, so quotes or line breaks in the text would have to
        // be given in escaped form.
        if (envelope.dump().find(text) != std::string::npos) return true;
    }
    return false;
}

engine::Vec2 TableSceneFixture::screenCentreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void TableSceneFixture::dragOnScreen(const engine::Vec2& from, const engine::Vec2& to, int steps) {
    static int touchId = 9000;
    const int id = ++touchId;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchTouchBegan(id, from);
    for (int step = 1; step <= steps; ++step) {
        // The cast keeps the fraction from integer division: with 5 steps the moves land at 0.2,
        // 0.4, up to 1.0, so the last is already at the end point.
        dispatcher->dispatchTouchMoved(id, from + (to - from) * (static_cast<float>(step) / steps));
    }
    dispatcher->dispatchTouchEnded(id, to);
}

void TableSceneFixture::installParticleDefinition(const std::string& file) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::filesystem::path folder = std::filesystem::path(files->getWritablePath()) / "test-assets";
    const std::filesystem::path path = folder / file;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // folder becomes searchable.
    std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                           "<key>maxParticles</key><integer>10</integer>"
                           "<key>startParticleSize</key><real>10</real>"
                           "</dict></plist>\n";
    files->addSearchPath(folder.string() + "/");
}
