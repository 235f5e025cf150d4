#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

class ZQGame;
class ZQMinigame;
class ZQRoom;

// Which game code makes which game object and which screen. The model names no game: the app fills
// the registry at start-up with one line per game (ZQAppGames), a game's own tests with that game's
// lines; the game manager makes the objects of the registered codes, in their order.
class ZQGameRegistry {
public:
    struct TableGame {
        std::string code;
        std::function<ZQGame*()> createGame;
        // The table scene for that room, not run.
        std::function<engine::Scene*(ZQGame* game, ZQRoom* room)> createScene;
        // The table as an overlay over another screen (Tài Xỉu); unset for the other games.
        std::function<engine::Node*(ZQGame* game, ZQRoom* room)> createOverlay;
    };
    struct Minigame {
        std::string code;
        std::function<ZQMinigame*()> createGame;
        std::function<engine::Scene*(ZQMinigame* minigame)> createScene;
    };

    static ZQGameRegistry& shared();

    // Replaces the lines of a code already there in place and appends the others.
    void addTableGame(TableGame game);
    void addMinigame(Minigame minigame);
    void clear();

    const std::vector<TableGame>& getTableGames() const { return tableGames_; }
    const std::vector<Minigame>& getMinigames() const { return minigames_; }
    // Null for a code that is not registered.
    const TableGame* findTableGame(const std::string& code) const;
    const Minigame* findMinigame(const std::string& code) const;

    // The room that a table scene or overlay shows, null for any other node: the table frame installs
    // it (ZQGameScene::roomShownBy) so that the manager pushes a room's table once.
    std::function<ZQRoom*(engine::Node* node)> roomShownBy;

private:
    std::vector<TableGame> tableGames_;
    std::vector<Minigame> minigames_;
};
