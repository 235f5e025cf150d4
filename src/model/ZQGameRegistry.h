#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
class Scene;
}  // namespace engine

class ZQGame;
class ZQMinigame;
class ZQRoom;

// Which game code makes which game object and which screen, and where else the game shows. The model
// names no game: the app fills the registry at start-up with one line per game (ZQAppGames), a game's
// own tests with that game's lines; the game manager makes the objects of the registered codes, in
// their order, and the lobby, the help page and the table popover ask the registry what a game offers.
class ZQGameRegistry {
public:
    struct TableGame {
        using GameMaker = std::function<ZQGame*()>;
        using SceneMaker = std::function<engine::Scene*(ZQGame* game, ZQRoom* room)>;
        using OverlayMaker = std::function<engine::Node*(ZQGame* game, ZQRoom* room)>;

        TableGame(std::string lineCode, GameMaker gameMaker, SceneMaker sceneMaker, OverlayMaker overlayMaker = nullptr)
            : code(std::move(lineCode)),
              createGame(std::move(gameMaker)),
              createScene(std::move(sceneMaker)),
              createOverlay(std::move(overlayMaker)) {}

        std::string code;
        GameMaker createGame;
        // The table scene for that room, not run.
        SceneMaker createScene;
        // The table as an overlay over another screen (Tài Xỉu); unset for the other games. An
        // overlay game's room is kept beside the current room, and its tile joins at once.
        OverlayMaker createOverlay;
        // Place among the lobby's game tiles, from 1; 0 for a game reached only through an
        // invitation or a room the player already sits in.
        int lobbyTile = 0;
        bool help = false;
        // The table popover's banker list row.
        bool bankerQueue = false;

        TableGame tileAt(int place) && { lobbyTile = place; return std::move(*this); }
        TableGame withHelp() && { help = true; return std::move(*this); }
        TableGame withBankerQueue() && { bankerQueue = true; return std::move(*this); }
        bool isOverlay() const { return static_cast<bool>(createOverlay); }
    };
    struct Minigame {
        using GameMaker = std::function<ZQMinigame*()>;
        using SceneMaker = std::function<engine::Scene*(ZQMinigame* minigame)>;

        Minigame(std::string lineCode, GameMaker gameMaker, SceneMaker sceneMaker)
            : code(std::move(lineCode)), createGame(std::move(gameMaker)), createScene(std::move(sceneMaker)) {}

        std::string code;
        GameMaker createGame;
        SceneMaker createScene;
        // The codes of the lobby tiles and floating-button entries that open it, in order (Sic Bo's
        // wheel has its own); empty for a minigame offered in neither.
        std::vector<std::string> entries;
        bool help = false;

        Minigame offeredAs(std::vector<std::string> codes) && { entries = std::move(codes); return std::move(*this); }
        Minigame withHelp() && { help = true; return std::move(*this); }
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

    // The codes of the table games with a lobby tile, in tile order.
    std::vector<std::string> lobbyTileCodes() const;
    // The minigames' entries, line after line.
    std::vector<std::string> minigameEntryCodes() const;
    // False for a code that is not registered.
    bool hasHelp(const std::string& code) const;
    bool hasBankerQueue(const std::string& code) const;
    bool isOverlay(const std::string& code) const;

    // The room that a table scene or overlay shows, null for any other node: the table frame installs
    // it (ZQGameScene::roomShownBy) so that the manager pushes a room's table once.
    std::function<ZQRoom*(engine::Node* node)> roomShownBy;
    // The Tài Xỉu room that a table layer holds, null for any other node (ZQGameScene::taixiuRoomShownBy):
    // the manager adds the floating Tài Xỉu layer to a scene once.
    std::function<ZQRoom*(engine::Node* node)> taixiuRoomShownBy;

private:
    std::vector<TableGame> tableGames_;
    std::vector<Minigame> minigames_;
};
