#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {
template <typename T>
class Vector;
}  // namespace engine

class ZQCard;
class ZQGame;
class ZQMinigame;
class ZQMyNhanSlotGame;
class ZQPlayer;
class ZQPokerSlotGame;
class ZQQueenSlotGame;
class ZQRoom;

// A Mậu Binh arrangement as the requests carry it: the cards of each row by row name ("top",
// "middle", "bottom").
using ZQCardRows = std::map<std::string, engine::Vector<ZQCard*>>;
