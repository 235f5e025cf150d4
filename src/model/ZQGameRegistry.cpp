/*
 * Keeps one line per game code for table games and for minigames, in the order the codes were
 * first added. Adding goes through one replace-or-append helper and lookups through one linear
 * search, so a code occurs at most once in each list. The lobby, help and overlay questions are
 * answered from those lines on each call, with nothing cached.
 */
#include "model/ZQGameRegistry.h"

#include <algorithm>
#include <utility>

namespace {

template <typename Line>
void addLine(std::vector<Line>& lines, Line line) {
    // Replacing in place keeps the line's position, which the order of tiles and entries depends
    // on.
    for (Line& present : lines) {
        if (present.code == line.code) {
            present = std::move(line);
            return;
        }
    }
    lines.push_back(std::move(line));
}

// The pointer aims into the vector, so a later add or clear may leave it dangling; look the code
// up again instead of storing it.
template <typename Line>
const Line* findLine(const std::vector<Line>& lines, const std::string& code) {
    for (const Line& line : lines) {
        if (line.code == code) return &line;
    }
    return nullptr;
}

}  // namespace

ZQGameRegistry& ZQGameRegistry::shared() {
    static ZQGameRegistry registry;
    return registry;
}

void ZQGameRegistry::addTableGame(TableGame game) {
    addLine(tableGames_, std::move(game));
}

void ZQGameRegistry::addMinigame(Minigame minigame) {
    addLine(minigames_, std::move(minigame));
}

void ZQGameRegistry::clear() {
    tableGames_.clear();
    minigames_.clear();
    // The installed functions go too, so they must be installed again after a clear.
    roomShownBy = nullptr;
    taixiuRoomShownBy = nullptr;
}

const ZQGameRegistry::TableGame* ZQGameRegistry::findTableGame(const std::string& code) const {
    return findLine(tableGames_, code);
}

const ZQGameRegistry::Minigame* ZQGameRegistry::findMinigame(const std::string& code) const {
    return findLine(minigames_, code);
}

std::vector<std::string> ZQGameRegistry::lobbyTileCodes() const {
    std::vector<const TableGame*> tiled;
    for (const TableGame& line : tableGames_) {
        if (line.lobbyTile > 0) tiled.push_back(&line);
    }
    // Lines with the same tile number keep their registration order. Tiles 2, 0 and 1 for A, B and
    // C give C, A.
    std::stable_sort(tiled.begin(), tiled.end(),
                     [](const TableGame* a, const TableGame* b) { return a->lobbyTile < b->lobbyTile; });
    std::vector<std::string> codes;
    for (const TableGame* line : tiled) codes.push_back(line->code);
    return codes;
}

std::vector<std::string> ZQGameRegistry::minigameEntryCodes() const {
    std::vector<std::string> codes;
    for (const Minigame& line : minigames_) codes.insert(codes.end(), line.entries.begin(), line.entries.end());
    return codes;
}

bool ZQGameRegistry::hasHelp(const std::string& code) const {
    const TableGame* table = findTableGame(code);
    // A table game hides a minigame of the same code, even when the table game itself has no help.
    const Minigame* minigame = table ? nullptr : findMinigame(code);
    return (table && table->help) || (minigame && minigame->help);
}

bool ZQGameRegistry::hasBankerQueue(const std::string& code) const {
    const TableGame* line = findTableGame(code);
    return line && line->bankerQueue;
}

bool ZQGameRegistry::isOverlay(const std::string& code) const {
    const TableGame* line = findTableGame(code);
    return line && line->isOverlay();
}
