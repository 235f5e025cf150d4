/*
 * Loads a skin's symbol pictures up front and hands out textures, random positions and symbol
 * codes. One index ties these together: position i means the same symbol in the paths, the loaded
 * pictures and the logic class's code list, so their orders must stay equal.
 */
#include "games/slots/ZQSlotSymbolPictures.h"

#include "engine/ui/CreateWith.h"
#include "games/slots/ZQPokerSlotLogic.h"
#include "games/slots/ZQQueenSlotLogic.h"
#include "games/slots/ZQSlotPictures.h"
#include "kit/YWSprite.h"

#include <cstdlib>

namespace {

constexpr size_t kSuits = 4;
constexpr size_t kValues = 13;

}  // namespace

ZQSlotSymbolPictures* ZQSlotSymbolPictures::create(const std::string& gameCode) {
    return engine::createWith<ZQSlotSymbolPictures>(
        [&](ZQSlotSymbolPictures* pictures) { return pictures->init(gameCode); });
}

bool ZQSlotSymbolPictures::init(const std::string& gameCode) {
    isPoker_ = isPokerCode(gameCode);
    // Only the fruit skin's symbols come from the package; the poker cards are loaded as remote
    // pictures too.
    const bool remote = gameCode != "queen_slot";
    if (isPoker_) {
        for (size_t i = 0; i < ZQPokerSlotLogic::symbolCodes().size(); ++i) {
            paths_.push_back(ZQPokerSlotLogic::picturePathAt(i));
        }
    } else {
        for (const std::string& symbol : ZQQueenSlotLogic::valuesInOrder()) {
            paths_.push_back("icon/" + gameCode + "/" + symbol + ".png");
        }
    }
    for (const std::string& path : paths_) {
        YWSprite* picture = ZQSlotPictures::sprite(path, engine::Size(1, 1), remote);
        if (!picture) return false;
        pictures_.pushBack(picture);
    }
    return true;
}

engine::Texture2D* ZQSlotSymbolPictures::textureAt(size_t index) const {
    return index < pictures_.size() ? pictures_.at(index)->getTexture() : nullptr;
}

bool ZQSlotSymbolPictures::isPokerCode(const std::string& gameCode) {
    return gameCode != "queen_slot" && gameCode != "mntq_slot";
}

size_t ZQSlotSymbolPictures::randomIndex(bool poker) {
    if (!poker) return static_cast<size_t>(lrand48()) % ZQQueenSlotLogic::valuesInOrder().size();
    // One draw in 53 gives position 4 * 13 = 52, the joker, which follows the cards at 0 to 51.
    if (lrand48() % 53 == 0) return kSuits * kValues;
    const size_t suit = static_cast<size_t>(lrand48()) % kSuits;
    const size_t value = static_cast<size_t>(lrand48()) % kValues;
    // Cards are grouped by value, four suits each: value 2 with suit 3 is 2 * 4 + 3 = 11.
    return value * kSuits + suit;
}

std::string ZQSlotSymbolPictures::codeAt(bool poker, size_t index) {
    if (poker) return ZQPokerSlotLogic::symbolCodes()[index];
    // The suffix runs from 1 to 5 and is drawn anew on each call, so one index can give different
    // codes.
    return ZQQueenSlotLogic::valuesInOrder()[index] + "-" + std::to_string(lrand48() % 5 + 1);
}
