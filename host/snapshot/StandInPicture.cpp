/*
 * Makes a picture for an image path from its file name alone, without opening a file. subjectOf()
 * strips folders and ".png", splits the rest at underscores and tries a chain of readers, from
 * exact name patterns to loose word matches; the first that accepts fills in the Subject. draw()
 * then paints that Subject, here or through StandInLooks, and png() renders it at its natural size
 * and encodes it in memory. A name that no reader accepts keeps its file name as text, and
 * subjects of kind BOX are noted in BoxedPictures when their picture is asked for.
 */
#include "host/snapshot/StandInPicture.h"

#include "host/snapshot/BoxedPictures.h"
#include "host/snapshot/StandInLooks.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace zqhost {

namespace {

// The label size of a box whose shorter side is StandInPicture::kSide; drawBox scales it for other
// sizes.
constexpr double kFontSize = 13;

using Rgb = StandInPicture::Rgb;

// This table also decides which names count as chips: readChip turns down a colour that is not a
// key here, and drawChip relies on that. A colour added here therefore makes new chip names valid.
const std::map<std::string, Rgb>& chipColours() {
    static const std::map<std::string, Rgb> colours = {
        {"", {0.55, 0.55, 0.6}},         {"red", {0.82, 0.15, 0.15}},   {"blue", {0.15, 0.35, 0.85}},
        {"yellow", {0.92, 0.78, 0.1}},   {"green", {0.15, 0.62, 0.25}}, {"purple", {0.5, 0.22, 0.7}},
        {"black", {0.12, 0.12, 0.14}},   {"pink", {0.93, 0.45, 0.65}},  {"orchid", {0.72, 0.4, 0.8}},
        {"brown", {0.5, 0.3, 0.15}},     {"orange", {0.95, 0.5, 0.1}},  {"gold", {0.85, 0.68, 0.2}},
    };
    return colours;
}

// Colours a name may give beyond the chips' own.
const std::map<std::string, Rgb>& otherColours() {
    static const std::map<std::string, Rgb> colours = {
        {"gray", {0.5, 0.5, 0.53}}, {"grey", {0.5, 0.5, 0.53}}, {"white", {0.93, 0.93, 0.93}},
        {"cyan", {0.1, 0.7, 0.8}},  {"silver", {0.75, 0.76, 0.8}},
    };
    return colours;
}

std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool startsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

// Accepts lower-case ASCII letters, and digits when asked. An underscore fails, so the text has to
// be one single part of a name.
bool isWord(const std::string& text, bool digitsToo) {
    if (text.empty()) return false;
    for (char c : text) {
        const bool letter = c >= 'a' && c <= 'z';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digitsToo && digit)) return false;
    }
    return true;
}

bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The name without ".png"; false for other files.
bool stemOf(const std::string& name, std::string& stem) {
    const std::string png = ".png";
    // The name must be longer than the extension, so ".png" alone has no stem. The comparison is
    // case-sensitive, and "a.PNG" is turned down.
    if (name.size() <= png.size() || name.compare(name.size() - png.size(), png.size(), png) != 0) return false;
    stem = name.substr(0, name.size() - png.size());
    return true;
}

// "<suit>_<value>"
bool readCard(const std::string& stem, StandInPicture::Subject& subject) {
    static const std::vector<std::string> values = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "j", "q", "k", "a"};
    // The length test comes first, as it makes reading stem[0] and stem[1] valid. "h_10" gives
    // suit 'h' and text "10"; "s_q" gives 's' and "Q".
    if (stem.size() < 3 || std::string("scdh").find(stem[0]) == std::string::npos || stem[1] != '_') return false;
    const std::string value = stem.substr(2);
    if (std::find(values.begin(), values.end(), value) == values.end()) return false;
    subject.kind = StandInPicture::Kind::CARD;
    subject.suit = stem[0];
    subject.text = upper(value);
    return true;
}

