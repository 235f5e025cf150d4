/*
 * Draws simple vector shapes with cairo for the kinds of subject that StandInPicture::draw passes
 * on, and gives the pixel size a picture of each kind has by itself. draw() picks the routine by
 * the subject's kind, and the routine takes colour, state and caption from the subject. Line
 * widths and radii are mostly shares of the width and height, so a shape keeps its look at
 * different sizes. The routines change the cairo state (source, line width, font, line cap)
 * without putting it back, so the caller does the save and restore.
 */
#include "host/snapshot/StandInLooks.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace zqhost {

namespace {

using Rgb = StandInPicture::Rgb;

// An unknown word gives the fallback too, because colourOf leaves its output alone when it fails.
Rgb colourOr(const std::string& word, const Rgb& fallback) {
    Rgb colour = fallback;
    if (!word.empty()) StandInPicture::colourOf(word, colour);
    return colour;
}

// Share 0 gives a and share 1 gives b; from 0.2 to 1 with share 0.3 a channel becomes 0.44.
Rgb mix(const Rgb& a, const Rgb& b, double share) {
    return Rgb{a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share};
}

Rgb darker(const Rgb& c, double share) {
    return mix(c, Rgb{0, 0, 0}, share);
}

Rgb lighter(const Rgb& c, double share) {
    return mix(c, Rgb{1, 1, 1}, share);
}

void use(cairo_t* cr, const Rgb& c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// A fill from a lighter top to the colour at the bottom.
void useGradient(cairo_t* cr, const Rgb& c, double height, double alpha = 1) {
    // The gradient runs in user space from y = 0 to `height`, so it fits shapes drawn from the
    // origin. cairo_set_source keeps its own reference, which is why the pattern can be destroyed
    // at the end.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, height);
    const Rgb top = lighter(c, 0.3);
    cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(gradient, 1, c.r, c.g, c.b, alpha);
    cairo_set_source(cr, gradient);
    cairo_pattern_destroy(gradient);
}

// A colour of the tile's own, the same for the same words.
Rgb tileColourOf(const std::string& words) {
    static const Rgb palette[] = {{0.2, 0.45, 0.75}, {0.65, 0.25, 0.5}, {0.2, 0.55, 0.4}, {0.7, 0.45, 0.15},
                                  {0.45, 0.3, 0.7},  {0.6, 0.2, 0.2},   {0.15, 0.5, 0.6}, {0.5, 0.5, 0.2}};
    // The hash is sure to repeat only within one run of the program, so the colour of a caption
    // may differ between builds. Different captions can share one of the eight colours.
    return palette[std::hash<std::string>()(words) % (sizeof palette / sizeof palette[0])];
}

}  // namespace

void StandInLooks::roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius) {
    // The radius is held between 0 and half the shorter side; a larger one would make opposite
    // corners overlap. At exactly half, the short ends become half circles.
    radius = std::max(0.0, std::min({radius, width / 2, height / 2}));
    // A new sub-path keeps cairo from drawing a line from an earlier current point to the first
    // arc. The arcs then go clockwise from the top right corner, and cairo joins them with the
    // straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void StandInLooks::showCentred(cairo_t* cr, const std::string& text, double x, double y, double size, double room) {
    if (text.empty() || size <= 0) return;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    if (extents.width > room && extents.width > 0) {
        // Text width grows about in step with font size, so size 20 with a width of 100 and room
        // for 80 becomes size 16. The extents are measured again because the placing below needs
        // those of the new size.
        cairo_set_font_size(cr, size * room / extents.width);
        cairo_text_extents(cr, text.c_str(), &extents);
    }
    // cairo places text by its origin on the baseline, not by its ink. Taking off the bearing and
    // half the ink size puts the middle of the visible glyphs at (x, y).
    cairo_move_to(cr, x - extents.x_bearing - extents.width / 2, y - extents.y_bearing - extents.height / 2);
    cairo_show_text(cr, text.c_str());
}

void StandInLooks::draw(cairo_t* cr, const StandInPicture::Subject& subject, double width, double height) {
    switch (subject.kind) {
        case StandInPicture::Kind::BUTTON:
            drawButton(cr, subject, width, height);
            break;
        case StandInPicture::Kind::PANEL:
            drawPanel(cr, subject, width, height);
            break;
        case StandInPicture::Kind::BAR:
            drawBar(cr, subject, width, height);
            break;
        case StandInPicture::Kind::RING:
            drawRing(cr, subject, width, height);
            break;
        case StandInPicture::Kind::DISC:
            drawDisc(cr, subject, width, height);
            break;
        case StandInPicture::Kind::COIN:
            drawCoin(cr, subject, width, height);
            break;
        case StandInPicture::Kind::ICON:
            drawIcon(cr, subject, width, height);
            break;
        case StandInPicture::Kind::SPINNER:
            drawSpinner(cr, width, height);
            break;
        case StandInPicture::Kind::CARD_BACK:
            drawCardBack(cr, width, height);
            break;
        // Cards, chips, dice, avatars, shades and boxes are drawn by StandInPicture::draw itself.
        // A kind that neither switch handles ends here and leaves nothing on the surface.
        default:
            break;
    }
}

