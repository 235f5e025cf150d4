#pragma once

// The games the client targets' inputs name.
#include "model/ZQGameRegistry.h"

#include <string>
#include <vector>

namespace fuzzclient {

// The table games and then the minigames, by code.
inline const std::vector<std::string>& gameCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> all;
        for (const auto& line : ZQGameRegistry::shared().getTableGames()) all.push_back(line.code);
        for (const auto& line : ZQGameRegistry::shared().getMinigames()) all.push_back(line.code);
        return all;
    }();
    return codes;
}

// The game named, or else the one on screen: a switch of tables costs a screen, so only a name
// switches.
inline std::string chooseGame(const std::string& named, const std::string& current) {
    for (const std::string& code : gameCodes()) {
        if (code == named) return code;
    }
    return current.empty() ? gameCodes().front() : current;
}

}  // namespace fuzzclient
