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
//   the card back "cardback.png" and the joker "joker.png": a card;
//   the loading indicator "loading.png": a spinner's arc;
//   money and currency icons "…money_icon….png", "…coin….png": a coin disc (a test currency silver);
//   buttons "…_btn_….png": a button in the colour its name gives, grey when inactive ("…_i.png",
//     "disable", "gray"), lit and edged when selected ("selected_…"), an outline for "…border…", a
//     pill for "…round…", and the sign of a close, menu, plus, minus, back, next or info button;
//   rings "timer_player_border" (the turn timer's, green), "…circle_avatar", "overlay_avatar",
//     "roulette_outer|inner": a ring; discs ("…disc…", "…bowl…", "…ball…", "…circle…", "…semi_circle…",
//     "online_icon" green, "offline_icon" grey): a disc;
//   bars and lines ("…line…", "…separator…"): a strip of their colour; top and bottom bars,
//     backgrounds, panels, tables, frames, fields and boxes ("…bar", "…bg…", "…rect…", "…table…", …):
//     an opaque panel in their colour (translucent for "semi" and "transparent", an empty frame for
//     "…round_border"), the grey placeholder "gray_default" as a grey tile;
//   icons, tiles and word pictures ("…icon…", "…lbl…", the slots' and Bầu Cua's symbols): a tile in a
//     colour of its own with the name's words written on it;
//   anything else: a grey box with the file's name (without its folders) written across it.
// Only the file's name counts, not its folder, so every game's pictures follow the same rules.
class StandInPicture {
public:
    enum class Kind { CARD, CHIP, DIE, AVATAR, SHADE, CARD_BACK, SPINNER, COIN, BUTTON, RING, DISC, BAR, PANEL, ICON, BOX };
    enum class State { NORMAL, INACTIVE, SELECTED };

    // What a file name stands for.
    struct Subject {
        Kind kind = Kind::BOX;
        // CARD: the rank as printed ("2" to "10", "J", "Q", "K", "A", "JOKER"); AVATAR: the number;
        // BUTTON: its sign, if any; ICON: the words written on it; RING: "turn" for the turn timer's;
        // BOX: the file's name.
        std::string text;
        char suit = 0;       // CARD: 's', 'c', 'd' or 'h'; 'j' for the joker
        int pips = 0;        // DIE: 1 to 6
        // CHIP: the colour word of the name, "" for the plain chip; the other kinds: the colour its
        // words name ("dark_blue", "gold", …), "" for the kind's own.
        std::string colour;
        State state = State::NORMAL;  // BUTTON
        bool translucent = false;     // PANEL
        bool outline = false;         // BUTTON, PANEL: only the edge
        bool round = false;           // BUTTON, PANEL: round ends
        bool vertical = false;        // BAR
        bool silver = false;          // COIN: a test currency
    };

    static constexpr int kSide = 128;

    struct Rgb {
        double r, g, b;
    };
    // A colour word of a picture's name ("red", "dark_blue", "light_pink", …); false when unknown.
    static bool colourOf(const std::string& word, Rgb& colour);

    static Subject subjectOf(const std::string& path);
    // The file's name without its folders: all that the stand-in is drawn from.
    static std::string fileNameOf(const std::string& path);
    // Draws the stand-in over the rectangle (0, 0, width, height) of the current user space, y down.
    static void draw(cairo_t* cr, const Subject& subject, double width, double height);
    // The stand-in of the file as PNG bytes, as a server would send the picture.
    static std::vector<char> png(const std::string& path);
    // The stand-in of a packaged picture the package lacks, for the texture cache's stand-in source:
    // nothing for a name no rule knows (noted in BoxedPictures), which stays missing.
    static std::vector<char> packagedPng(const std::string& path);
};

}  // namespace zqhost