// "player_chip", "chip_text" or "chip", then "_<colour>" (none for the first two).
bool readChip(const std::string& stem, StandInPicture::Subject& subject) {
    // "chip_text" has to come before "chip": the shorter family also fits the start of "chip_text"
    // and would take "text" for a colour.
    for (const std::string family : {"player_chip", "chip_text", "chip"}) {
        if (!startsWith(stem, family)) continue;
        const std::string rest = stem.substr(family.size());
        std::string colour;
        if (!rest.empty()) {
            if (rest[0] != '_' || !isWord(rest.substr(1), false)) continue;
            colour = rest.substr(1);
        } else if (family == "chip") {
            // A bare "chip" names no colour and is left to the later readers, while the two longer
            // families may stand alone.
            return false;
        }
        // drawChip looks the colour up with at(), which throws for a missing key, so an unlisted
        // colour must stop here. "chip_cyan" is not a chip, even though colourOf knows cyan.
        if (!chipColours().count(colour)) return false;
        subject.kind = StandInPicture::Kind::CHIP;
        subject.colour = colour;
        return true;
    }
    return false;
}

// "[<anything>_]dice_<face>[_<side>]"
bool readDie(const std::string& stem, StandInPicture::Subject& subject) {
    const std::string marker = "dice_";
    // `face` is the index of the digit after the marker. In "small_dice_3" the "_dice_" is found
    // at 5, so the index is 5 + 5 + 1 = 11, where the "3" stands.
    std::size_t face = marker.size();
    if (!startsWith(stem, marker)) {
        const std::size_t found = stem.find("_" + marker);
        if (found == std::string::npos) return false;
        face += found + 1;
    }
    // The limit of 1 to 6 also protects drawDie, which uses the face as an index into its table.
    if (face >= stem.size() || stem[face] < '1' || stem[face] > '6') return false;
    const std::string side = stem.substr(face + 1);
    // What follows the digit must be one "_" and a word, so "dice_3_a1" is a die but "dice_12" is
    // not.
    if (!side.empty() && (side[0] != '_' || !isWord(side.substr(1), true))) return false;
    subject.kind = StandInPicture::Kind::DIE;
    subject.pips = stem[face] - '0';
    return true;
}

// "avatar<n>"
bool readAvatar(const std::string& stem, StandInPicture::Subject& subject) {
    const std::string number = startsWith(stem, "avatar") ? stem.substr(6) : "";
    // Without the prefix the number is empty, and isDigits turns that down. At most four digits
    // pass.
    if (!isDigits(number) || number.size() > 4) return false;
    subject.kind = StandInPicture::Kind::AVATAR;
    subject.text = number;
    return true;
}

// "…transparent_black…": the dim layer that a modal panel lays over the screen under it.
bool readShade(const std::string& stem, StandInPicture::Subject& subject) {
    if (stem.find("transparent_black") == std::string::npos) return false;
    subject.kind = StandInPicture::Kind::SHADE;
    return true;
}

