#pragma once

// The screen of one game on top of the lobby, as the client targets put it there: a table game's
// room, with the signed-in player seated, is the current room; a minigame's screen needs none.
#include "FuzzClientSetup.h"
#include "FuzzGames.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/ZQGame.h"
#include "model/ZQGameManager.h"
#include "model/ZQMinigame.h"
#include "model/ZQRoom.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace fuzzclient {

constexpr int32_t kRoomId = 40;

class TableOnScreen {
public:
    // The target's one table, never destroyed: a table scene released at exit would leave what its
    // destructor autoreleases (a message to the platform) in a pool that no frame drains.
    static TableOnScreen& shared() {
        static TableOnScreen* table = new TableOnScreen;
        return *table;
    }

    const std::string& code() const { return code_; }

    // Made again when the game changes or a message took the player away from it; true when it was.
    bool show(const std::string& code) {
        const bool stillThere = isShown(code);
        if (!stillThere) showAfresh(code);
        return !stillThere;
    }

    // Whether that game's screen is still on top, at the room it was made with.
    bool isShown(const std::string& code) const {
        return code == code_ && engine::Director::getInstance()->getNextScene() == scene_.get() &&
               (!room_ || ZQGameManager::getInstance()->getCurrentRoom() == room_.get());
    }

    // `roomData` is the room as the server lists it; by default the player and one other sit in room
    // kRoomId.
    void showAfresh(const std::string& code, const json& roomData = json()) {
        engine::Director* director = engine::Director::getInstance();
        ZQGameManager* manager = ZQGameManager::getInstance();
        director->popToRootScene();
        step(kFrame);
        code_ = code;
        room_.reset();
        scene_.reset();
        engine::Scene* scene = nullptr;
        if (ZQGame* game = manager->getGame(code, "money")) {
            room_ = ZQRoom::create(game);
            room_->updateWithData(roomData.is_object() ? roomData : seatedRoom(code));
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
    }

private:
    static json seatedRoom(const std::string& code) {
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

    std::string code_;
    engine::RefPtr<ZQRoom> room_;
    engine::RefPtr<engine::Scene> scene_;
};

// The table of the game the input names (or of the one on screen), made again when needed; a table
// made afresh asks for the games' data when no request waits.
inline void showTableNamed(const std::string& named) {
    TableOnScreen& table = TableOnScreen::shared();
    if (table.show(chooseGame(named, table.code())) && waitingRequests().empty()) {
        ZQGameManager::getInstance()->fetchGames();
    }
}

}  // namespace fuzzclient
