// One message from a hostile server into the whole client: the managers run, the signed-in player
// sits at a table of one of the games with its screen on top, and the message comes through the
// bridge as a push or as the answer to a request the client is waiting on.
//
// Input, as text: the first line names the game (a registered code; any other text keeps the game
// on screen); the second is "push <method>" or "answer <request name>"; the rest is the message
// (the push's "data", or the answer's "response"). An answer goes to the oldest waiting request of
// that name, or else to the oldest waiting request of any name.
#include "FuzzClientSetup.h"
#include "app/ZQAppGames.h"
#include "engine/base/Ref.h"
#include "model/ZQGame.h"
#include "model/ZQGameRegistry.h"
#include "model/ZQMinigame.h"
#include "model/ZQRoom.h"

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

using namespace fuzzclient;

namespace {

constexpr int32_t kRoomId = 40;

// The table games and then the minigames, by code.
std::vector<std::string> gameCodes() {
    std::vector<std::string> codes;
    for (const auto& line : ZQGameRegistry::shared().getTableGames()) codes.push_back(line.code);
    for (const auto& line : ZQGameRegistry::shared().getMinigames()) codes.push_back(line.code);
    return codes;
}

// The game named, or else the one on screen: a switch of tables costs a screen, so only a name
// switches.
std::string chooseGame(const std::string& named, const std::string& current) {
    static const std::vector<std::string> codes = gameCodes();
    for (const std::string& code : codes) {
        if (code == named) return code;
    }
    return current.empty() ? codes.front() : current;
}

json seatedRoom(const std::string& code) {
    return {{"id", kRoomId},
            {"game_code", code},
            {"currency_type", "money"},
            {"requirement", 1000},
            {"max_number_of_players", 4},
            {"is_playing", true},
            {"players",
             {{"0", {{"id", kMe}, {"username", "me"}, {"currency", {{"money", 100000}}}}},
              {"1", {{"id", kMe + 1}, {"username", "other"}, {"currency", {{"money", 100000}}}}}}}};
}

// The screen of the game on top of the lobby; a table game's room is the current room. Made again
// when the game changes or a message took the player away from it.
class TableOnScreen {
public:
    const std::string& code() const { return code_; }

    void show(const std::string& code) {
        engine::Director* director = engine::Director::getInstance();
        ZQGameManager* manager = ZQGameManager::getInstance();
        const bool stillThere = code == code_ && director->getNextScene() == scene_.get() &&
                                (!room_ || manager->getCurrentRoom() == room_.get());
        if (stillThere) return;
        director->popToRootScene();
        step(kFrame);
        code_ = code;
        room_.reset();
        scene_.reset();
        engine::Scene* scene = nullptr;
        if (ZQGame* game = manager->getGame(code, "money")) {
            room_ = ZQRoom::create(game);
            room_->updateWithData(seatedRoom(code));
            manager->setCurrentRoom(room_.get());
            scene = manager->getGameScene(game, room_.get());
        } else if (ZQMinigame* minigame = manager->getMinigame(code, "money")) {
            manager->setCurrentRoom(nullptr);
            scene = manager->getMinigameScene(minigame);
        }
        if (!scene) return;
        scene_ = scene;
        director->pushScene(scene);
        step(kFrame);
        if (waitingRequests().empty()) manager->fetchGames();
    }

private:
    std::string code_;
    engine::RefPtr<ZQRoom> room_;
    engine::RefPtr<engine::Scene> scene_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool prepared = prepare("zq-fuzz-client");
    (void)prepared;
    static TableOnScreen table;
    std::string text(reinterpret_cast<const char*>(data), size);
    const std::string game = takeLine(text);
    const std::string what = takeLine(text);

    table.show(chooseGame(game, table.code()));
    if (what.rfind("answer ", 0) == 0) {
        const std::string id = takeWaitingRequest(what.substr(7));
        if (!id.empty()) deliver("responseReceiveResponseSocket", {{"requestId", id}, {"response", text}});
    } else {
        const std::string method = what.rfind("push ", 0) == 0 ? what.substr(5) : what;
        deliver("responseReceiveResponseSocketDidReceiveMessage",
                {{"message", "{\"method\":" + ZQJson::dump(json(method)) + ",\"data\":" + text + "}"}});
    }
    step(kFrame);
    step(0.5f);
    return 0;
}