// Empty parts are dropped, so "bg__red_" gives "bg" and "red", and a stem of underscores alone
// gives no words at all.
std::vector<std::string> wordsOf(const std::string& stem) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= stem.size()) {
        // find returns npos when no underscore is left; the minimum turns that into the end of the
        // stem, and the next start then lies past it and ends the loop.
        const std::size_t end = std::min(stem.find('_', start), stem.size());
        if (end > start) words.push_back(stem.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

bool hasWord(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The first colour the words name, with "dark" or "light" before it kept ("dark_blue").
std::string colourWordOf(const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        Rgb ignored;
        if (words[i].empty() || !StandInPicture::colourOf(words[i], ignored)) continue;
        // The words were split at underscores, so the shade has to be joined on again in the form
        // colourOf reads: "btn", "dark", "blue" gives "dark_blue". A shade that comes after the
        // colour is not used.
        if (i > 0 && (words[i - 1] == "dark" || words[i - 1] == "light")) return words[i - 1] + "_" + words[i];
        return words[i];
    }
    return "";
}

// "cardback" and "joker"
bool readCardBackOrJoker(const std::string& stem, StandInPicture::Subject& subject) {
    if (stem == "cardback" || stem == "card_back") {
        subject.kind = StandInPicture::Kind::CARD_BACK;
        return true;
    }
    if (stem != "joker") return false;
    subject.kind = StandInPicture::Kind::CARD;
    // 'j' is no real suit; drawCard tests for it to draw a joker. The kind stays CARD, so a joker
    // gets a card's natural size.
    subject.suit = 'j';
    subject.text = "JOKER";
    return true;
}

bool readSpinner(const std::string& stem, StandInPicture::Subject& subject) {
    if (stem != "loading") return false;
    subject.kind = StandInPicture::Kind::SPINNER;
    return true;
}

// "…money_icon…", "…coin…" (not a coin's result plate), "…gem_icon…"
bool readCoin(const std::string& stem, const std::vector<std::string>& words, StandInPicture::Subject& subject) {
    // "coin" must be a whole word, while "money_icon" and "gem_icon" may stand anywhere in the
    // stem. This has to run before readIcon, which would take such names for their word "icon".
    const bool coin = (contains(stem, "money_icon") || contains(stem, "gem_icon") || hasWord(words, "coin")) &&
                      !hasWord(words, "result");
    if (!coin) return false;
    subject.kind = StandInPicture::Kind::COIN;
    subject.silver = hasWord(words, "test") || hasWord(words, "white");
    return true;
}

// The sign a button of that name shows when it has no caption of its own.
std::string buttonSignOf(const std::vector<std::string>& words) {
    static const std::vector<std::pair<const char*, const char*>> signs = {
        {"close", "\xE2\x9C\x95"}, {"menu", "\xE2\x98\xB0"}, {"plus", "+"},    {"minus", "\xE2\x88\x92"},
        {"back", "\xE2\x97\x80"},  {"next", "\xE2\x96\xB6"}, {"info", "i"},     {"leaderboard", "\xE2\x98\x85"},
        {"spin", "\xE2\x86\xBB"},  {"edit", "\xE2\x9C\x8E"}, {"camera", "\xE2\x97\x89"}, {"settings", "\xE2\x9A\x99"},
        {"question", "?"},         {"friends", "\xE2\x98\xBA"}, {"history", "\xE2\x98\xB7"},
    };
    // The order of the table decides, not the order of the words: "btn_menu_close" gets the sign
    // for "close", since that entry comes first.
    for (const auto& [word, sign] : signs) {
        if (hasWord(words, word)) return sign;
    }
    return "";
}

bool readButton(const std::vector<std::string>& words, StandInPicture::Subject& subject) {
    if (!hasWord(words, "btn")) return false;
    subject.kind = StandInPicture::Kind::BUTTON;
    subject.colour = colourWordOf(words);
    // The tests for an inactive button come first and win over "selected", which counts just as
    // the first word. "btn_close_i" is inactive with the close sign; "selected_btn_blue" is
    // selected and blue.
    if (words.back() == "i" || hasWord(words, "disable") || hasWord(words, "disabled") || subject.colour == "gray") {
        subject.state = StandInPicture::State::INACTIVE;
    } else if (words.front() == "selected") {
        subject.state = StandInPicture::State::SELECTED;
    }
    subject.outline = hasWord(words, "border");
    subject.round = hasWord(words, "round");
    // With no known sign the text stays empty, and drawButton leaves the caption out.
    subject.text = buttonSignOf(words);
    return true;
}

// Rings around avatars (the turn timer's among them) and the roulette's wheel; discs.
bool readRingOrDisc(const std::string& stem, const std::vector<std::string>& words,
                    StandInPicture::Subject& subject) {
    // These names are tested ahead of panels and icons because their words overlap:
    // "timer_player_border" holds the panel word "border", and "online_icon" holds the symbol word
    // "icon".
    const bool ring = contains(stem, "timer_player_border") || contains(stem, "circle_avatar") ||
                      stem == "overlay_avatar" || stem == "roulette_outer" || stem == "roulette_inner";
    const bool disc = stem == "online_icon" || stem == "offline_icon" || hasWord(words, "disc") || hasWord(words, "bowl") || hasWord(words, "ball") ||
                      contains(stem, "semi_circle") || contains(stem, "semi_highlight") || hasWord(words, "circle");
    if (!ring && !disc) return false;
    // A name that fits both groups becomes a ring.
    subject.kind = ring ? StandInPicture::Kind::RING : StandInPicture::Kind::DISC;
    subject.colour = colourWordOf(words);
    // Makes drawRing use green when the name gives no colour.
    if (contains(stem, "timer")) subject.text = "turn";
    if (stem == "online_icon") subject.colour = "green";
    if (stem == "offline_icon") subject.colour = "gray";
    subject.translucent = hasWord(words, "semi");
    return true;
}

bool readBar(const std::string& stem, const std::vector<std::string>& words, StandInPicture::Subject& subject) {
    const bool line = std::any_of(words.begin(), words.end(), [](const std::string& w) {
        return w == "line" || w == "separator";
    });
    // A name with "text_bg" is the background of some text even when it has the word "line";
    // turned down here, it can still be read as a panel.
    if (!line || contains(stem, "text_bg")) return false;
    subject.kind = StandInPicture::Kind::BAR;
    subject.colour = colourWordOf(words);
    // The direction matters for naturalSize, which makes a vertical bar narrow and others low;
    // drawBar just fills the rectangle it is given.
    subject.vertical = hasWord(words, "vertical");
    return true;
}

bool isPanelWord(const std::string& word) {
    static const std::vector<std::string> panelWords = {
        "bg",     "rect",  "square", "table",  "border", "box",     "holder", "popover", "field",
        "frame",  "cell",  "default", "placeholder", "tip", "sprite", "head", "rounded", "corner", "selected",
    };
    // Besides the listed words, endings and beginnings count, so "navbar" and "popover2" are panel
    // words.
    return std::find(panelWords.begin(), panelWords.end(), word) != panelWords.end() || endsWith(word, "bar") ||
           startsWith(word, "popover");
}

bool readPanel(const std::string& stem, const std::vector<std::string>& words, StandInPicture::Subject& subject) {
    // A stem that starts with "bg" is a panel even when the rest is joined to it, as in "bg2".
    if (!std::any_of(words.begin(), words.end(), isPanelWord) && !startsWith(stem, "bg")) return false;
    subject.kind = StandInPicture::Kind::PANEL;
    subject.colour = colourWordOf(words);
    subject.translucent = hasWord(words, "semi") || hasWord(words, "transparent") || hasWord(words, "overlay");
    // "border" means a hollow frame unless "bg" is there too: "border_red" is an outline,
    // "border_bg" is filled.
    subject.outline = (hasWord(words, "border") && !hasWord(words, "bg")) || hasWord(words, "selected");
    // "round_corner" is a panel's rounded corners, not round ends.
    subject.round = (hasWord(words, "round") && !hasWord(words, "corner")) || hasWord(words, "circle");
    return true;
}

// Words that name what a tile shows: Bầu Cua's animals in their own words, the slots' symbols.
std::string captionOf(const std::vector<std::string>& words) {
    static const std::map<std::string, std::string> animals = {
        {"bau", "BẦU"}, {"ca", "CÁ"}, {"cua", "CUA"}, {"ga", "GÀ"}, {"nai", "NAI"}, {"tom", "TÔM"},
    };
    // This needs exactly two words: "bc_tom" gives the accented name, while "bc_tom_big" falls
    // through to "BC TOM BIG".
    if (words.size() == 2 && words[0] == "bc" && animals.count(words[1])) return animals.at(words[1]);
    std::string caption;
    for (const std::string& word : words) {
        // These words say what sort of picture it is, not what it shows, so "icon_wild" becomes
        // "WILD". When nothing else is left the caption is empty and the tile is drawn without
        // text.
        if (word == "icon" || word == "lbl" || word == "card") continue;
        caption += (caption.empty() ? "" : " ") + upper(word);
    }
    return caption;
}

bool isSymbolWord(const std::string& word) {
    static const std::vector<std::string> symbols = {"icon", "lbl", "panda", "potion", "queen", "scatter",
                                                     "jackpot", "bigwin", "bc", "slot", "prize", "card"};
    return std::find(symbols.begin(), symbols.end(), word) != symbols.end() || startsWith(word, "help") ||
           endsWith(word, "icon");
}

bool readIcon(const std::vector<std::string>& words, StandInPicture::Subject& subject) {
    // The symbol words are broad, "card" and "slot" among them, so this reader runs last:
    // "card_border" has already been taken as a panel by then.
    if (!std::any_of(words.begin(), words.end(), isSymbolWord)) return false;
    subject.kind = StandInPicture::Kind::ICON;
    subject.text = captionOf(words);
    return true;
}

// --- drawing, in a rectangle of width x height with y going down ---

// Text of the given height whose middle is at (x, y); `left` puts its left edge at x instead.
void showText(cairo_t* cr, const std::string& text, double x, double y, double size, bool left = false) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    // The bearing is the gap between the text's origin and its ink, so taking it off lines up the
    // visible edge. Unlike showCentred, this does not shrink wide text; the caller must choose a
    // size that fits.
    const double startX = left ? x - extents.x_bearing : x - extents.x_bearing - extents.width / 2;
    cairo_move_to(cr, startX, y - extents.y_bearing - extents.height / 2);
    cairo_show_text(cr, text.c_str());
}

const char* suitSymbol(char suit) {
    switch (suit) {
        case 's':
            return "\xE2\x99\xA0";
        case 'c':
            return "\xE2\x99\xA3";
        case 'd':
            return "\xE2\x99\xA6";
        // Hearts take the default, as readCard lets through just the four suit letters and
        // drawCard has returned for a joker before it asks.
        default:
            return "\xE2\x99\xA5";
    }
}

void drawCard(cairo_t* cr, const StandInPicture::Subject& card, double width, double height) {
    const double line = std::max(1.0, std::min(width, height) / 60);
    StandInLooks::roundedRectangle(cr, line / 2, line / 2, width - line, height - line, std::min(width, height) * 0.08);
    cairo_set_source_rgb(cr, 0.98, 0.98, 0.96);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.4);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // A joker has no value or suit to show: its word goes across the middle and a star into the
    // corner, and the code for suits is skipped.
    if (card.suit == 'j') {
        cairo_set_source_rgb(cr, 0.45, 0.15, 0.6);
        StandInLooks::showCentred(cr, card.text, width / 2, height / 2, width * 0.3, width * 0.8);
        showText(cr, "\xE2\x98\x85", width * 0.08, height * 0.14, height * 0.16, true);
        return;
    }
    const bool red = card.suit == 'd' || card.suit == 'h';
    if (red) {
        cairo_set_source_rgb(cr, 0.8, 0.08, 0.1);
    } else {
        cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
    }
    // The corner shows in a fanned hand, where the next card covers the rest.
    const double corner = height * 0.2;
    const double margin = width * 0.08;
    // The value and the small suit stand one below the other at the left edge. For 100 x 140 the
    // corner size is 28 and the margin 8, so their middles are at y = 22 and about 51.
    showText(cr, card.text, margin, margin + corner / 2, corner, true);
    showText(cr, suitSymbol(card.suit), margin, margin + corner * 1.55, corner * 0.8, true);
    showText(cr, suitSymbol(card.suit), width * 0.58, height * 0.62, std::min(width * 0.6, height * 0.42));
}

