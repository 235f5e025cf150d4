#include "model/ZQGameRegistry.h"

#include <utility>

namespace {

template <typename Line>
void addLine(std::vector<Line>& lines, Line line) {
    for (Line& present : lines) {
        if (present.code == line.code) {
            present = std::move(line);
            return;
        }
    }
    lines.push_back(std::move(line));
}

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
    roomShownBy = nullptr;
}

const ZQGameRegistry::TableGame* ZQGameRegistry::findTableGame(const std::string& code) const {
    return findLine(tableGames_, code);
}

const ZQGameRegistry::Minigame* ZQGameRegistry::findMinigame(const std::string& code) const {
    return findLine(minigames_, code);
}
