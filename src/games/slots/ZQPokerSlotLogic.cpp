/*
 * Supplies the symbol codes and what is derived from them: picture paths, random grids and hand
 * names. One static list fixes the order of the symbols, and the path list is built from it entry
 * by entry, so an index means the same symbol in both. A lookup by code goes through that index.
 * The tables are built on first use and only read afterwards.
 */
#include "games/slots/ZQPokerSlotLogic.h"

#include "engine/scene/Creation.h"
#include "games/tienlen/ZQTienLenLogic.h"

#include <cstdlib>
#include <unordered_map>

namespace {

constexpr const char* kJoker = "joker";

}  // namespace

// The codes come by value because each one drawn is erased, which keeps an entry from being drawn
// twice. With fewer than fifteen codes the later reels are short or empty, but five reels are
// still returned.
ZQSlotGrid ZQPokerSlotLogic::drawReels(std::vector<std::string> codes, bool withScatter) {
    ZQSlotGrid grid;
    for (int reel = 0; reel < 5; ++reel) {
        engine::Vector<ZQPokerSlotSquareSlot*> cells;
        for (int row = 0; row < 3 && !codes.empty(); ++row) {
            const size_t position = static_cast<size_t>(lrand48()) % codes.size();
            ZQPokerSlotSquareSlot* cell = ZQPokerSlotSquareSlot::create();
            // The coin is tossed only when scatters are wanted: a cell uses two random numbers
            // with them and one without, so a seeded sequence depends on the flag.
            const bool scatter = withScatter && lrand48() % 2 == 0;
            cell->updateData(codes[position], scatter);
            codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(position));
            cells.pushBack(cell);
        }
        grid.push_back(std::move(cells));
    }
    return grid;
}

namespace {

const std::vector<std::string>& picturePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> list;
        for (const std::string& code : ZQPokerSlotLogic::symbolCodes()) {
            // "h a" becomes "h_a": the suit is the first character, the blank is dropped, and the
            // value runs from the third character to the end, so a longer value is kept whole.
            std::string file = code == kJoker ? code : code.substr(0, 1) + "_" + code.substr(2);
            list.push_back("icon/poker_slot/card/" + file + ".png");
        }
        return list;
    }();
    return paths;
}

}  // namespace

ZQPokerSlotLogic* ZQPokerSlotLogic::create() {
    return engine::createInitialised<ZQPokerSlotLogic>();
}

const std::vector<std::string>& ZQPokerSlotLogic::symbolCodes() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> list;
        for (const std::string& value : ZQTienLenLogic::valuesInOrder()) {
            for (const std::string& suit : ZQTienLenLogic::suitsInOrder()) list.push_back(suit + " " + value);
        }
        // The joker follows the 52 cards and so has index 52. The path list and the lookup by code
        // both rely on this order.
        list.push_back(kJoker);
        return list;
    }();
    return codes;
}

const std::string& ZQPokerSlotLogic::picturePathAt(size_t index) {
    // A static empty string lets an index out of range be answered by reference too.
    static const std::string none;
    return index < picturePaths().size() ? picturePaths()[index] : none;
}

// Server codes become picture paths only through this table.
const std::string& ZQPokerSlotLogic::picturePathOfCode(const std::string& code) {
    static const std::unordered_map<std::string, size_t> positions = [] {
        std::unordered_map<std::string, size_t> map;
        for (size_t i = 0; i < symbolCodes().size(); ++i) map.emplace(symbolCodes()[i], i);
        return map;
    }();
    auto found = positions.find(code);
    // An unknown code gets the index one past the end, which picturePathAt answers with the empty
    // string.
    return picturePathAt(found == positions.end() ? picturePaths().size() : found->second);
}

ZQSlotGrid ZQPokerSlotLogic::getRandomReels() {
    return drawReels(symbolCodes(), true);
}

std::string ZQPokerSlotLogic::handTypeTextFromHandType(const std::string& handType, bool hasJoker) {
    struct Hand {
        const char* type;
        const char* name;
        bool takesJoker;
    };
    // The last column tells whether a joker adds the suffix: "flush" with a joker gives "THÙNG
    // JOKER", while "five_of_a_kind" stays "NGŨ TỬ".
    static const Hand hands[] = {
        {"two_pairs", "THÚ", true},
        {"three_of_a_kind", "SÁM CÔ", true},
        {"straight", "SẢNH", true},
        {"flush", "THÙNG", true},
        {"full_house", "CÙ LŨ", true},
        {"four_of_a_kind", "TỨ QUÝ", true},
        {"straight_flush", "THÙNG PHÁ SẢNH", true},
        {"royal_flush_joker", "THÙNG PHÁ SẢNH HOÀNG GIA JOKER", false},
        {"five_of_a_kind", "NGŨ TỬ", false},
        {"royal_flush", "THÙNG PHÁ SẢNH HOÀNG GIA", false},
    };
    std::string name;
    bool takesJoker = true;
    for (const Hand& hand : hands) {
        if (handType == hand.type) {
            name = hand.name;
            takesJoker = hand.takesJoker;
            break;
        }
    }
    return hasJoker && takesJoker ? name + " JOKER" : name;
}
