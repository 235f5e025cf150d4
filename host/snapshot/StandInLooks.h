#pragma once

#include "host/snapshot/StandInPicture.h"

typedef struct _cairo cairo_t;

namespace zqhost {

// How the stand-ins of the screens' furniture look (buttons, panels, bars, rings, discs, coins, icons,
// the spinner and the card back), each drawn over (0, 0, width, height) of the current user space, y down.
class StandInLooks {
public:
    static void draw(cairo_t* cr, const StandInPicture::Subject& subject, double width, double height);
    // The picture's size when it is sent or packaged as a stand-in: what the client sees as its
    // natural size, a button's shape for a button, a square for most.
    static void naturalSize(const StandInPicture::Subject& subject, const std::string& path, int& width, int& height);

    static void roundedRectangle(cairo_t* cr, double x, double y, double width, double height, double radius);
    // Bold text whose middle is at (x, y), shrunk to `room` when wider.
    static void showCentred(cairo_t* cr, const std::string& text, double x, double y, double size, double room);

private:
    static void drawButton(cairo_t* cr, const StandInPicture::Subject& button, double width, double height);
    static void drawPanel(cairo_t* cr, const StandInPicture::Subject& panel, double width, double height);
    static void drawBar(cairo_t* cr, const StandInPicture::Subject& bar, double width, double height);
    static void drawRing(cairo_t* cr, const StandInPicture::Subject& ring, double width, double height);
    static void drawDisc(cairo_t* cr, const StandInPicture::Subject& disc, double width, double height);
    static void drawCoin(cairo_t* cr, const StandInPicture::Subject& coin, double width, double height);
    static void drawIcon(cairo_t* cr, const StandInPicture::Subject& icon, double width, double height);
    static void drawSpinner(cairo_t* cr, double width, double height);
    static void drawCardBack(cairo_t* cr, double width, double height);
};

}  // namespace zqhost
