#pragma once

#include <string>
#include <vector>

typedef struct _cairo cairo_t;

namespace zqhost {

// A picture for a file that is not there, drawn from the file's name so that snapshots can be read:
//   card faces "<suit>_<value>.png" (suit s, c, d or h; value 2 to 10, j, q, k or a): the rank and
//     the suit in the suit's colour, in the corner and large in the middle;
//   chips "player_chip_<colour>.png", "chip_text[_<colour>].png", "chip_gold.png": a disc of that
//     colour with the edge marks of a chip (the chip's own label writes its value over it);
//   dice "…dice_<face>[_<side>].png": a die showing that many pips;
//   avatars "avatar<n>.png": a circle with the number;
//   dim layers "…transparent_black….png" (the shade under a modal panel): translucent black;
//   anything else: a grey box with the file's name (without its folders) written across it.
// Only the file's name counts, not its folder, so every game's pictures follow the same rules.
class StandInPicture {
public:
    enum class Kind { CARD, CHIP, DIE, AVATAR, SHADE, BOX };

    // What a file name stands for.
    struct Subject {
        Kind kind = Kind::BOX;
        // CARD: the rank as printed ("2" to "10", "J", "Q", "K", "A"); AVATAR: the number;
        // BOX: the file's name.
        std::string text;
        char suit = 0;       // CARD: 's', 'c', 'd' or 'h'
        int pips = 0;        // DIE: 1 to 6
        std::string colour;  // CHIP: the colour word of the name, "" for the plain chip
    };

    static constexpr int kSide = 128;

    static Subject subjectOf(const std::string& path);
    // Draws the stand-in over the rectangle (0, 0, width, height) of the current user space, y down.
    static void draw(cairo_t* cr, const Subject& subject, double width, double height);
    // The stand-in of the file as PNG bytes, as a server would send the picture.
    static std::vector<char> png(const std::string& path);
};

}  // namespace zqhost
