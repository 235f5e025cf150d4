#include "games/slots/ZQSlotGame.h"

#include <nlohmann/json.hpp>

ZQSlotGame::~ZQSlotGame() = default;

bool ZQSlotGame::initWithGameCode(const char* gameCode) {
    if (!ZQMinigame::init()) return false;
    setGameCode(engine::Value(gameCode));
    return true;
}

std::string ZQSlotGame::getBetLineCode() const {
    return "betline" + std::to_string(betLine);
}