void StandInLooks::naturalSize(const StandInPicture::Subject& subject, const std::string& path, int& width,
                               int& height) {
    // The square is the starting point, and a case changes just the sides that differ: a card
    // keeps kSide as its height, and a vertical bar is 4 wide and kSide high.
    width = height = StandInPicture::kSide;
    switch (subject.kind) {
        case StandInPicture::Kind::CARD:
        case StandInPicture::Kind::CARD_BACK:
            width = 92;
            break;
        case StandInPicture::Kind::BUTTON:
            width = 152;
            height = path.find("two_row") != std::string::npos ? 80 : 56;
            break;
        case StandInPicture::Kind::COIN:
            width = height = 52;
            break;
        case StandInPicture::Kind::ICON:
            width = height = 96;
            break;
        case StandInPicture::Kind::SPINNER:
            width = height = 64;
            break;
        case StandInPicture::Kind::BAR:
            if (subject.vertical) {
                width = 4;
            } else {
                height = 8;
            }
            break;
        default:
            break;
    }
}

void StandInLooks::drawButton(cairo_t* cr, const StandInPicture::Subject& button, double width, double height) {
    Rgb colour = colourOr(button.colour, Rgb{0.25, 0.45, 0.7});
    const bool inactive = button.state == StandInPicture::State::INACTIVE;
    const bool selected = button.state == StandInPicture::State::SELECTED;
    // An inactive button goes three quarters of the way to grey and is then darkened by a fifth,
    // so a trace of its colour stays: the default blue (0.25, 0.45, 0.7) ends near (0.35, 0.39,
    // 0.45).
    if (inactive) colour = darker(mix(colour, Rgb{0.5, 0.5, 0.52}, 0.75), 0.2);
    if (selected) colour = lighter(colour, 0.15);
    const double line = std::max(1.0, std::min(width, height) / 18);
    const double radius = button.round ? height / 2 : std::min(width, height) * 0.22;
    // The path is inset by half a line because a stroke lies half on each side of its path;
    // without this the edge would be cut at the picture's border.
    roundedRectangle(cr, line / 2, line / 2, width - line, height - line, radius);
    // Being selected wins over being outlined: a selected outline button gets the full gradient
    // and a white edge. The fills preserve the path, since the stroke after the branches uses it
    // again.
    if (button.outline && !selected) {
        use(cr, colour, 0.25);
        cairo_fill_preserve(cr);
        use(cr, colour);
        cairo_set_line_width(cr, line * 1.5);
    } else {
        useGradient(cr, colour, height);
        cairo_fill_preserve(cr);
        use(cr, selected ? Rgb{1, 1, 1} : darker(colour, 0.4));
        cairo_set_line_width(cr, selected ? line * 2 : line);
    }
    cairo_stroke(cr);
    // Inactive buttons and plain outlines look flat, so they get no shine.
    if (!inactive && !(button.outline && !selected)) {
        // The shine along the top of a raised button.
        roundedRectangle(cr, line * 2, line * 2, width - line * 4, height * 0.35, radius * 0.7);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
        cairo_fill(cr);
    }
    if (!button.text.empty()) {
        cairo_set_source_rgba(cr, 1, 1, 1, inactive ? 0.55 : 1);
        // The caption is sized by the shorter side and shrinks when it is wider than 80% of the
        // button.
        showCentred(cr, button.text, width / 2, height / 2, std::min(width, height) * 0.55, width * 0.8);
    }
}

void StandInLooks::drawPanel(cairo_t* cr, const StandInPicture::Subject& panel, double width, double height) {
    const Rgb base = colourOr(panel.colour, Rgb{0.2, 0.23, 0.33});
    // A coloured panel keeps its colour dark enough for the light text on it to read.
    const Rgb fill = panel.colour.empty() || panel.colour == "black" ? base : darker(base, 0.35);
    const double line = std::max(1.0, std::min(width, height) / 50);
    // The cap of 160 stops the corners from growing on large panels: the radius is at most 160 *
    // 0.08 = 12.8 unless the panel is round.
    const double radius = panel.round ? std::min(width, height) / 2 : std::min({width, height, 160.0}) * 0.08;
    roundedRectangle(cr, line / 2, line / 2, width - line, height - line, radius);
    // An outlined panel has no fill, so what lies under it shows through; its edge is 2.5 times as
    // thick to make up for that.
    if (!panel.outline) {
        useGradient(cr, fill, height, panel.translucent ? 0.6 : 1);
        cairo_fill_preserve(cr);
    }
    use(cr, lighter(base, 0.35), panel.translucent ? 0.6 : 1);
    cairo_set_line_width(cr, panel.outline ? line * 2.5 : line);
    cairo_stroke(cr);
}

void StandInLooks::drawBar(cairo_t* cr, const StandInPicture::Subject& bar, double width, double height) {
    cairo_rectangle(cr, 0, 0, width, height);
    // A line without a colour of its own is drawn over what it marks (a slot's winning line), so it
    // lets that show through.
    if (bar.colour.empty()) {
        cairo_set_source_rgba(cr, 1, 0.85, 0.2, 0.7);
    } else {
        use(cr, colourOr(bar.colour, Rgb{0.8, 0.8, 0.85}));
    }
    cairo_fill(cr);
}