void drawChip(cairo_t* cr, const StandInPicture::Subject& chip, double width, double height) {
    // at() throws for an unknown colour, so the subject has to come from readChip or use a key of
    // chipColours.
    const Rgb colour = chipColours().at(chip.colour);
    const double radius = std::min(width, height) / 2;
    const double cx = width / 2;
    const double cy = height / 2;
    cairo_arc(cr, cx, cy, radius * 0.98, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);
    // The white edge marks of a casino chip.
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    cairo_set_line_width(cr, radius * 0.16);
    // The marks and the gaps are equally long. The circle at 0.86 of the radius is about 5.4 radii
    // around, so marks repeating every 0.7 radii give about eight of them.
    const double dash[] = {radius * 0.35, radius * 0.35};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_arc(cr, cx, cy, radius * 0.86, 0, 2 * M_PI);
    cairo_stroke(cr);
    // The dash pattern stays in the cairo state, and the thin inner ring would be broken up too if
    // it were not switched off here.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.04));
    cairo_arc(cr, cx, cy, radius * 0.62, 0, 2 * M_PI);
    cairo_stroke(cr);
}

void drawDie(cairo_t* cr, int pips, double width, double height) {
    const double side = std::min(width, height);
    // A die stays square: it takes the shorter side and is centred along the longer one, so 120 x
    // 100 gives a die of 100 starting at x = 10.
    const double x0 = (width - side) / 2;
    const double y0 = (height - side) / 2;
    const double line = std::max(1.0, side / 50);
    StandInLooks::roundedRectangle(cr, x0 + line / 2, y0 + line / 2, side - line, side - line, side * 0.16);
    cairo_set_source_rgb(cr, 0.98, 0.98, 0.96);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.35);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    // Pip places on a 3 x 3 grid, by face.
    static const std::vector<std::vector<std::pair<int, int>>> faces = {
        {{1, 1}},
        {{0, 0}, {2, 2}},
        {{0, 0}, {1, 1}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
    };
    if (pips == 1) {
        cairo_set_source_rgb(cr, 0.8, 0.08, 0.1);
    } else {
        cairo_set_source_rgb(cr, 0.08, 0.08, 0.1);
    }
    // The face must be 1 to 6, as the index is not checked here; readDie makes sure of it for
    // names.
    for (const auto& [column, row] : faces[static_cast<std::size_t>(pips - 1)]) {
        // Without a new sub-path cairo would join each pip to the one before by a line, and the
        // single fill at the end would also fill the area between them.
        cairo_new_sub_path(cr);
        // Columns and rows 0, 1 and 2 land at 0.25, 0.5 and 0.75 of the side; on a die of 100 that
        // is 25, 50 and 75, with pips of radius 9.
        cairo_arc(cr, x0 + side * (0.25 + 0.25 * column), y0 + side * (0.25 + 0.25 * row), side * 0.09, 0, 2 * M_PI);
    }
    cairo_fill(cr);
}

