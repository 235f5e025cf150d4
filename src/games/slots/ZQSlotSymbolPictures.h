#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Vector.h"
#include "kit/YWSprite.h"

#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

// The symbol pictures of one skin, each loaded once (from the package or through the picture
// cache) and kept, so that the spinning reels change a filler's symbol by handing over a loaded
// picture: no path is built and nothing is asked of the cache while the reels turn.
class ZQSlotSymbolPictures : public engine::Ref {
public:
    // "queen_slot", "mntq_slot", or the poker cards for any other game code.
    static ZQSlotSymbolPictures* create(const std::string& gameCode);
    bool init(const std::string& gameCode);

    size_t count() const { return paths_.size(); }
    const std::string& pathAt(size_t index) const { return paths_[index]; }
    // The loaded picture, or null until it has arrived.
    engine::Texture2D* textureAt(size_t index) const;
    size_t randomIndex() const { return randomIndex(isPoker_); }
    bool isPoker() const { return isPoker_; }

    // Whether a game code shows the poker cards.
    static bool isPokerCode(const std::string& gameCode);
    // A filler symbol as the reels draw it: a card with probability 52/53 (suit and value drawn
    // apart) or the joker; one of the seven fruit symbols.
    static size_t randomIndex(bool poker);
    // The code of a symbol position, with a random number after the fruit names.
    static std::string codeAt(bool poker, size_t index);

private:
    bool isPoker_ = true;
    std::vector<std::string> paths_;
    engine::Vector<YWSprite*> pictures_;
};