void StandInLooks::drawRing(cairo_t* cr, const StandInPicture::Subject& ring, double width, double height) {
    const double radius = std::min(width, height) / 2;
    const double band = std::max(1.5, radius * 0.14);
    // The stroke is centred half a band inside the radius, so its outer edge touches the bounds:
    // in 100 x 100 the band is 7 wide and covers radii 43 to 50.
    cairo_arc(cr, width / 2, height / 2, radius - band / 2, 0, 2 * M_PI);
    // The text "turn" is not shown; readRingOrDisc sets it for timer names, and here it just makes
    // green the default colour.
    use(cr, colourOr(ring.colour, ring.text == "turn" ? Rgb{0.3, 0.9, 0.35} : Rgb{0.85, 0.75, 0.45}));
    cairo_set_line_width(cr, band);
    cairo_stroke(cr);
}

void StandInLooks::drawDisc(cairo_t* cr, const StandInPicture::Subject& disc, double width, double height) {
    const Rgb colour = colourOr(disc.colour, Rgb{0.9, 0.88, 0.82});
    const double radius = std::min(width, height) / 2;
    // The disc is a little smaller than its bounds to leave room for the outer half of the edge
    // stroke.
    cairo_arc(cr, width / 2, height / 2, radius * 0.97, 0, 2 * M_PI);
    use(cr, colour, disc.translucent ? 0.55 : 1);
    cairo_fill_preserve(cr);
    use(cr, darker(colour, 0.3), disc.translucent ? 0.55 : 1);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.05));
    cairo_stroke(cr);
}

void StandInLooks::drawCoin(cairo_t* cr, const StandInPicture::Subject& coin, double width, double height) {
    const Rgb colour = coin.silver ? Rgb{0.78, 0.8, 0.84} : Rgb{0.95, 0.75, 0.2};
    const double radius = std::min(width, height) / 2;
    cairo_arc(cr, width / 2, height / 2, radius * 0.95, 0, 2 * M_PI);
    use(cr, colour);
    cairo_fill_preserve(cr);
    use(cr, darker(colour, 0.35));
    cairo_set_line_width(cr, std::max(1.0, radius * 0.12));
    cairo_stroke(cr);
    use(cr, darker(colour, 0.45));
    showCentred(cr, "$", width / 2, height / 2, radius * 1.1, radius * 1.2);
}

void StandInLooks::drawIcon(cairo_t* cr, const StandInPicture::Subject& icon, double width, double height) {
    // The colour comes from the caption, so icons with the same caption match whatever their file
    // names are.
    const Rgb colour = tileColourOf(icon.text);
    const double side = std::min(width, height);
    const double line = std::max(1.0, side / 40);
    roundedRectangle(cr, line / 2, line / 2, width - line, height - line, side * 0.18);
    useGradient(cr, colour, height);
    cairo_fill_preserve(cr);
    use(cr, lighter(colour, 0.45));
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    showCentred(cr, icon.text, width / 2, height / 2, side * 0.22, width * 0.86);
}

void StandInLooks::drawSpinner(cairo_t* cr, double width, double height) {
    const double radius = std::min(width, height) / 2;
    const double band = radius * 0.2;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, band);
    // A faint full circle is the track. The brighter arc over it runs clockwise from the top for
    // three quarters of a turn, which leaves the upper left quarter open.
    cairo_arc(cr, width / 2, height / 2, radius - band, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_stroke(cr);
    cairo_arc(cr, width / 2, height / 2, radius - band, -M_PI / 2, M_PI);
    cairo_set_source_rgb(cr, 0.98, 0.98, 0.98);
    cairo_stroke(cr);
}

void StandInLooks::drawCardBack(cairo_t* cr, double width, double height) {
    const double side = std::min(width, height);
    const double line = std::max(1.0, side / 60);
    roundedRectangle(cr, line / 2, line / 2, width - line, height - line, side * 0.08);
    cairo_set_source_rgb(cr, 0.98, 0.98, 0.96);
    cairo_fill(cr);
    const double inset = side * 0.08;
    roundedRectangle(cr, inset, inset, width - 2 * inset, height - 2 * inset, side * 0.05);
    cairo_set_source_rgb(cr, 0.6, 0.1, 0.15);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip keeps the lattice inside the inner rectangle, whose path is still there from the
    // fill. Restoring afterwards takes the clip away again; otherwise it would cut later drawing.
    cairo_clip(cr);
    // The lattice of a card's back.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, line);
    // The lines lean by the full height, so they start at -height to reach the left edge too: 100
    // x 140 gives d from -140 to below 240 in steps of 14. The side must be above zero, or d would
    // never advance.
    for (double d = -height; d < width + height; d += side * 0.14) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + height, height);
        cairo_move_to(cr, d, height);
        cairo_line_to(cr, d + height, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace zqhost