void drawAvatar(cairo_t* cr, const std::string& number, double width, double height) {
    const double radius = std::min(width, height) / 2;
    cairo_arc(cr, width / 2, height / 2, radius * 0.98, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.3, 0.45, 0.6);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.97, 0.97, 0.97);
    // Numbers of three or four digits get a smaller font, since showText does not shrink them to
    // the circle.
    showText(cr, number, width / 2, height / 2, radius * (number.size() > 2 ? 0.6 : 0.8));
}

void drawBox(cairo_t* cr, const std::string& name, double width, double height) {
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source_rgb(cr, 0.68, 0.68, 0.7);
    cairo_fill(cr);
    const double line = std::max(1.0, std::min(width, height) / 40);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
    cairo_set_line_width(cr, line);
    cairo_rectangle(cr, line / 2, line / 2, width - line, height - line);
    cairo_stroke(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    double fontSize = kFontSize * std::min(width, height) / StandInPicture::kSide;
    cairo_set_font_size(cr, fontSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, name.c_str(), &extents);
    const double room = width - 8;
    // The label is narrowed to leave 4 units free on either side: in a box 100 wide the room is
    // 92, so a label 184 wide gets half its font size.
    if (extents.x_advance > room && extents.x_advance > 0) {
        fontSize *= room / extents.x_advance;
        cairo_set_font_size(cr, fontSize);
        cairo_text_extents(cr, name.c_str(), &extents);
    }
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    // The vertical place takes letters to be about 0.7 of the font size high and puts the baseline
    // half of that below the middle. Unlike the ink height, this does not change with the letters
    // in the name.
    cairo_move_to(cr, (width - extents.x_advance) / 2, (height + fontSize * 0.7) / 2);
    cairo_show_text(cr, name.c_str());
}

}  // namespace

