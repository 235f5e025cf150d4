#pragma once

#include "engine/base/Ref.h"
#include "games/slots/ZQPokerSlotSquareSlot.h"

#include <string>
#include <vector>

// The symbols of the poker slot: the 52 cards ("h a": suit letter, a blank, value) and "joker";
// the idle grid shown before the first spin; the names of the winning poker hands.
class ZQPokerSlotLogic : public engine::Ref {
public:
    static ZQPokerSlotLogic* create();
    bool init() { return true; }

    // Five reels of three cells, all fifteen symbols different, each a scatter on a coin flip.
    static ZQSlotGrid getRandomReels();
    // Five reels of three cells drawn from the codes without replacement (lrand48 modulo the codes
    // left); each cell a scatter when a second draw is even, if `withScatter`.
    static ZQSlotGrid drawReels(std::vector<std::string> codes, bool withScatter);
    // The name shown for a winning line; "%s JOKER" for the hands that a joker can complete.
    static std::string handTypeTextFromHandType(const std::string& handType, bool hasJoker);

    // Every value ("3" … "2") and within it every suit ("s", "c", "d", "h"), then "joker": 53 codes.
    static const std::vector<std::string>& symbolCodes();
    // The picture of a symbol code, or "" for a code that is none of the 53.
    static const std::string& picturePathOfCode(const std::string& code);
    // The same by position in symbolCodes().
    static const std::string& picturePathAt(size_t index);
};