// Reads a plain colour or one with "dark_" or "light_" in front. On failure `colour` is left as it
// was, and colourOr in StandInLooks.cpp depends on that to keep its fallback.
bool StandInPicture::colourOf(const std::string& word, Rgb& colour) {
    const bool dark = startsWith(word, "dark_");
    const bool light = startsWith(word, "light_");
    const std::string base = dark ? word.substr(5) : light ? word.substr(6) : word;
    if (base.empty()) return false;
    auto found = chipColours().find(base);
    if (found == chipColours().end()) {
        found = otherColours().find(base);
        if (found == otherColours().end()) return false;
    }
    colour = found->second;
    const double toward = light ? 1 : 0;
    // A shade moves each channel 45% of the way to black or white, and a plain word has share 0
    // and stays as listed. Blue's 0.85 becomes about 0.47 for "dark_blue" and 0.92 for
    // "light_blue".
    const double share = dark ? 0.45 : light ? 0.45 : 0;
    colour = Rgb{colour.r + (toward - colour.r) * share, colour.g + (toward - colour.g) * share,
                 colour.b + (toward - colour.b) * share};
    return true;
}

StandInPicture::Subject StandInPicture::subjectOf(const std::string& path) {
    const std::string name = fileNameOf(path);
    Subject subject;
    std::string stem;
    // Files that are not ".png" are not read any further; their whole name, extension included,
    // becomes the text.
    if (!stemOf(name, stem)) {
        subject.text = name;
        return subject;
    }
    const std::vector<std::string> words = wordsOf(stem);
    // A stem made of underscores alone ends here, so the readers below can count on at least one
    // word.
    if (words.empty()) {
        subject.text = name;
        return subject;
    }
    // The chain stops at the first reader that accepts, so the order settles names that fit
    // several. "bg_btn_red" is a button, because readButton comes before readPanel; moving a
    // reader can change what existing names look like.
    if (readCard(stem, subject) || readChip(stem, subject) || readDie(stem, subject) || readAvatar(stem, subject) ||
        readShade(stem, subject) || readCardBackOrJoker(stem, subject) || readSpinner(stem, subject) ||
        readCoin(stem, words, subject) || readButton(words, subject) || readRingOrDisc(stem, words, subject) ||
        readBar(stem, words, subject) || readPanel(stem, words, subject) || readIcon(words, subject)) {
        return subject;
    }
    // Starting again from a fresh Subject makes sure that nothing a reader may have set is carried
    // into the fallback.
    subject = StandInPicture::Subject();
    subject.text = name;
    return subject;
}

void StandInPicture::draw(cairo_t* cr, const Subject& subject, double width, double height) {
    // An empty area is turned away before any drawing, as the shapes divide up and step by these
    // sizes; the card back's lattice would never finish with a side of zero.
    if (width <= 0 || height <= 0) return;
    // The drawing routines leave their fonts, dashes, line widths and caps set. The save and the
    // restore at the end keep these from the caller, so no case may return from inside the switch.
    cairo_save(cr);
    switch (subject.kind) {
        case Kind::CARD:
            drawCard(cr, subject, width, height);
            break;
        case Kind::CHIP:
            drawChip(cr, subject, width, height);
            break;
        case Kind::DIE:
            drawDie(cr, subject.pips, width, height);
            break;
        case Kind::AVATAR:
            drawAvatar(cr, subject.text, width, height);
            break;
        case Kind::SHADE:
            cairo_rectangle(cr, 0, 0, width, height);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
            cairo_fill(cr);
            break;
        case Kind::BOX:
            drawBox(cr, subject.text, width, height);
            break;
        // The remaining kinds, such as buttons, panels and coins, are drawn in StandInLooks.
        default:
            StandInLooks::draw(cr, subject, width, height);
            break;
    }
    cairo_restore(cr);
}

namespace {

// The caller destroys the surface.
cairo_surface_t* surfaceOf(const std::string& path) {
    const StandInPicture::Subject subject = StandInPicture::subjectOf(path);
    int width = 0;
    int height = 0;
    StandInLooks::naturalSize(subject, path, width, height);
    // A new image surface starts fully transparent, so what the shape does not cover, such as the
    // area outside a round chip, stays see-through in the PNG.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    StandInPicture::draw(cr, subject, width, height);
    // The context holds a reference to the surface. Destroying it drops that one, and the surface
    // lives on through the reference that is returned.
    cairo_destroy(cr);
    return surface;
}

// cairo calls this with one piece of the encoded PNG after another, so the bytes are added at the
// end. The closure must be the std::vector<char> that png() hands over.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<char>*>(closure);
    bytes->insert(bytes->end(), reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string StandInPicture::fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // Without a slash the path is already the name; a path that ends in a slash gives an empty
    // one.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<char> StandInPicture::png(const std::string& path) {
    // Noting comes before the drawing, so the path is recorded even if the encoding fails
    // afterwards.
    if (subjectOf(path).kind == Kind::BOX) BoxedPictures::note(path);
    cairo_surface_t* surface = surfaceOf(path);
    std::vector<char> bytes;
    // A failed write may have left part of a PNG behind; clearing it means the caller gets a whole
    // picture or an empty result. The surface is released in both cases.
    if (cairo_surface_write_to_png_stream(surface, appendBytes, &bytes) != CAIRO_STATUS_SUCCESS) bytes.clear();
    cairo_surface_destroy(surface);
    return bytes;
}

std::vector<char> StandInPicture::packagedPng(const std::string& path) {
    // Unlike png(), this gives no bytes for a box, though the path is still noted. Other kinds go
    // on to png(), which notes boxes alone, so a path is not noted twice in one call.
    if (subjectOf(path).kind == Kind::BOX) {
        BoxedPictures::note(path);
        return {};
    }
    return png(path);
}

}  // namespace zqhost
